#include "engine/ui/text/world_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Pixels an em in the sign's own texture: a sign filling the screen at 720p still looks sharp.
constexpr int EmPixels = 96;

struct Placed {
    GlyphInfo Glyph;
    float PenX, PenY;  // pixels, y up, baseline
};

Vec3 Linear(Vec4 srgb) { return Vec3(srgb) * Vec3(srgb); }

}  // namespace

void WorldText::SetText(std::string utf8) {
    content = std::move(utf8);
    Changed();
}
void WorldText::SetFont(std::string name) {
    font = std::move(name);
    Changed();
}
void WorldText::SetHeight(float metres) {
    height = std::max(metres, 0.001f);
    Changed();
}
void WorldText::SetColor(Vec4 srgb) {
    color = srgb;
    Changed();
}
void WorldText::SetOutline(float width, Vec4 srgb) {
    outlineWidth = std::max(width, 0.0f);
    outlineColor = srgb;
    Changed();
}
void WorldText::SetAnchor(Anchor value) {
    anchor = value;
    Changed();
}
void WorldText::SetVertical(bool value) {
    vertical = value;
    Changed();
}
void WorldText::SetEmission(float value) {
    emission = std::clamp(value, 0.0f, 1.0f);
    if (material) material->SetFloat("_Emission", emission);
}

Vec2 WorldText::Size() {
    if (stale) Rebuild();
    return size;
}

int WorldText::CharacterCount() {
    if (stale) Rebuild();
    return characters;
}

void WorldText::OnEnable() {
    renderer = Owner().Get<MeshRenderer>();
    if (!renderer) renderer = &Owner().Add<MeshRenderer>();
    if (!material) {
        // Cut out rather than blended: sign text needs no sorting and keeps its edge at any distance.
        material = Material::Create("Cutout");
        material->SetFloat("_Emission", emission);
    }
    renderer->Materials = {material};
    // Letters lie on their boards: a shadow of theirs would be a grey box, not a character.
    renderer->CastShadows = false;
    Rebuild();
}

void WorldText::Changed() {
    stale = true;
    if (renderer && Owner().ActiveInHierarchy() && Enabled()) Rebuild();
}

FontLibrary& WorldText::Fonts() {
    if (auto* ui = Owner().TheWorld().Service<UiSystem>()) return ui->Fonts();
    // Tools and scenes without an interface still read the same faces.
    static FontLibrary shared;
    static const bool loaded = shared.Load("body", BodyFontPath) && shared.Load("title", TitleFontPath);
    (void)loaded;
    return shared;
}

