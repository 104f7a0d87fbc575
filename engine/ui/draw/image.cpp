/*
 * Turns an image's settings into quads or a fan for the canvas mesh. Populate picks the source
 * first (outside texture, sprite slot or white texel), then fits the aspect, then hands the
 * rectangle and slot to one of four shape methods. They all tint with the colour times the fade
 * factor. The setters store a value and call LookChanged, without which the old mesh would stay.
 */
#include "engine/ui/draw/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

// Corners and texture coordinates run in the same order, from min round by the top left. Empty
// rectangles are dropped here, so callers need not test for a collapsed slice or a fill of 0.
void RectQuad(MeshContext& context, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Vec4 color, UiPage page) {
    if (max.x <= min.x || max.y <= min.y) return;
    Vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    Vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    context.Quad(corners, uvs, color, page);
}

// Texel centres of a slot, so that bilinear filtering never bleeds a neighbour in.
void SlotUv(const AtlasSlot& slot, Vec2& uvMin, Vec2& uvMax) {
    if (slot.Width <= 1 && slot.Height <= 1) {
        uvMin = uvMax = {slot.X + 0.5f, slot.Y + 0.5f};
        return;
    }
    uvMin = {slot.X + 0.5f, slot.Y + 0.5f};
    uvMax = {slot.X + slot.Width - 0.5f, slot.Y + slot.Height - 0.5f};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    // Compares pointers, not pixels: setting the same sprite again makes no new mesh.
    if (value == sprite) return;
    sprite = std::move(value);
    LookChanged();
}
void Image::SetType(ImageType value) {
    type = value;
    LookChanged();
}
void Image::SetPreserveAspect(bool value) {
    preserveAspect = value;
    LookChanged();
}
void Image::SetFill(FillMethod method, bool fromEnd) {
    fill = method;
    fillFromEnd = fromEnd;
    LookChanged();
}
void Image::SetFillAmount(float amount) {
    // NaN would pass through clamp and spoil the mesh, so anything not finite becomes 0, infinity
    // included.
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount == fillAmount) return;
    fillAmount = amount;
    LookChanged();
}
void Image::ShowTexture(unsigned texture, bool round) {
    outsideTexture = texture;
    outsideRound = round;
    LookChanged();
}

void Image::Populate(MeshContext& context) {
    UiRect rect = Rect().Rect();
    // An outside texture wins over everything else: sprite, type, fill and aspect are ignored
    // while it is set.
    if (outsideTexture) {
        context.UseTexture(outsideTexture);
        RectQuad(context, rect.Min(), rect.Max(), {0, 0}, {1, 1}, Color() * Vec4(1, 1, 1, FadeAlpha()),
                 outsideRound ? UiPage::OutsideRound : UiPage::Outside);
        return;
    }
    // Without a sprite the slot is the atlas's white texel, so the same shape methods draw a plain
    // colour.
    AtlasSlot slot{0, 0, 1, 1};
    if (sprite) slot = context.Sprites->SlotOf(sprite);
    if (preserveAspect && sprite && type != ImageType::Sliced) {
        float aspect = sprite->Aspect();
        Vec2 size = rect.Size();
        // A square sprite in a 200 by 100 rectangle compares 2 with 1, so the height decides and
        // the fit is 100 by 100, centred.
        Vec2 fit = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        Vec2 min = rect.Center() - fit * 0.5f;
        rect = {min.x, min.y, fit.x, fit.y};
    }
    // A sliced image whose sprite has no border falls through to Simple.
    if (type == ImageType::Sliced && sprite && sprite->Border != Vec4(0))
        Sliced(context, rect, slot);
    else if (type == ImageType::Filled && fill == FillMethod::Horizontal)
        Horizontal(context, rect, slot);
    else if (type == ImageType::Filled)
        Radial(context, rect, slot);
    else
        Simple(context, rect, slot);
}

void Image::Simple(MeshContext& context, const UiRect& rect, const AtlasSlot& slot) {
    Vec2 uvMin, uvMax;
    SlotUv(slot, uvMin, uvMax);
    RectQuad(context, rect.Min(), rect.Max(), uvMin, uvMax, Color() * Vec4(1, 1, 1, FadeAlpha()), UiPage::Sprite);
}

