/*
 * Draws the effect shapes pixel by pixel and keeps one texture and one material for each.
 * EffectMaterial takes its picture from EffectTexture, which calls Draw on first use; Draw runs
 * Alpha for each pixel and stores the result in the alpha channel, with a grey level in the
 * colour. The finished objects sit in a shared Cache, so callers that ask for the same shape hold
 * the same object, and a change made through one shows in all.
 */
#include "content/effects/effect_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/core/objects/registered_instance.h"

namespace content::effects {
namespace {

constexpr int Size = 64;
// Must equal the number of EffectShape values, since they index the arrays in Cache.
constexpr int ShapeCount = 7;

// Eases from 0 at edge0 to 1 at edge1: Smooth(0.2, 0.4, 0.3) gives t = 0.5 and returns 0.5. The
// edges must differ, or it divides by zero.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Value noise on a small lattice, wrapped, for the cloud's lumps.
float Lumps(float x, float y) {
    auto hash = [](int i, int j) {
        // Unsigned arithmetic, so the multiplications wrap instead of overflowing; the low 16 bits
        // then become a value from 0 to 1.
        std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(i), fy = y - static_cast<float>(j);
    const float a = hash(i, j), b = hash(i + 1, j), c = hash(i, j + 1), d = hash(i + 1, j + 1);
    const float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

float Alpha(EffectShape shape, float x, float y) {
    // x and y in -1..1 across the picture.
    const float r = std::sqrt(x * x + y * y);
    switch (shape) {
        case EffectShape::Glow:
            // A firm hot middle and a soft edge.
            return std::max(1 - Smooth(0.15f, 0.7f, r), 0.5f * std::pow(std::max(0.0f, 1 - r), 1.5f));
        case EffectShape::Puff: {
            const float angle = std::atan2(y, x);
            // Sampling the noise along a circle makes the edge meet itself where the angle jumps
            // from pi to -pi. The edge lies between 0.64 and 0.92.
            const float edge =
                0.78f + 0.14f * (Lumps(std::cos(angle) * 2.5f + 7, std::sin(angle) * 2.5f + 7) - 0.5f) * 2;
            const float body = 1 - Smooth(edge - 0.25f, edge, r);
            const float shade = 0.75f + 0.25f * Lumps(x * 3 + 11, y * 3 + 3);
            return std::clamp(body * shade, 0.0f, 1.0f);
        }
        case EffectShape::Ring: {
            // Full at radius 0.82, fading to nothing at 0.72 and 0.92.
            const float d = std::abs(r - 0.82f);
            return std::max(0.0f, 1 - d / 0.1f) * (1 - Smooth(0.95f, 1.0f, r));
        }
        case EffectShape::Droplet:
            return 1 - Smooth(0.8f, 0.9f, r);
        case EffectShape::Spark:
            return std::max(1 - Smooth(0.15f, 0.3f, r), 0.35f * std::pow(std::max(0.0f, 1 - r), 2.0f));
        case EffectShape::Beam:
            return std::pow(std::max(0.0f, 1 - std::abs(y)), 2.2f);
        case EffectShape::Star: {
            const float angle = std::atan2(y, x);
            // The cosine peaks every 72 degrees, which gives the five points: reach is 0.95 at
            // angle 0 and 0.35 at 36 degrees, midway between two points.
            const float points = std::pow(std::abs(std::cos(angle * 2.5f)), 6.0f);
            const float reach = 0.35f + 0.6f * points;
            return std::max(1 - Smooth(0.2f, 0.32f, r), 1 - Smooth(reach * 0.7f, reach, r));
        }
    }
    return 0;
}

std::shared_ptr<engine::Texture> Draw(EffectShape shape) {
    std::vector<std::uint8_t> pixels(Size * Size * 4);
    for (int row = 0; row < Size; ++row)
        for (int column = 0; column < Size; ++column) {
            // Samples pixel centres, so column 0 is at -0.984 and column 63 at 0.984, evenly about
            // the middle.
            const float x = (static_cast<float>(column) + 0.5f) / Size * 2 - 1;
            const float y = (static_cast<float>(row) + 0.5f) / Size * 2 - 1;
            const float a = Alpha(shape, x, y);
            // The drop darkens towards its rim, which reads as a round body.
            const float light =
                shape == EffectShape::Droplet ? 1 - 0.35f * Smooth(0.3f, 0.85f, std::sqrt(x * x + y * y)) : 1;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(Size) +
                                       static_cast<std::size_t>(column)) *
                                      4];
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(255 * light));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(a, 0.0f, 1.0f)));
        }
    return std::make_shared<engine::Texture>(Size, Size, std::move(pixels), engine::TextureFilter::Bilinear,
                                             engine::TextureWrap::Clamp);
}

struct Cache {
    std::array<std::shared_ptr<engine::Texture>, ShapeCount> Textures;
    std::array<std::shared_ptr<engine::Material>, ShapeCount> Materials;
};

}  // namespace

std::shared_ptr<engine::Texture> EffectTexture(EffectShape shape) {
    auto& slot = game::core::ProcessInstance<Cache>().Textures[static_cast<std::size_t>(shape)];
    if (!slot) slot = Draw(shape);
    return slot;
}

std::shared_ptr<engine::Material> EffectMaterial(EffectShape shape) {
    auto& slot = game::core::ProcessInstance<Cache>().Materials[static_cast<std::size_t>(shape)];
    // Set up on creation alone; later calls return the material as it stands, with any changes its
    // users have made.
    if (!slot) {
        slot = engine::Material::Create("Line");
        slot->SetMainTexture(EffectTexture(shape));
        slot->DoubleSided = true;
        slot->CastsShadows = false;
    }
    return slot;
}

}  // namespace content::effects
