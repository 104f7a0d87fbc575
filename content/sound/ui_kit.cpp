/*
 * Small builders the sound screens are put together from. At makes a placed node, Paint puts a
 * sprite on an existing node, and Words makes a node with text on it through At. The sprites are
 * plain white, so the colour given to Paint is the colour seen.
 */
#include "content/sound/ui_kit.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace content::sound_ui {

// The name keeps just the whole part of the radius, so use whole radii to give each shape a name
// of its own.
std::shared_ptr<const engine::Sprite> Rounded(float radius) {
    return engine::Sprite::RoundedBox("sound rounded " + std::to_string(static_cast<int>(radius)), engine::Vec4(1),
                                      engine::Vec4(1), radius, 0);
}

std::shared_ptr<const engine::Sprite> Disc() {
    static auto made = engine::Sprite::Disc("sound disc", engine::Vec4(1), engine::Vec4(1), 128, 0);
    return made;
}

engine::SceneObject& At(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 offset,
                        engine::Vec2 size) {
    auto& node = parent.AddChild(name);
    // With both anchors on one point the node does not stretch with its parent. An anchor of {1,
    // 0.5} and an offset of {-74, 0} put its centre 74 units left of the parent's right edge.
    node.Add<engine::RectTransform>().Place(anchor, anchor, {0.5f, 0.5f}, offset, size);
    return node;
}

engine::Image& Paint(engine::SceneObject& node, std::shared_ptr<const engine::Sprite> sprite, engine::Vec4 color,
                     bool sliced) {
    auto& image = node.Add<engine::Image>();
    image.SetSprite(std::move(sprite));
    // Slicing keeps rounded corners in shape at any size; discs and icons are drawn whole.
    image.SetType(sliced ? engine::ImageType::Sliced : engine::ImageType::Simple);
    image.SetColor(color);
    return image;
}

engine::Text& Words(engine::SceneObject& parent, const char* name, const std::string& text, const char* font,
                    float size, engine::Vec4 color, engine::Vec2 offset, engine::Vec2 box, bool left) {
    auto& node = At(parent, name, {0.5f, 0.5f}, offset, box);
    auto& words = node.Add<engine::Text>();
    words.SetFont(font);
    words.SetFontSize(size);
    words.SetColor(color);
    words.SetAlignment(left ? engine::TextAlign::MiddleLeft : engine::TextAlign::MiddleCenter);
    words.SetText(text);
    // Text lets touches through, so a label does not block the control behind it.
    words.RaycastTarget = false;
    return words;
}

}  // namespace content::sound_ui