void WorldText::Rebuild() {
    stale = false;
    FontLibrary& fonts = Fonts();
    const int outline = static_cast<int>(std::lround(outlineWidth / height * EmPixels));
    const FontMetrics metrics = fonts.Metrics(font, EmPixels);
    const float line = static_cast<float>(EmPixels) * 1.15f;

    // Lay the characters out in pixels, y up, the first baseline at 0.
    std::vector<Placed> placed;
    std::u32string text = ToUtf32(content);
    float penX = 0, penY = 0, widest = 0;
    int lines = 1;
    for (char32_t code : text) {
        if (code == U'\n') {
            ++lines;
            if (vertical) {
                penX -= line;
                penY = 0;
            } else {
                penX = 0;
                penY -= line;
            }
            continue;
        }
        const GlyphInfo& glyph = fonts.Glyph(font, code, EmPixels, outline);
        if (vertical) {
            // Each character centred in a square cell of one em.
            placed.push_back({glyph, penX + (static_cast<float>(EmPixels) - glyph.Advance) / 2, penY});
            penY -= line;
        } else {
            placed.push_back({glyph, penX, penY});
            penX += glyph.Advance;
            widest = std::max(widest, penX);
        }
    }
    characters = static_cast<int>(placed.size());
    // The box of the layout in pixels: x from left to right, y from bottom to top.
    float left = 0, right = widest, top = metrics.Ascender;
    float bottom = -line * static_cast<float>(lines - 1) + metrics.Descender;
    if (vertical) {
        left = penX;
        right = static_cast<float>(EmPixels);
        float lowest = 0;
        for (const Placed& p : placed) lowest = std::min(lowest, p.PenY);
        bottom = lowest + metrics.Descender;
    }
    const float metresPerPixel = height / static_cast<float>(EmPixels);
    size = Vec2(right - left, top - bottom) * metresPerPixel;
    const float originX = anchor == Anchor::Left ? left : anchor == Anchor::Right ? right : (left + right) / 2;
    const float originY = (top + bottom) / 2;

    // This text's own sheet: the glyph cells side by side, fill over outline, in sRGB with coverage
    // as alpha. Rows bottom first, like the atlas.
    int sheetWidth = 1, sheetHeight = 1;
    for (const Placed& p : placed) {
        if (p.Glyph.Empty) continue;
        sheetWidth += p.Glyph.Slot.Width + 2;
        sheetHeight = std::max(sheetHeight, p.Glyph.Slot.Height + 2);
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(sheetWidth) * sheetHeight * 4, 0);
    const Atlas& atlas = fonts.Page();
    const Vec3 fill = Linear(color), rim = Linear(outlineColor);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Blank texels carry the fill's colour, so filtering at the edges does not darken it.
        pixels[i] = static_cast<std::uint8_t>(std::lround(std::clamp(color.x, 0.0f, 1.0f) * 255));
        pixels[i + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(color.y, 0.0f, 1.0f) * 255));
        pixels[i + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(color.z, 0.0f, 1.0f) * 255));
    }
    MeshData data;
    int column = 1;
    for (const Placed& p : placed) {
        const GlyphInfo& g = p.Glyph;
        if (g.Empty) continue;
        const AtlasSlot& slot = g.Slot;
        for (int y = 0; y < slot.Height; ++y)
            for (int x = 0; x < slot.Width; ++x) {
                const std::uint8_t* cell =
                    atlas.Pixels() + (static_cast<std::size_t>(slot.Y + y) * atlas.Size() + slot.X + x) * 2;
                float f = cell[0] / 255.0f, o = outline > 0 ? cell[1] / 255.0f : f;
                Vec3 c = glm::sqrt(glm::mix(rim, fill, o > 0 ? std::min(f / o, 1.0f) : 1.0f));
                float a = std::max(f, o) * std::max(color.w, 0.0f);
                // The texture's rows run top first; the glyph's top row lands on row 1.
                std::size_t at = (static_cast<std::size_t>(slot.Height - y) * sheetWidth + column + x) * 4;
                pixels[at] = static_cast<std::uint8_t>(std::lround(std::clamp(c.x, 0.0f, 1.0f) * 255));
                pixels[at + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.y, 0.0f, 1.0f) * 255));
                pixels[at + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.z, 0.0f, 1.0f) * 255));
                pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
            }
        // The quad in metres, corners clockwise seen from the reading side (looking along +z).
        const float x0 = (p.PenX + g.Left - originX) * metresPerPixel;
        const float y1 = (p.PenY + g.Top - originY) * metresPerPixel;
        const float x1 = x0 + static_cast<float>(slot.Width) * metresPerPixel;
        const float y0 = y1 - static_cast<float>(slot.Height) * metresPerPixel;
        const float u0 = static_cast<float>(column) / static_cast<float>(sheetWidth);
        const float u1 = static_cast<float>(column + slot.Width) / static_cast<float>(sheetWidth);
        // Texture rows run top first; v grows downwards in the sheet.
        const float vTop = 1.0f / static_cast<float>(sheetHeight);
        const float vBottom = static_cast<float>(slot.Height + 1) / static_cast<float>(sheetHeight);
        const auto base = static_cast<std::uint32_t>(data.Positions.size());
        data.Positions.insert(data.Positions.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
        data.Uvs.insert(data.Uvs.end(), {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}});
        for (int k = 0; k < 4; ++k) {
            data.Normals.push_back({0, 0, -1});
            data.Colors.push_back(Vec4(1));
        }
        data.Indices.insert(data.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        column += slot.Width + 2;
    }
    if (!renderer) return;
    if (data.Positions.empty()) {
        renderer->Mesh.reset();
        return;
    }
    material->SetMainTexture(std::make_shared<Texture>(sheetWidth, sheetHeight, std::move(pixels),
                                                       TextureFilter::Trilinear, TextureWrap::Clamp));
    if (renderer->Mesh)
        renderer->Mesh->SetData(std::move(data));
    else
        renderer->Mesh = Mesh::Create(std::move(data));
}

}  // namespace engine
