/*
 * Turns characters into two-channel atlas cells on first use and answers later requests from a
 * cache. Glyph picks a face, tries "body" when that face lacks the character, and has Rasterise or
 * FallbackBox fill the cell. Cached slots point into the atlas, so the glyph map and the atlas are
 * cleared together. A FreeType face keeps one current pixel size, which is why Metrics and
 * Rasterise set it before they read anything.
 */
#include "engine/ui/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"

namespace engine {

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
};

struct FontLibrary::Face {
    FT_Face face = nullptr;
    std::string name;
    int id = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

// Packs face, outline, size and character into separate bit ranges, so that no two requests within
// those ranges share a key. Face 1, outline 2, size 32 and 'A' (0x41) give 0x0102002000000041.
std::uint64_t Key(int face, std::uint32_t codepoint, int size, int outline) {
    return (static_cast<std::uint64_t>(face) << 56) | (static_cast<std::uint64_t>(outline & 0xff) << 48) |
           (static_cast<std::uint64_t>(size & 0xffff) << 32) | codepoint;
}

struct Bitmap {
    int Width = 0, Height = 0, Left = 0, Top = 0;
    std::vector<std::uint8_t> Pixels;  // top row first
};

Bitmap Render(FT_Glyph glyph) {
    Bitmap out;
    FT_Glyph copy = glyph;
    // The last argument, 0, keeps the caller's glyph alive: copy becomes a new bitmap glyph that
    // is freed below, and Rasterise can still stroke the original.
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 0) != 0) return out;
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(copy);
    out.Width = static_cast<int>(bitmap->bitmap.width);
    out.Height = static_cast<int>(bitmap->bitmap.rows);
    out.Left = bitmap->left;
    out.Top = bitmap->top;
    out.Pixels.resize(static_cast<std::size_t>(out.Width) * out.Height);
    // Rows are copied one at a time because FreeType's pitch, the step between rows in bytes, can
    // be larger than the width.
    for (int y = 0; y < out.Height; ++y)
        std::copy_n(bitmap->bitmap.buffer + y * bitmap->bitmap.pitch, out.Width, out.Pixels.begin() + y * out.Width);
    FT_Done_Glyph(copy);
    return out;
}

}  // namespace

FontLibrary::FontLibrary() : impl(std::make_unique<Impl>()), atlas(2048, 2) {
    if (FT_Init_FreeType(&impl->library) != 0) {
        log::Error("FreeType did not start; interface text is blank");
        impl->library = nullptr;
        return;
    }
    FT_Stroker_New(impl->library, &impl->stroker);
}

FontLibrary::~FontLibrary() {
    // Faces must go before the library: FT_Done_FreeType also destroys the faces still open, and
    // the Face destructors would then free them a second time.
    faces.clear();
    if (impl->stroker) FT_Stroker_Done(impl->stroker);
    if (impl->library) FT_Done_FreeType(impl->library);
}

bool FontLibrary::Load(const std::string& name, const std::string& path, int faceIndex) {
    if (!impl->library) return false;
    auto face = std::make_unique<Face>();
    if (FT_New_Face(impl->library, path.c_str(), faceIndex, &face->face) != 0) {
        log::Error("cannot read the font {} from {}", name, path);
        return false;
    }
    face->name = name;
    face->id = static_cast<int>(faces.size()) + 1;
    faces[name] = std::move(face);
    // Cached glyphs may come from a face that was just replaced, or from "body" standing in for
    // another one, so everything is rasterised afresh on demand.
    glyphs.clear();
    atlas.Clear();
    return true;
}

bool FontLibrary::Has(const std::string& name) const { return faces.contains(name); }

FontLibrary::Face* FontLibrary::FaceOf(const std::string& name) {
    auto it = faces.find(name);
    if (it != faces.end()) return it->second.get();
    it = faces.find("body");
    return it == faces.end() ? nullptr : it->second.get();
}

