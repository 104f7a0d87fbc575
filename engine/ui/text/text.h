#pragma once
// Text: UTF-8 text in one typeface, with colour tags, line breaks, alignment and wrapping.
//
// Rich text understands <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested. Wrapping
// breaks at blanks, or anywhere between Chinese characters and inside a word too long for the line;
// blanks at the very start and end are kept and count for alignment. Sizes are canvas units;
// glyphs are rasterised at the pixel size they show at. An outline of OutlineWidth units is drawn
// under the letters. After each rebuild, TextMeshModifier components on the same object may move
// the four vertices of each character (CurvedText bends them onto an arc).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/draw/graphic.h"

namespace engine {

class FontLibrary;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The character quads of one rebuild, in the text's local units.
struct TextMesh {
    /// Four a character: top-left, top-right, bottom-right, bottom-left (0 to 1 spans the width,
    /// 0 and 2 are diagonal). Blanks have quads too, of zero width.
    std::vector<Vec3> Vertices;
    /// Index of each line's first character.
    std::vector<int> LineStarts;
    /// Characters laid out (all of them unless the text is empty).
    int VisibleCount = 0;
};

class TextMeshModifier {
public:
    virtual ~TextMeshModifier() = default;
    virtual void ModifyTextMesh(TextMesh& mesh) = 0;
};

class Text final : public Graphic {
public:
    const std::string& Content() const { return content; }
    void SetText(std::string value);
    const std::string& Font() const { return font; }
    void SetFont(std::string name);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    TextAlign Alignment() const { return alignment; }
    void SetAlignment(TextAlign value);
    bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    float OutlineWidth() const { return outlineWidth; }
    Vec4 OutlineColor() const { return outlineColor; }
    void SetOutline(float width, Vec4 color);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);

    /// Height and width the text needs at its current width, in canvas units.
    float PreferredHeight();
    float PreferredWidth();
    /// The last rebuild's quads (after modifiers).
    const TextMesh& Mesh() const { return mesh; }

    void Populate(MeshContext& context) override;

private:
    struct Laid {
        Vec2 Uv[4];
        Vec4 Color;
        bool Empty;
    };
    void Rebuild(FontLibrary& fonts, float pixelScale);
    void Changed();
    FontLibrary* Fonts() const;

    std::string content;
    std::string font = "body";
    float fontSize = 28;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float outlineWidth = 0;
    Vec4 outlineColor{0, 0, 0, 1};
    float lineSpacing = 1;

    TextMesh mesh;
    std::vector<Laid> laid;
    float preferredWidth = 0, preferredHeight = 0;
    // What the last rebuild was made for.
    bool stale = true;
    float builtScale = 0;
    Vec2 builtSize{-1};
    std::uint32_t builtGeneration = 0;
};

}  // namespace engine
