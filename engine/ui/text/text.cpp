/*
 * Lays out tagged UTF-8 text as one quad per character and draws those quads from the glyph atlas.
 * Setters only mark the layout stale; Rebuild does the work when Populate draws or a preferred
 * size is asked for, and returns at once if nothing it depends on has changed. It parses the
 * string, breaks it into lines, places the quads and then lets modifiers move them. Measuring is
 * done in pixels and converted to local units at the end. The vertices in mesh and the entries in
 * laid run in step, four to one.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_changes.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

struct Char {
    std::uint32_t Code;
    Vec4 Color;
};

// Decodes one character and moves i past it. In each return i advances first, so the bytes are
// read back from the new position: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D. Bytes beyond the
// end read as 0, and a byte that cannot start a character yields U+FFFD and is skipped alone.
std::uint32_t DecodeUtf8(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    unsigned c = byte(i);
    if (c < 0x80) return i += 1, c;
    if ((c >> 5) == 6) return i += 2, ((c & 0x1f) << 6) | (byte(i - 1) & 0x3f);
    if ((c >> 4) == 14) return i += 3, ((c & 0x0f) << 12) | ((byte(i - 2) & 0x3f) << 6) | (byte(i - 1) & 0x3f);
    if ((c >> 3) == 30)
        return i += 4,
               ((c & 0x07) << 18) | ((byte(i - 3) & 0x3f) << 12) | ((byte(i - 2) & 0x3f) << 6) | (byte(i - 1) & 0x3f);
    return i += 1, 0xFFFDu;
}

std::vector<Char> Parse(const std::string& text, bool rich, Vec4 base) {
    std::vector<Char> out;
    // The base colour at the bottom of the stack is never popped, so back() is valid even after
    // surplus closing tags, which are swallowed. An opening tag without its '>' is shown as
    // ordinary text.
    std::vector<Vec4> colors{base};
    for (std::size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            if (text.compare(i, 7, "<color=") == 0) {
                auto end = text.find('>', i);
                if (end != std::string::npos) {
                    Vec4 c = HexColor(std::string_view(text).substr(i + 7, end - i - 7));
                    colors.push_back(c);
                    i = end + 1;
                    continue;
                }
            } else if (text.compare(i, 8, "</color>") == 0) {
                if (colors.size() > 1) colors.pop_back();
                i += 8;
                continue;
            }
        }
        out.push_back({DecodeUtf8(text, i), colors.back()});
    }
    return out;
}

bool IsBlank(std::uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Lines may break after any character of the wide scripts...
bool BreaksAfter(std::uint32_t c) { return c >= 0x2E80; }
// ...but never start with closing punctuation.
bool NoLineStart(std::uint32_t c) {
    switch (c) {
        case 0xFF0C:
        case 0x3002:
        case 0x3001:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1B:
        case 0xFF1A:
        case 0xFF09:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x201D:
        case 0x2019:
        case 0x2026:
        case ',':
        case '.':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')':
            return true;
        default:
            return false;
    }
}

}  // namespace

void Text::Changed() {
    stale = true;
    LookChanged();
    ui_changes::LayoutChanged();
}

void Text::SetText(std::string value) {
    // Setting the same text again costs no rebuild or layout pass.
    if (value == content) return;
    content = std::move(value);
    Changed();
}
void Text::SetFont(std::string name) {
    font = std::move(name);
    Changed();
}
void Text::SetFontSize(float size) {
    fontSize = std::max(1.0f, size);
    Changed();
}
void Text::SetAlignment(TextAlign value) {
    alignment = value;
    Changed();
}
void Text::SetWrap(bool value) {
    wrap = value;
    Changed();
}
void Text::SetRichText(bool value) {
    richText = value;
    Changed();
}
void Text::SetOutline(float width, Vec4 color) {
    outlineWidth = std::max(0.0f, width);
    outlineColor = color;
    Changed();
}
void Text::SetLineSpacing(float value) {
    lineSpacing = value;
    Changed();
}

FontLibrary* Text::Fonts() const {
    auto* system = Owner().TheWorld().Service<UiSystem>();
    return system ? &system->Fonts() : nullptr;
}

float Text::PreferredHeight() {
    // Measures at the scale of the last build, or 1 before the first, so that asking for a size
    // between two draws does not throw away a layout that still fits.
    if (auto* fonts = Fonts()) Rebuild(*fonts, builtScale > 0 ? builtScale : 1);
    return preferredHeight;
}

float Text::PreferredWidth() {
    if (auto* fonts = Fonts()) Rebuild(*fonts, builtScale > 0 ? builtScale : 1);
    return preferredWidth;
}

void Text::Rebuild(FontLibrary& fonts, float pixelScale) {
    Vec2 size = Rect().Size();
    // The atlas generation counts as an input because the stored Uvs refer to cells of the atlas.
    if (!stale && builtScale == pixelScale && builtSize == size && builtGeneration == fonts.Page().Generation()) return;
    mesh = {};
    laid.clear();
    builtScale = pixelScale;
    builtSize = size;

    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    int outlinePixels = static_cast<int>(std::lround(outlineWidth * pixelScale));
    float toLocal = 1.0f / pixelScale;
    FontMetrics metrics = fonts.Metrics(font, pixelSize);
    float lineHeight = metrics.LineHeight * lineSpacing;
    float boxWidth = size.x * pixelScale;

    // Break into lines of character indices.
    // An alpha below 0 marks characters outside colour tags: they take the graphic's colour.
    std::vector<Char> chars = Parse(content, richText, Vec4(-1));
    std::vector<float> advance(chars.size(), 0);
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (chars[i].Code != '\n') advance[i] = fonts.Glyph(font, chars[i].Code, pixelSize, outlinePixels).Advance;
    struct Line {
        std::size_t First, End;
        float Width;
    };
    std::vector<Line> lines;
    std::size_t first = 0;
    float x = 0;
    std::size_t lastBreak = std::string::npos;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].Code == '\n') {
            lines.push_back({first, i, x});
            first = i + 1, x = 0, lastBreak = std::string::npos;
            continue;
        }
        // A line takes at least one character, however narrow the box. Blanks never cause a wrap
        // and may hang over the edge. The half pixel absorbs rounding when the box is exactly as
        // wide as the text.
        if (wrap && i > first && x + advance[i] > boxWidth + 0.5f && !IsBlank(chars[i].Code)) {
            // Cuts at the last allowed break, or right before this character if the line has none.
            // With advances of 10 and a box of 35, "ab cd" overflows at 'c': cut is 3, the blank
            // before it is dropped, and the line is "ab" with width 20.
            std::size_t cut = lastBreak != std::string::npos && lastBreak > first ? lastBreak : i;
            // Punctuation that may not open a line takes the character before it along.
            while (cut > first + 1 && cut < chars.size() && NoLineStart(chars[cut].Code)) --cut;
            float w = 0;
            std::size_t end = cut;
            while (end > first && IsBlank(chars[end - 1].Code)) --end;  // blanks at a wrap go
            for (std::size_t k = first; k < end; ++k) w += advance[k];
            lines.push_back({first, end, w});
            first = cut;
            while (first < i && IsBlank(chars[first].Code)) ++first;
            x = 0;
            // Characters between the cut and i already belong to the new line, so their widths are
            // counted again.
            for (std::size_t k = first; k < i; ++k) x += advance[k];
            lastBreak = std::string::npos;
        }
        x += advance[i];
        // A break before closing punctuation is not recorded, so the mark stays with the character
        // it follows.
        bool nextMayStart = i + 1 >= chars.size() || !NoLineStart(chars[i + 1].Code);
        if (IsBlank(chars[i].Code) || (BreaksAfter(chars[i].Code) && nextMayStart)) lastBreak = i + 1;
    }
    // The last line is added even when it has no characters: empty text is one line high, and a
    // trailing newline adds a line.
    lines.push_back({first, chars.size(), x});

    float widest = 0;
    for (auto& line : lines) widest = std::max(widest, line.Width);
    preferredWidth = widest * toLocal;
    preferredHeight = lineHeight * static_cast<float>(lines.size()) * toLocal;

    // Relies on the order of TextAlign, three columns to a row: LowerCenter is 7, so row 2 and
    // column 1.
    int row = static_cast<int>(alignment) / 3, column = static_cast<int>(alignment) % 3;
    UiRect rect = Rect().Rect();
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    float boxHeight = rect.Height * pixelScale;
    // Heights count upwards from the bottom of the box. For a box of 100 and a block of 40, top is
    // 100, 70 or 40 for upper, middle and lower.
    float top = row == 0 ? boxHeight : row == 1 ? (boxHeight + blockHeight) * 0.5f : blockHeight;
    // Centres the span from ascender to descender in the line: with 16, -4 and a line height of
    // 24, the baseline lies 2 + 16 = 18 below the line's top.
    float baselineShift = (lineHeight - (metrics.Ascender - metrics.Descender)) * 0.5f + metrics.Ascender;

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // Counts in laid characters, not in chars, because newlines and blanks dropped at a wrap
        // get no quad.
        mesh.LineStarts.push_back(static_cast<int>(laid.size()));
        float penX = column == 0 ? 0 : column == 1 ? (boxWidth - line.Width) * 0.5f : boxWidth - line.Width;
        float baseline = top - lineHeight * static_cast<float>(l) - baselineShift;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const GlyphInfo& g = fonts.Glyph(font, chars[i].Code, pixelSize, outlinePixels);
            float x0 = penX + g.Left, y1 = baseline + g.Top;
            float x1 = x0 + g.Slot.Width, y0 = y1 - g.Slot.Height;
            // Blanks collapse to a point but keep their four vertices, so character i still starts
            // at vertex i * 4.
            if (g.Empty) x1 = x0, y0 = y1;
            auto local = [&](float px, float py) { return Vec3(rect.X + px * toLocal, rect.Y + py * toLocal, 0); };
            mesh.Vertices.push_back(local(x0, y1));
            mesh.Vertices.push_back(local(x1, y1));
            mesh.Vertices.push_back(local(x1, y0));
            mesh.Vertices.push_back(local(x0, y0));
            Laid item;
            float u0 = g.Slot.X, v0 = g.Slot.Y, u1 = g.Slot.X + g.Slot.Width, v1 = g.Slot.Y + g.Slot.Height;
            // Follows the vertex order of the mesh. Atlas rows run bottom first, so the larger v
            // is the top edge; values are in atlas texels.
            item.Uv[0] = {u0, v1}, item.Uv[1] = {u1, v1}, item.Uv[2] = {u1, v0}, item.Uv[3] = {u0, v0};
            item.Color = chars[i].Color;
            item.Empty = g.Empty;
            laid.push_back(item);
            penX += g.Advance;
        }
    }
    mesh.VisibleCount = static_cast<int>(laid.size());
    builtGeneration = fonts.Page().Generation();
    stale = false;

    std::vector<TextMeshModifier*> modifiers;
    // Modifiers run only after a real rebuild, on freshly placed vertices, so their shifts do not
    // add up from frame to frame.
    Owner().GetAll(modifiers);
    for (auto* modifier : modifiers) {
        auto* component = dynamic_cast<Component*>(modifier);
        if (component && component->IsActiveAndEnabled()) modifier->ModifyTextMesh(mesh);
    }
}

void Text::Populate(MeshContext& context) {
    if (!context.Fonts) return;
    Rebuild(*context.Fonts, context.PixelScale);
    Vec4 tint = Color() * Vec4(1, 1, 1, FadeAlpha());
    // Outlines first, so that no letter's outline covers its neighbour.
    for (int pass = outlineWidth > 0 ? 0 : 1; pass < 2; ++pass)
        for (std::size_t i = 0; i < laid.size(); ++i) {
            if (laid[i].Empty) continue;
            const Vec3* v = &mesh.Vertices[i * 4];
            // Quad gets its corners from the bottom left through the top left, while the mesh
            // starts at the top left; positions and Uvs are reordered alike.
            Vec2 corners[4] = {Vec2(v[3]), Vec2(v[0]), Vec2(v[1]), Vec2(v[2])};
            Vec2 uvs[4] = {laid[i].Uv[3], laid[i].Uv[0], laid[i].Uv[1], laid[i].Uv[2]};
            // A colour tag replaces the text's colour but still fades with it: a tag alpha of 0.5
            // under a tint alpha of 0.8 gives 0.4. The outline is scaled by the same alpha, so
            // both fade together.
            Vec4 own = laid[i].Color.w < 0 ? tint : Vec4(Vec3(laid[i].Color), laid[i].Color.w * tint.w);
            Vec4 c = pass == 0 ? outlineColor * Vec4(1, 1, 1, own.w) : own;
            context.Quad(corners, uvs, c, pass == 0 ? UiPage::GlyphOutline : UiPage::GlyphFill);
        }
}

}  // namespace engine