FontMetrics FontLibrary::Metrics(const std::string& font, int pixelSize) {
    Face* face = FaceOf(font);
    if (!face) return {pixelSize * 0.8f, -pixelSize * 0.2f, pixelSize * 1.2f};
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
    // FreeType gives these in 26.6 fixed point, 64 units to the pixel: an ascender of 1216 is 19
    // pixels.
    const auto& m = face->face->size->metrics;
    return {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
}

// The reference points into the glyph map and lasts only until the map is cleared, which a later
// call can do when the atlas fills up. Copy the GlyphInfo to keep it across calls.
const GlyphInfo& FontLibrary::Glyph(const std::string& font, std::uint32_t codepoint, int pixelSize,
                                    int outlinePixels) {
    // Clamping comes before the key is made, so sizes 0 and 1 share one entry and both values fit
    // their bits in Key.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outlinePixels = std::clamp(outlinePixels, 0, 64);
    Face* face = FaceOf(font);
    std::uint64_t key = Key(face ? face->id : 0, codepoint, pixelSize, outlinePixels);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;

    GlyphInfo info;
    // Index 0 is FreeType's answer for a character the face does not have.
    FT_UInt index = face ? FT_Get_Char_Index(face->face, codepoint) : 0;
    Face* from = face;
    if (index == 0 && face && face->name != "body")
        if (auto body = faces.find("body"); body != faces.end()) {
            from = body->second.get();
            index = FT_Get_Char_Index(from->face, codepoint);
        }
    if (index == 0 && codepoint > 0x20) {
        if (missing.insert(codepoint).second) log::Warn("no glyph for U+{:04X} in the interface fonts", codepoint);
        info = FallbackBox(pixelSize, outlinePixels);
    } else if (from) {
        info = Rasterise(*from, index, pixelSize, outlinePixels);
    }
    if (info.Slot.Width == 0 && !info.Empty) info.Empty = true;
    return glyphs[key] = info;
}

GlyphInfo FontLibrary::Rasterise(Face& face, std::uint32_t glyphIndex, int pixelSize, int outlinePixels) {
    GlyphInfo info;
    FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(face.face, glyphIndex, FT_LOAD_NO_BITMAP) != 0) return info;
    // The advance is taken before anything is drawn, so a blank, which returns early with no cell,
    // still moves the pen.
    info.Advance = face.face->glyph->advance.x / 64.0f;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face.face->glyph, &glyph) != 0) return info;
    Bitmap fill = Render(glyph);
    // Without an outline, or if stroking fails, the second channel simply repeats the fill.
    Bitmap outer = fill;
    if (outlinePixels > 0 && impl->stroker) {
        FT_Glyph stroked = glyph;
        FT_Glyph_Copy(glyph, &stroked);
        // The radius is in 26.6 units too, so 3 pixels become 192.
        FT_Stroker_Set(impl->stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        if (FT_Glyph_StrokeBorder(&stroked, impl->stroker, 0, 1) == 0) outer = Render(stroked);
        FT_Done_Glyph(stroked);
    }
    FT_Done_Glyph(glyph);
    if (outer.Width == 0 || outer.Height == 0) return info;

    // One cell, rows bottom first: fill coverage in the first channel, outline in the second.
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(outer.Width * outer.Height) * 2, 0);
    for (int y = 0; y < outer.Height; ++y)
        for (int x = 0; x < outer.Width; ++x)
            cell[((outer.Height - 1 - y) * outer.Width + x) * 2 + 1] = outer.Pixels[y * outer.Width + x];
    // Places the fill inside the larger outlined bitmap by comparing their bearings: fill at left
    // 2, top 20 and outer at left 0, top 22 give dx 2 and dy 2.
    int dx = fill.Left - outer.Left, dy = outer.Top - fill.Top;
    for (int y = 0; y < fill.Height; ++y)
        for (int x = 0; x < fill.Width; ++x) {
            int cx = x + dx, cy = y + dy;
            if (cx < 0 || cy < 0 || cx >= outer.Width || cy >= outer.Height) continue;
            cell[((outer.Height - 1 - cy) * outer.Width + cx) * 2] = fill.Pixels[y * fill.Width + x];
        }
    if (!atlas.Reserve(outer.Width, outer.Height, info.Slot)) {
        log::Warn("the glyph atlas is full; starting it again");
        atlas.Clear();
        glyphs.clear();
        // A cell that does not fit even the emptied atlas comes back with its advance but still
        // marked empty, so it takes up room and draws nothing.
        if (!atlas.Reserve(outer.Width, outer.Height, info.Slot)) return info;
    }
    atlas.Write(info.Slot, cell.data(), 2);
    info.Left = static_cast<float>(outer.Left);
    info.Top = static_cast<float>(outer.Top);
    info.Empty = false;
    return info;
}

GlyphInfo FontLibrary::FallbackBox(int pixelSize, int outlinePixels) {
    GlyphInfo info;
    // At size 32 with an outline of 2 the box is 16 by 22 with a line of 2, in a cell of 20 by 26.
    // The outline channel then covers the padding, the rim and 2 pixels inside it, leaving columns
    // 4 to 11 of the box hollow. The picture is symmetric, so it needs no row flip.
    int w = std::max(3, pixelSize / 2), h = std::max(4, pixelSize * 7 / 10);
    int line = std::max(1, pixelSize / 16);
    int pad = outlinePixels;
    int cw = w + pad * 2, ch = h + pad * 2;
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(cw * ch) * 2, 0);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            int ix = x - pad, iy = y - pad;
            bool inside = ix >= 0 && iy >= 0 && ix < w && iy < h;
            bool rim = inside && (ix < line || iy < line || ix >= w - line || iy >= h - line);
            cell[(y * cw + x) * 2] = rim ? 255 : 0;
            bool nearRim =
                pad > 0 && !(ix >= line + pad && iy >= line + pad && ix < w - line - pad && iy < h - line - pad);
            cell[(y * cw + x) * 2 + 1] = (rim || nearRim) ? 255 : 0;
        }
    if (!atlas.Reserve(cw, ch, info.Slot)) return info;
    atlas.Write(info.Slot, cell.data(), 2);
    info.Left = static_cast<float>(pixelSize) * 0.1f - static_cast<float>(pad);
    // With the padding below it, the box itself stands on the baseline.
    info.Top = static_cast<float>(h + pad);
    info.Advance = static_cast<float>(w) + static_cast<float>(pixelSize) * 0.2f;
    info.Empty = false;
    return info;
}

}  // namespace engine
