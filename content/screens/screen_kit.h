#pragma once
// What every screen of the game is made of, in the look of the interface: nodes placed on the
// 1920x1080 canvas, panels, words, buttons with a face and a lip, sliders, and the "Open" animator
// that panel switchers drive. Colours and sizes follow the game's interface sheet.

#include <string>

#include "engine/math/types.h"

namespace engine {
class SceneObject;
class Button;
class Slider;
class Text;
class Image;
class Animator;
}  // namespace engine

namespace content::screens {

namespace colour {
engine::Vec4 Panel(float alpha = 0.86f);
engine::Vec4 Card();
engine::Vec4 Track();
engine::Vec4 Cream();
engine::Vec4 Muted();
engine::Vec4 Accent();
engine::Vec4 AccentText();
}  // namespace colour

enum class ButtonStyle { Primary, Secondary };

/// A node with a rectangle: anchors, then the pivot's offset and the size (centre pivot).
engine::SceneObject& Node(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchorMin,
                          engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
/// The same, anchored at the parent's centre.
engine::SceneObject& Centred(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                             engine::Vec2 size);
/// A node stretched over the whole parent.
engine::SceneObject& Fill(engine::SceneObject& parent, const std::string& name);

/// A rounded panel (radius 20, a faint cream edge).
engine::Image& PanelBox(engine::SceneObject& node, float alpha = 0.86f);
/// A rounded card (radius 16) in the given colour.
engine::Image& CardBox(engine::SceneObject& node, engine::Vec4 colour, float radius = 16);

/// Words in a box. `font` is "title" (Smiley Sans) or "body" (WenQuanYi Micro Hei).
engine::Text& Words(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    const std::string& font, float size, engine::Vec4 colour, engine::Vec2 position, engine::Vec2 box,
                    bool left = false);

/// A button with a lip and a face that sinks when pressed; `glyph` is drawn before the label.
engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           ButtonStyle style, engine::Vec2 position, engine::Vec2 size);
/// A square button with one sign on it (close, back).
engine::Button& MakeRoundButton(engine::SceneObject& parent, const std::string& name, const std::string& sign,
                                engine::Vec2 position, float diameter);

/// A slider of `width` units: track, orange fill and a cream handle, with its hit area padded to 96.
engine::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, engine::Vec2 position, float width);

/// An animator with the bool "Open": opening pops the panel in from 94% in 0.16 s.
engine::Animator& PanelAnimator(engine::SceneObject& panel);

}  // namespace content::screens
