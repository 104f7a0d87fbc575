// Drawing the map picture: every upward face under the city's root is filled into a height and
// colour buffer at twice the picture's size (the highest face wins), water over what lies under
// it, then the buffer is lit, shadowed and outlined and brought down to the picture's size.
#include <algorithm>
#include <cmath>
#include <limits>

#include "content/city/map/city_map.h"
#include "content/city/plan/city_plan.h"
#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/font_library.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float Nothing = -std::numeric_limits<float>::infinity();
constexpr int Supersample = 2;

// The late sun of the world's light, for faces seen from above and for the shadows' direction.
const Vec3 TowardsSun = glm::normalize(Vec3(-0.56f, 0.54f, -0.63f));

struct Layer {
    int Size = 0;
    std::vector<float> Height;
    std::vector<Vec3> Colour;  // linear, lit
    explicit Layer(int size)
        : Size(size),
          Height(static_cast<std::size_t>(size) * size, Nothing),
          Colour(static_cast<std::size_t>(size) * size, Vec3(0)) {}
};

// Sky light by the normal's y and the sun on the face, as the world's lit surfaces have it.
Vec3 Lit(Vec3 albedo, Vec3 normal) {
    const float nl = glm::dot(normal, TowardsSun);
    const Vec3 sky = glm::mix(Vec3(0.44f, 0.37f, 0.36f), Vec3(0.38f, 0.49f, 0.72f), normal.y * 0.5f + 0.5f);
    const float sun = glm::smoothstep(-0.02f, 0.12f, nl) * (0.22f + 0.78f * std::max(nl, 0.0f));
    return albedo * (sky + Vec3(1.34f, 0.95f, 0.47f) * sun);
}

// Fills one triangle given in buffer pixels (x column, y row, z height) with a flat colour.
void Fill(Layer& layer, Vec3 a, Vec3 b, Vec3 c, Vec3 colour) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(layer.Size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(layer.Size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            const float wc = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const float h = wa * a.z + wb * b.z + wc * c.z;
            const std::size_t at = static_cast<std::size_t>(y) * layer.Size + x;
            if (h <= layer.Height[at]) continue;
            layer.Height[at] = h;
            layer.Colour[at] = colour;
        }
}

void FillRenderer(const engine::MeshRenderer& renderer, const MapFrame& frame, Layer& solid, Layer& water) {
    const engine::Mesh& mesh = *renderer.Mesh;
    const engine::MeshData& data = mesh.Data();
    const engine::Mat4& toWorld = renderer.Owner().LocalToWorld();
    const float scale = static_cast<float>(solid.Size) / static_cast<float>(frame.Pixels);
    auto place = [&](std::uint32_t i) {
        const Vec3 w = Vec3(toWorld * engine::Vec4(data.Positions[i], 1));
        const Vec2 p = frame.ToPicture({w.x, w.z}) * scale;
        return Vec3(p.x, p.y, w.y);
    };
    for (int part = 0; part < mesh.PartCount(); ++part) {
        const auto& materials = renderer.Materials;
        const auto& material =
            materials.empty() ? nullptr : materials[std::min<std::size_t>(part, materials.size() - 1)];
        Layer& into = material && material->Shader() == "Water" ? water : solid;
        const engine::SubMesh& sub = mesh.Part(part);
        for (std::uint32_t k = sub.First; k + 2 < sub.First + sub.Count; k += 3) {
            const std::uint32_t i0 = data.Indices[k], i1 = data.Indices[k + 1], i2 = data.Indices[k + 2];
            const Vec3 w0 = Vec3(toWorld * engine::Vec4(data.Positions[i0], 1));
            const Vec3 w1 = Vec3(toWorld * engine::Vec4(data.Positions[i1], 1));
            const Vec3 w2 = Vec3(toWorld * engine::Vec4(data.Positions[i2], 1));
            Vec3 n = glm::cross(w1 - w0, w2 - w0);
            const float length = glm::length(n);
            if (length < 1e-9f) continue;
            n /= length;
            // Seen from above either winding shows its top side.
            if (n.y < 0) n = -n;
            if (n.y < 0.25f) continue;  // walls and steep faces show only as the outline
            Vec3 albedo(0);
            if (!data.Colors.empty())
                albedo = (Vec3(data.Colors[i0]) + Vec3(data.Colors[i1]) + Vec3(data.Colors[i2])) / 3.0f;
            Fill(into, place(i0), place(i1), place(i2), Lit(albedo, n));
        }
    }
}

float ToneOut(float v) {
    // The world's finish: the excess over 0.7 is compressed, then square root to sRGB.
    if (v > 0.7f) {
        const float h = v - 0.7f;
        v = 0.7f + h / (1 + 2.6f * h);
    }
    return std::sqrt(std::clamp(v, 0.0f, 1.0f));
}

// Sunlight is blocked where something within 40 m towards the sun stands above the sun's ray.
bool InShadow(const Layer& l, int x, int y, float metresPerPixel) {
    const float h = l.Height[static_cast<std::size_t>(y) * l.Size + x];
    const Vec2 flat = glm::normalize(Vec2(TowardsSun.x, TowardsSun.z));
    const float rise = TowardsSun.y / glm::length(Vec2(TowardsSun.x, TowardsSun.z));
    // Picture rows run south, so the sun's z turns into a step up or down the rows.
    const Vec2 step{flat.x, -flat.y};
    for (float d = 1; d < 40 / metresPerPixel; d += 1) {
        const int sx = x + static_cast<int>(std::lround(step.x * d));
        const int sy = y + static_cast<int>(std::lround(step.y * d));
        if (sx < 0 || sy < 0 || sx >= l.Size || sy >= l.Size) return false;
        if (l.Height[static_cast<std::size_t>(sy) * l.Size + sx] > h + 0.3f + rise * d * metresPerPixel) return true;
    }
    return false;
}

