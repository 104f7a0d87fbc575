#pragma once
// The few interface pieces the sound screens share: rounded sprites in the house colours, anchored
// nodes and text.

#include <memory>
#include <string>

#include "engine/math/types.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace content::sound_ui {

std::shared_ptr<const engine::Sprite> Rounded(float radius);
std::shared_ptr<const engine::Sprite> Disc();
/// A node anchored at `anchor`, its centre `offset` from it.
engine::SceneObject& At(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 offset,
                        engine::Vec2 size);
engine::Image& Paint(engine::SceneObject& node, std::shared_ptr<const engine::Sprite> sprite, engine::Vec4 color,
                     bool sliced = true);
engine::Text& Words(engine::SceneObject& parent, const char* name, const std::string& text, const char* font,
                    float size, engine::Vec4 color, engine::Vec2 offset, engine::Vec2 box, bool left = false);

}  // namespace content::sound_ui
