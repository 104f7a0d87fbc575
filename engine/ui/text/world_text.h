#pragma once
// WorldText: real characters standing in the 3-D world (a shop sign reading 五金店, a street name,
// a number plate), drawn by the renderer like any mesh: lit, fogged and shadowed, glowing a little
// like painted sign faces.
//
// The text is laid out in the object's XY plane, x to the right and y up, and reads from the side
// a camera looking along the object's +z sees. Sizes are metres. Glyphs come from the interface's
// fonts (the world's UiSystem when there is one, else the same faces loaded once for the process)
// rasterised at 96 px an em into a small texture of this text's own, with mip maps for distance.
// On enable it puts a MeshRenderer on its object (or takes the one there) and keeps its mesh and
// material; a character the fonts lack shows as a hollow box and logs once.

#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;
class Material;
class FontLibrary;

class WorldText final : public Component {
public:
    enum class Anchor { Left, Center, Right };

    const std::string& Content() const { return content; }
    void SetText(std::string utf8);
    /// "body" (WenQuanYi Micro Hei) or "title" (Smiley Sans).
    void SetFont(std::string name);
    /// Metres from one line to the next (the em size), above 0.
    void SetHeight(float metres);
    float Height() const { return height; }
    /// sRGB fill and an outline `width` metres wide round each stroke (0: none).
    void SetColor(Vec4 srgb);
    void SetOutline(float width, Vec4 srgb);
    /// Which point of the laid text sits at the object's origin, horizontally; vertically it is
    /// always the middle.
    void SetAnchor(Anchor value);
    /// Characters one under the other, as on a blade sign; line breaks start a new column to the left.
    void SetVertical(bool value);
    /// 0..1, like "_Emission" of a material: 0.35 for signs.
    void SetEmission(float value);

    /// Metres the laid text covers (width, height); rebuilt on demand.
    Vec2 Size();
    /// The renderer it drives (null before the first enable).
    MeshRenderer* Renderer() const { return renderer; }
    /// Characters laid out in the last rebuild (blanks included, line breaks not).
    int CharacterCount();

private:
    void OnEnable() override;
    void Changed();
    void Rebuild();
    FontLibrary& Fonts();

    std::string content;
    std::string font = "body";
    float height = 0.5f;
    Vec4 color{1};
    float outlineWidth = 0;
    Vec4 outlineColor{0, 0, 0, 1};
    Anchor anchor = Anchor::Center;
    bool vertical = false;
    float emission = 0.35f;

    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Material> material;
    bool stale = true;
    Vec2 size{0};
    int characters = 0;
};

}  // namespace engine
