/*
 * Turns quads and fans in a graphic's local space into the vertices, indices and segments of a
 * UiMesh, and gives sprites their places in a shared atlas. Shapes are faded by the group alpha,
 * dropped when invisible, then transformed point by point through Emit. Matrix, Clip and Alpha are
 * read at the moment of the call, so they must be set before it. Indices count towards the last
 * segment, and that count is what the renderer later draws.
 */
#include "engine/ui/draw/ui_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/draw/graphic.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"

namespace engine {

AtlasSlot SpriteAtlas::SlotOf(const std::shared_ptr<const Sprite>& sprite) {
    auto it = slots.find(sprite.get());
    // An entry whose sprite has died locks to null, so it counts as a miss and is overwritten
    // below.
    if (it != slots.end() && it->second.Holder.lock() == sprite) return it->second.Slot;
    if (slots.size() > 4096) std::erase_if(slots, [](const auto& entry) { return entry.second.Holder.expired(); });
    AtlasSlot slot;
    bool fits = sprite->Width > 0 && sprite->Height > 0 &&
                sprite->Rgba.size() >= static_cast<std::size_t>(sprite->Width) * sprite->Height * 4;
    bool reserved = fits && atlas.Reserve(sprite->Width, sprite->Height, slot);
    if (fits && !reserved &&
        std::any_of(slots.begin(), slots.end(), [](const auto& entry) { return entry.second.Holder.expired(); })) {
        // Full, partly of sprites nobody holds: start again; every canvas packs its sprites anew.
        Forget();
        log::Info("the sprite atlas started again to make room for {}", sprite->Name);
        reserved = atlas.Reserve(sprite->Width, sprite->Height, slot);
    }
    if (fits && !reserved) {
        if (!warned) log::Warn("the sprite atlas is full; {} and later sprites show plain", sprite->Name);
        warned = true;
        fits = false;
    }
    if (fits)
        atlas.Write(slot, sprite->Rgba.data(), 4);
    else
        slot = {0, 0, 1, 1};
    // A sprite that did not fit is recorded too, so later lookups return the plain slot without
    // trying to reserve again.
    slots[sprite.get()] = {sprite, slot};
    return slot;
}

void SpriteAtlas::Forget() {
    slots.clear();
    atlas.Clear();
}

void MeshContext::UseShade(Graphic* graphic, Vec4 box) {
    shaded = graphic;
    shadedBox = box;
}

void MeshContext::UseTexture(unsigned outsideTexture) {
    auto& segments = Mesh->Segments;
    if (!segments.empty() && segments.back().OutsideTexture == outsideTexture && segments.back().Shaded.Get() == shaded)
        return;
    // A last segment without indices is retargeted, so switching texture twice with no drawing
    // between leaves no empty segment behind.
    if (segments.empty() || segments.back().IndexCount > 0)
        segments.push_back({static_cast<std::uint32_t>(Mesh->Indices.size()), 0, 0});
    auto& segment = segments.back();
    segment.OutsideTexture = outsideTexture;
    segment.Shaded = Ref<Graphic>(shaded);
    segment.Box = shadedBox;
}

Vec2 MeshContext::SnapOffset(const Vec2 (&corners)[4]) const {
    if (!PixelSnap) return Vec2(0);
    Vec4 p = Matrix * Vec4(corners[0], 0, 1);
    // The first corner decides for the whole quad: at x = 10.3 all four corners move by -0.3,
    // which keeps the glyph's size.
    return {std::round(p.x) - p.x, std::round(p.y) - p.y};
}

void MeshContext::Emit(Vec2 local, Vec2 uvPixels, std::uint32_t color, UiPage page, Vec2 snap) {
    Vec4 p = Matrix * Vec4(local, 0, 1);
    float inv = 1.0f / static_cast<float>(AtlasSize);
    bool outside = page == UiPage::Outside || page == UiPage::OutsideRound;
    // Atlas coordinates come in pixels (512 on a 2048 page becomes 0.25); those of outside
    // textures must already run 0 to 1.
    Vec2 uv = outside ? uvPixels : uvPixels * inv;
    Mesh->Vertices.push_back(
        {p.x + snap.x, p.y + snap.y, p.z, uv.x, uv.y, color, static_cast<float>(page), Clip.x, Clip.y, Clip.z, Clip.w});
}

void MeshContext::Quad(const Vec2 (&corners)[4], const Vec2 (&uvPixels)[4], Vec4 color, UiPage page) {
    color.w *= Alpha;
    if (color.w <= 0) return;
    bool outside = page == UiPage::Outside || page == UiPage::OutsideRound;
    // An outside quad joins whichever segment is last, so the caller must have called UseTexture
    // with its texture first.
    if (!outside) UseTexture(0);
    std::uint32_t packed = PackColor(color);
    auto base = static_cast<std::uint32_t>(Mesh->Vertices.size());
    Vec2 snap = page == UiPage::GlyphFill || page == UiPage::GlyphOutline ? SnapOffset(corners) : Vec2(0);
    for (int i = 0; i < 4; ++i) Emit(corners[i], uvPixels[i], packed, page, snap);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) Mesh->Indices.push_back(base + i);
    Mesh->Segments.back().IndexCount += 6;
}

void MeshContext::Fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvPixels, Vec4 color, UiPage page) {
    color.w *= Alpha;
    if (color.w <= 0 || points.size() < 3) return;
    UseTexture(0);
    std::uint32_t packed = PackColor(color);
    auto base = static_cast<std::uint32_t>(Mesh->Vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) Emit(points[i], uvPixels[i], packed, page, Vec2(0));
    // n points give n - 2 triangles: five points make (0,1,2), (0,2,3) and (0,3,4). uvPixels needs
    // an entry for each point.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        Mesh->Indices.push_back(base);
        Mesh->Indices.push_back(base + i);
        Mesh->Indices.push_back(base + i + 1);
        Mesh->Segments.back().IndexCount += 3;
    }
}

}  // namespace engine
