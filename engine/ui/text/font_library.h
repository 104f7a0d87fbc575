#pragma once
// FontLibrary: the interface's typefaces and the glyph atlas they fill on demand.
//
// Glyphs are rasterised by FreeType at the pixel size they show at (text size × canvas scale), so
// text is crisp from 720p to 4K; an outline is stroked at its own pixel width into the second
// channel of the same atlas cell. "body" is WenQuanYi Micro Hei, "title" Smiley Sans; a character a
// title lacks comes from the body face. A character neither has logs once and shows a hollow box.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/ui/draw/atlas.h"

namespace engine {

/// Where the game's two faces are installed (fonts-wqy-microhei, fonts-smiley-sans).
inline constexpr const char* BodyFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
inline constexpr const char* TitleFontPath = "/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf";

/// A rasterised glyph: its cell in the atlas and its metrics in pixels (y up from the baseline).
struct GlyphInfo {
    AtlasSlot Slot;
    float Left = 0;  ///< Cell's left edge from the pen.
    float Top = 0;   ///< Cell's top edge above the baseline.
    float Advance = 0;
    bool Empty = true;  ///< Nothing to draw (blanks).
};

struct FontMetrics {
    float Ascender = 0, Descender = 0, LineHeight = 0;  ///< Pixels; the descender is negative.
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// Adds or replaces a typeface by name. False (and a log line) when the file cannot be read.
    bool Load(const std::string& name, const std::string& path, int faceIndex = 0);
    bool Has(const std::string& name) const;
    /// The glyph of `codepoint` at `pixelSize` with an outline of `outlinePixels` (0: none).
    const GlyphInfo& Glyph(const std::string& font, std::uint32_t codepoint, int pixelSize, int outlinePixels);
    FontMetrics Metrics(const std::string& font, int pixelSize);
    Atlas& Page() { return atlas; }
    /// Characters reported missing so far.
    std::size_t MissingCount() const { return missing.size(); }

private:
    struct Face;
    Face* FaceOf(const std::string& name);
    GlyphInfo Rasterise(Face& face, std::uint32_t glyphIndex, int pixelSize, int outlinePixels);
    GlyphInfo FallbackBox(int pixelSize, int outlinePixels);

    struct Impl;
    std::unique_ptr<Impl> impl;
    Atlas atlas;
    std::unordered_map<std::string, std::unique_ptr<Face>> faces;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs;
    std::unordered_set<std::uint32_t> missing;
};

}  // namespace engine