void Image::Sliced(MeshContext& context, const UiRect& rect, const AtlasSlot& slot) {
    // Border in sprite pixels (left, bottom, right, top) to canvas units, shrunk when the
    // rectangle is smaller than both borders.
    Vec4 b = sprite->Border / sprite->PixelsPerUnit;
    // Borders of 4.5 units on both sides of a rectangle 6 wide give 6 / 9, so each shrinks to 3
    // and they meet in the middle. The floor avoids dividing by zero when an axis has no border.
    float sx = std::min(1.0f, rect.Width / std::max(1e-4f, b.x + b.z));
    float sy = std::min(1.0f, rect.Height / std::max(1e-4f, b.y + b.w));
    float xs[4] = {rect.X, rect.X + b.x * sx, rect.X + rect.Width - b.z * sx, rect.X + rect.Width};
    float ys[4] = {rect.Y, rect.Y + b.y * sy, rect.Y + rect.Height - b.w * sy, rect.Y + rect.Height};
    float us[4] = {slot.X + 0.0f, slot.X + sprite->Border.x, slot.X + slot.Width - sprite->Border.z,
                   slot.X + slot.Width + 0.0f};
    float vs[4] = {slot.Y + 0.0f, slot.Y + sprite->Border.y, slot.Y + slot.Height - sprite->Border.w,
                   slot.Y + slot.Height + 0.0f};
    // Only the outer edges move in by half a texel, to keep filtering off the neighbouring slots.
    us[0] += 0.5f, us[3] -= 0.5f, vs[0] += 0.5f, vs[3] -= 0.5f;
    Vec4 color = Color() * Vec4(1, 1, 1, FadeAlpha());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            RectQuad(context, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color,
                     UiPage::Sprite);
}

void Image::Horizontal(MeshContext& context, const UiRect& rect, const AtlasSlot& slot) {
    Vec2 uvMin, uvMax;
    SlotUv(slot, uvMin, uvMax);
    Vec2 min = rect.Min(), max = rect.Max();
    // Rectangle and texture are cut by the same share, so the picture is uncovered rather than
    // squeezed: at 0.25, a bar 200 wide draws 50 units and a quarter of the texture.
    if (fillFromEnd) {
        min.x = max.x - rect.Width * fillAmount;
        uvMin.x = uvMax.x - (uvMax.x - uvMin.x) * fillAmount;
    } else {
        max.x = min.x + rect.Width * fillAmount;
        uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fillAmount;
    }
    RectQuad(context, min, max, uvMin, uvMax, Color() * Vec4(1, 1, 1, FadeAlpha()), UiPage::Sprite);
}

void Image::Radial(MeshContext& context, const UiRect& rect, const AtlasSlot& slot) {
    // The step count below is at least 2, so an empty fill has to leave here.
    if (fillAmount <= 0) return;
    Vec2 uvMin, uvMax;
    SlotUv(slot, uvMin, uvMax);
    auto uvAt = [&](Vec2 p) { return uvMin + (uvMax - uvMin) * (p - rect.Min()) / rect.Size(); };
    Vec2 centre = rect.Center();
    Vec2 half = rect.Size() * 0.5f;
    std::vector<Vec2> points{centre}, uvs{uvAt(centre)};
    // Walk the rim clockwise from the top in small steps; each step is a ray to the box edge.
    int steps = std::max(2, static_cast<int>(std::ceil(64 * fillAmount)));
    for (int i = 0; i <= steps; ++i) {
        float angle = 2.0f * 3.14159265f * fillAmount * static_cast<float>(i) / static_cast<float>(steps);
        // Sine for x and cosine for y put angle 0 at the top and turn clockwise as it grows.
        Vec2 dir{std::sin(angle), std::cos(angle)};
        // The nearer edge along the ray wins. Straight up in a 100 by 50 box, the side edges count
        // as 1e9 away and the top as 25, so t is 25.
        float t = std::min(std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f,
                           std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f);
        Vec2 p = centre + dir * t;
        points.push_back(p);
        uvs.push_back(uvAt(p));
    }
    context.Fan(points, uvs, Color() * Vec4(1, 1, 1, FadeAlpha()), UiPage::Sprite);
}

}  // namespace engine