// The lit picture at the buffer's size: water over the ground, shadows, dark wall feet.
std::vector<Vec3> Shade(const Layer& solid, const Layer& water, float metresPerPixel) {
    const int n = solid.Size;
    std::vector<Vec3> out(static_cast<std::size_t>(n) * n, Vec3(0.18f, 0.45f, 0.56f));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * n + x;
            const float h = solid.Height[at];
            Vec3 c = h == Nothing ? Vec3(0.08f, 0.2f, 0.26f) : solid.Colour[at];
            const bool underWater = water.Height[at] > h + 0.3f;
            if (h != Nothing && !underWater && InShadow(solid, x, y, metresPerPixel)) c *= Vec3(0.62f, 0.66f, 0.8f);
            // The foot of anything 1.2 m or more higher next door: a wall's line on the map.
            float highest = h;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int sx = std::clamp(x + dx, 0, n - 1), sy = std::clamp(y + dy, 0, n - 1);
                highest = std::max(highest, solid.Height[static_cast<std::size_t>(sy) * n + sx]);
            }
            if (h != Nothing && highest > h + 1.2f) c *= 0.55f;
            if (water.Height[at] > h) {
                // Clear near the shore, deep blue where the floor drops away.
                const float depth = h == Nothing ? 10 : water.Height[at] - h;
                c = glm::mix(c, water.Colour[at], std::clamp(0.6f + depth * 0.15f, 0.0f, 0.95f));
            }
            out[at] = c;
        }
    return out;
}

// Pastes a district's name centred at a picture pixel: cream with a dark outline, as text
// straight over the world is drawn.
void Label(MapPicture& picture, engine::FontLibrary& fonts, const std::string& text, Vec2 centre, int pixels) {
    constexpr int outline = 3;
    std::vector<const engine::GlyphInfo*> glyphs;
    float width = 0;
    for (char32_t code : engine::ToUtf32(text)) {
        glyphs.push_back(&fonts.Glyph("title", code, pixels, outline));
        width += glyphs.back()->Advance;
    }
    const engine::FontMetrics metrics = fonts.Metrics("title", pixels);
    const float baseline = centre.y + (metrics.Ascender + metrics.Descender) / 2;
    float pen = centre.x - width / 2;
    const engine::Atlas& atlas = fonts.Page();
    const Vec3 cream{0.97f, 0.93f, 0.86f}, ink{0.09f, 0.14f, 0.18f};
    for (const engine::GlyphInfo* g : glyphs) {
        for (int gy = 0; gy < g->Slot.Height; ++gy)
            for (int gx = 0; gx < g->Slot.Width; ++gx) {
                // Atlas rows run bottom first: row 0 is the cell's foot.
                const std::uint8_t* cell =
                    atlas.Pixels() + (static_cast<std::size_t>(g->Slot.Y + gy) * atlas.Size() + g->Slot.X + gx) * 2;
                const float fill = cell[0] / 255.0f, rim = cell[1] / 255.0f, cover = std::max(fill, rim);
                if (cover <= 0) continue;
                const int px = static_cast<int>(pen + g->Left) + gx;
                const int py = static_cast<int>(baseline - g->Top) + (g->Slot.Height - 1 - gy);
                if (px < 0 || py < 0 || px >= picture.Width || py >= picture.Height) continue;
                const Vec3 colour = glm::mix(ink, cream, rim > 0 ? std::min(fill / rim, 1.0f) : 1.0f);
                std::uint8_t* p = &picture.Rgba[(static_cast<std::size_t>(py) * picture.Width + px) * 4];
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<std::uint8_t>(
                        std::lround(glm::mix(static_cast<float>(p[k]), colour[k] * 255, std::min(cover, 1.0f))));
            }
        pen += g->Advance;
    }
}

}  // namespace

MapPicture DrawCityMap(const engine::SceneObject& cityRoot, const CityPlan& plan, const MapFrame& frame) {
    const int size = frame.Pixels * Supersample;
    Layer solid(size), water(size);
    std::vector<engine::MeshRenderer*> renderers;
    cityRoot.GetAllInChildren(renderers, true);
    for (const engine::MeshRenderer* renderer : renderers) {
        // The far stand-ins repeat the structure coarsely; signs stand upright and show nothing.
        const std::string& name = renderer->Owner().Name();
        if (!renderer->Mesh || name == "Far" || name == "Signs") continue;
        FillRenderer(*renderer, frame, solid, water);
    }
    const std::vector<Vec3> lit = Shade(solid, water, frame.MetresPerPixel() / Supersample);
    MapPicture picture;
    picture.Width = picture.Height = frame.Pixels;
    picture.Rgba.assign(static_cast<std::size_t>(frame.Pixels) * frame.Pixels * 4, 255);
    for (int y = 0; y < frame.Pixels; ++y)
        for (int x = 0; x < frame.Pixels; ++x) {
            Vec3 sum(0);
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx)
                    sum += lit[static_cast<std::size_t>(y * Supersample + sy) * size + x * Supersample + sx];
            sum /= static_cast<float>(Supersample * Supersample);
            std::uint8_t* p = &picture.Rgba[(static_cast<std::size_t>(y) * frame.Pixels + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::lround(ToneOut(sum[k]) * 255));
        }
    engine::FontLibrary fonts;
    if (fonts.Load("title", engine::TitleFontPath) && fonts.Load("body", engine::BodyFontPath))
        for (const PlanDistrict& d : plan.Districts)
            Label(picture, fonts, d.Label, frame.ToPicture(d.Area.Centre()), 30);
    return picture;
}

}  // namespace content::city
