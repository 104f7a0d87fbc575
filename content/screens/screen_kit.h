#pragma once
// What every screen of the game is made of, in the look of the interface: nodes placed on the
// 1920x1080 canvas, panels, words, buttons with a face and a lip, sliders, and the "Open" animator
// that panel switchers drive. Colours and sizes follow the game's interface sheet.

#include <memory>
#include <string>

#include "engine/math/types.h"

namespace engine {
class SceneObject;
class Button;
class Slider;
class Text;
class Image;
class Animator;
class Sprite;
class World;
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
engine::Vec4 Money();
engine::Vec4 GemBlue();
engine::Vec4 Health();
engine::Vec4 Stamina();
}  // namespace colour

enum class ButtonStyle { Primary, Secondary, Reward };

/// A white icon of the screens' sheet (tinted by the image that shows it), or none.
std::shared_ptr<const engine::Sprite> IconSprite(engine::World& world, const std::string& icon);
/// An icon image of `size` units (no pointer blocking).
engine::Image& IconImage(engine::SceneObject& parent, const std::string& name, const std::string& icon,
                         engine::Vec2 position, float size, engine::Vec4 colour);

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
/// Every button clicks when pressed (the canvas's click source) and carries an icon: an action
/// readable without the words.
engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           ButtonStyle style, engine::Vec2 position, engine::Vec2 size, const std::string& icon = {});
/// A round button with one sign on it (close, back): an icon of the sheet by name, else the text.
engine::Button& MakeRoundButton(engine::SceneObject& parent, const std::string& name, const std::string& sign,
                                engine::Vec2 position, float diameter);

/// A slider of `width` units: track, orange fill and a cream handle, with its hit area padded to 96.
engine::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, engine::Vec2 position, float width);

/// An animator with the bool "Open": opening pops the panel in from 94% in 0.16 s.
engine::Animator& PanelAnimator(engine::SceneObject& panel);

}  // namespace content::screens
