#include "content/city/build/city_signs.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/mesh_data.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;

namespace {

// Pixels an em in the sheet: a shop name filling a third of a 720p screen still looks sharp.
constexpr int EmPixels = 64;
constexpr int RimPixels = 4;
// Each character has a square cell with a wide gutter, so the far mip levels never mix two.
constexpr int CellPixels = 96;
constexpr int SheetWidth = 2048;
constexpr int CellsARow = SheetWidth / CellPixels;
// The dark rim round every stroke, in sRGB, so a sign reads on any board.
constexpr float Rim = 0.14f;

engine::FontLibrary& SignFonts() {
    // The faces are read once for the process; the glyph cache only grows with new characters.
    static engine::FontLibrary fonts;
    static const bool loaded = fonts.Load("body", engine::BodyFontPath) && fonts.Load("title", engine::TitleFontPath);
    if (!loaded) engine::log::Error("city signs: the interface's faces cannot be read");
    return fonts;
}

const char* FaceOf(bool title) { return title ? "title" : "body"; }

struct Cell {
    engine::GlyphInfo Glyph;
    int Column = 0, Row = 0;  // sheet pixels of the glyph's top-left corner
};

using Key = std::pair<bool, char32_t>;

// Copies one glyph into its cell: fill white, rim dark, coverage as alpha; sheet rows top first.
void Paste(std::vector<std::uint8_t>& sheet, const engine::Atlas& atlas, const Cell& cell) {
    const engine::AtlasSlot& slot = cell.Glyph.Slot;
    for (int y = 0; y < slot.Height; ++y)
        for (int x = 0; x < slot.Width; ++x) {
            const std::uint8_t* from =
                atlas.Pixels() + (static_cast<std::size_t>(slot.Y + y) * atlas.Size() + slot.X + x) * 2;
            const float fill = from[0] / 255.0f, rim = from[1] / 255.0f;
            const float shade = rim > 0 ? Rim + (1 - Rim) * std::min(fill / rim, 1.0f) : 1.0f;
            // Atlas rows run bottom first.
            const int row = cell.Row + (slot.Height - 1 - y);
            std::uint8_t* to = &sheet[(static_cast<std::size_t>(row) * SheetWidth + cell.Column + x) * 4];
            const auto level = static_cast<std::uint8_t>(std::lround(shade * 255));
            to[0] = to[1] = to[2] = level;
            to[3] = static_cast<std::uint8_t>(std::lround(std::max(fill, rim) * 255));
        }
}

// One character's quad: `pen` is its pen point in pixels of the sign's own plane (y up).
void AddQuad(engine::MeshData& mesh, const SignText& sign, const Cell& cell, Vec2 pen, Vec2 sheet) {
    const float metres = sign.Em / static_cast<float>(EmPixels);
    const Vec3 facing = glm::normalize(sign.Facing);
    const Vec3 right = glm::normalize(glm::cross(facing, Vec3(0, 1, 0)));
    const Vec3 up = glm::cross(right, facing);
    const engine::AtlasSlot& slot = cell.Glyph.Slot;
    const float x0 = pen.x + cell.Glyph.Left, y1 = pen.y + cell.Glyph.Top;
    const float x1 = x0 + static_cast<float>(slot.Width), y0 = y1 - static_cast<float>(slot.Height);
    auto at = [&](float x, float y) { return sign.Centre + (right * x + up * y) * metres; };
    const float u0 = static_cast<float>(cell.Column) / sheet.x;
    const float u1 = static_cast<float>(cell.Column + slot.Width) / sheet.x;
    const float vTop = static_cast<float>(cell.Row) / sheet.y;
    const float vBottom = static_cast<float>(cell.Row + slot.Height) / sheet.y;
    const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
    // Clockwise seen by the reader: bottom left, top left, top right, bottom right.
    mesh.Positions.insert(mesh.Positions.end(), {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)});
    mesh.Uvs.insert(mesh.Uvs.end(), {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}});
    for (int k = 0; k < 4; ++k) {
        mesh.Normals.push_back(facing);
        mesh.Colors.push_back(sign.Ink);
    }
    mesh.Indices.insert(mesh.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Lay(engine::MeshData& mesh, const SignText& sign, const std::map<Key, Cell>& cells, Vec2 sheet) {
    engine::FontLibrary& fonts = SignFonts();
    const engine::FontMetrics metrics = fonts.Metrics(FaceOf(sign.Title), EmPixels);
    const float middle = (metrics.Ascender + metrics.Descender) / 2;
    const std::u32string text = engine::ToUtf32(sign.Text);
    const auto em = static_cast<float>(EmPixels);
    float width = 0;
    for (char32_t code : text) width += cells.at({sign.Title, code}).Glyph.Advance;
    float pen = -width / 2;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Cell& cell = cells.at({sign.Title, text[k]});
        if (sign.Vertical) {
            // Each character centred in a square of one em, the column centred on the board.
            const float y = (static_cast<float>(text.size()) - 1) / 2 * em - static_cast<float>(k) * em;
            if (!cell.Glyph.Empty) AddQuad(mesh, sign, cell, {-cell.Glyph.Advance / 2, y - middle}, sheet);
        } else {
            if (!cell.Glyph.Empty) AddQuad(mesh, sign, cell, {pen, -middle}, sheet);
            pen += cell.Glyph.Advance;
        }
    }
}

}  // namespace

