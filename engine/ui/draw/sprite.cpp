/*
 * Makes sprites from given pixels or by drawing rounded boxes and discs, and keeps them by name.
 * Both drawn shapes work alike: each pixel's signed distance to the outline gives a coverage for
 * the whole shape and one for the fill inside the edge, and Put blends the two colours by them.
 * They are drawn at two pixels per canvas unit, and all sprites are built through FromPixels.
 */
#include "engine/ui/draw/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/ui_color.h"

namespace engine {
namespace {

// Coverage of a pixel by a shape given as a signed distance (negative inside), one pixel of blur.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

void Put(std::vector<std::uint8_t>& rgba, int index, Vec4 fill, Vec4 edge, float inner, float outer) {
    // inner: coverage of the fill area; outer: coverage of the whole shape.
    float a = edge.w * (outer - inner) + fill.w * inner;
    // Dividing by the alpha keeps the colour at full strength on soft rims: a pixel half covered
    // by an opaque edge gets alpha 0.5 and the plain edge colour. Zero alpha would divide by zero,
    // so it gives black.
    Vec3 rgb = a > 0 ? Vec3(edge) * edge.w * (outer - inner) / a + Vec3(fill) * fill.w * inner / a : Vec3(0);
    std::uint32_t packed = PackColor({rgb, a});
    for (int k = 0; k < 4; ++k) rgba[index * 4 + k] = static_cast<std::uint8_t>(packed >> (8 * k));
}

}  // namespace

// Sizes are not checked against the buffer: the caller passes width * height * 4 bytes, bottom row
// first.
std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                                           Vec4 border, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    sprite->Width = width;
    sprite->Height = height;
    sprite->Rgba = std::move(rgba);
    sprite->Border = border;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::RoundedBox(std::string name, Vec4 fill, Vec4 edge, float radius, float edgeWidth) {
    constexpr float density = 2;
    float r = std::max(1.0f, radius * density);
    float e = edgeWidth * density;
    // A radius of 8 gives r = 16 and a side of 36. The border is then 17, which leaves two middle
    // pixels to stretch.
    int side = static_cast<int>(std::ceil(r)) * 2 + 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side) * 4);
    float half = side * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Distance to a rounded square that fills the picture.
            Vec2 p{x + 0.5f - half, y + 0.5f - half};
            Vec2 q = glm::abs(p) - Vec2(half - r);
            float d = glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            float outer = Coverage(d);
            // Moving the outline in by e separates fill from edge. With no edge width both
            // coverages are equal, and the edge colour gets no weight.
            float inner = e > 0 ? Coverage(d + e) : outer;
            Put(rgba, y * side + x, fill, edge, inner, outer);
        }
    float border = std::ceil(r) + 1;
    return FromPixels(std::move(name), side, side, std::move(rgba), Vec4(border), density);
}

std::shared_ptr<Sprite> Sprite::Disc(std::string name, Vec4 fill, Vec4 edge, float diameter, float edgeWidth) {
    constexpr float density = 2;
    // The two extra pixels leave a margin of one on each side for the blurred rim.
    int side = std::max(4, static_cast<int>(std::ceil(diameter * density)) + 2);
    float radius = diameter * density * 0.5f;
    float e = edgeWidth * density;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side) * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float d = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(side * 0.5f)) - radius;
            float outer = Coverage(d);
            float inner = e > 0 ? Coverage(d + e) : outer;
            Put(rgba, y * side + x, fill, edge, inner, outer);
        }
    return FromPixels(std::move(name), side, side, std::move(rgba), Vec4(0), density);
}

void SpriteLibrary::Add(std::shared_ptr<const Sprite> sprite) {
    // A sprite with a name already in use replaces the earlier one; null is ignored.
    if (sprite) sprites[sprite->Name] = std::move(sprite);
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

}  // namespace engine