SignText SignIn(const engine::Mat4& frame, Vec3 centre, Vec3 facing, std::string text, float em, engine::Vec4 ink,
                bool vertical, bool title) {
    SignText sign;
    sign.Text = std::move(text);
    sign.Centre = Vec3(frame * engine::Vec4(centre, 1));
    sign.Facing = glm::normalize(Vec3(frame * engine::Vec4(facing, 0)));
    sign.Em = em;
    sign.Vertical = vertical;
    sign.Ink = ink;
    sign.Title = title;
    return sign;
}

float SignLength(const std::string& text, float em) {
    const std::u32string codes = engine::ToUtf32(text);
    if (codes.empty()) return 0;
    // A character of these faces is close to one em wide; blanks and Latin letters narrower.
    float length = 0;
    for (char32_t code : codes) length += code < 0x2E80 ? 0.55f : 1.0f;
    return length * em;
}

std::shared_ptr<engine::Material> LaySigns(const std::vector<const std::vector<SignText>*>& chunks,
                                           std::vector<engine::MeshData>& meshes) {
    engine::FontLibrary& fonts = SignFonts();
    const std::uint32_t generation = fonts.Page().Generation();
    std::map<Key, Cell> cells;
    for (const auto* signs : chunks)
        for (const SignText& sign : *signs)
            for (char32_t code : engine::ToUtf32(sign.Text)) {
                auto [it, added] = cells.try_emplace(Key{sign.Title, code});
                if (!added) continue;
                it->second.Glyph = fonts.Glyph(FaceOf(sign.Title), code, EmPixels, RimPixels);
                const int index = static_cast<int>(cells.size()) - 1;
                it->second.Column = (index % CellsARow) * CellPixels + (CellPixels - EmPixels) / 4;
                it->second.Row = (index / CellsARow) * CellPixels + (CellPixels - EmPixels) / 4;
            }
    meshes.assign(chunks.size(), {});
    if (cells.empty()) return nullptr;
    // A full glyph cache starts again and its older cells are gone: the characters must all be
    // taken in one pass, which a city's few hundred characters always are.
    if (fonts.Page().Generation() != generation)
        engine::log::Error("city signs: the glyph cache overflowed; some characters may show wrong");
    const int rows = (static_cast<int>(cells.size()) + CellsARow - 1) / CellsARow;
    const int height = rows * CellPixels;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(SheetWidth) * height * 4, 0);
    // Blank texels carry the rim's shade, so filtering at a stroke's edge does not lighten it.
    for (std::size_t i = 0; i < sheet.size(); i += 4)
        sheet[i] = sheet[i + 1] = sheet[i + 2] = static_cast<std::uint8_t>(std::lround(Rim * 255));
    for (const auto& [key, cell] : cells)
        if (!cell.Glyph.Empty) Paste(sheet, fonts.Page(), cell);
    const Vec2 size{static_cast<float>(SheetWidth), static_cast<float>(height)};
    for (std::size_t i = 0; i < chunks.size(); ++i)
        for (const SignText& sign : *chunks[i]) Lay(meshes[i], sign, cells, size);
    auto material = engine::Material::Create("Cutout");
    material->SetFloat("_Emission", 0.35f);
    material->SetMainTexture(std::make_shared<engine::Texture>(
        SheetWidth, height, std::move(sheet), engine::TextureFilter::Trilinear, engine::TextureWrap::Clamp));
    return material;
}

}  // namespace content::city
