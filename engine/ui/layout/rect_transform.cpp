/*
 * Keeps a node's anchored position and its owner's local position in step. Position and size
 * setters first take in any position written straight to the owner, then change their fields, and
 * ApplyAnchoredPosition writes the resulting local position and continues into the children. The
 * cached lastLocal, lastParent and lastParentObject tell outside moves and re-parenting from the
 * node's own writes. Rectangles are not stored but computed on demand up the parent chain.
 */
#include "engine/ui/layout/rect_transform.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/ui_changes.h"

namespace engine {
namespace {

// Children keep their anchored positions when this rectangle changes.
void ReapplyChildren(SceneObject& object) {
    // A child without a RectTransform ends the walk on its branch, so nodes below it are not
    // reached.
    for (auto* child : object.Children())
        if (auto* rect = child->Get<RectTransform>()) rect->ApplyAnchoredPosition();
}

}  // namespace

RectTransform::RectTransform() = default;

void RectTransform::OnCreate() {
    Owner().KeepsLocalOnReparent = true;
    lastParentObject = Owner().Parent();
    lastParent = ParentRect();
    Vec3 local = Owner().LocalPosition();
    lastLocal = {local.x, local.y};
    // The anchored position is derived from where the object already is, so adding the component
    // does not move it.
    anchoredPosition = lastLocal - AnchorReference(lastParent);
    Touch();
}

UiRect RectTransform::ParentRect() const {
    auto* parent = Owner().Parent();
    if (!parent) return {};
    auto* rect = parent->Get<RectTransform>();
    return rect ? rect->Rect() : UiRect{};
}

Vec2 RectTransform::AnchorReference(const UiRect& parent) const {
    // Between split anchors the pivot picks the point: anchors 0 and 1 with pivot 0.25, in a
    // parent starting at -100 and 200 wide, give -100 + 50 = -50.
    Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parent.Min() + parent.Size() * anchor;
}

void RectTransform::SyncFromLocal() const {
    Vec3 local = Owner().LocalPosition();
    Vec2 now{local.x, local.y};
    if (Owner().Parent() != lastParentObject) {
        // Re-parented: the anchored values stay, the local position follows the new parent.
        lastParentObject = Owner().Parent();
        lastParent = ParentRect();
        Vec2 want = AnchorReference(lastParent) + anchoredPosition;
        if (now == lastLocal && want != now) Owner().SetLocalPosition({want.x, want.y, local.z});
        lastLocal = want;
        return;
    }
    if (now != lastLocal) {
        // Measured against the parent rectangle last applied, so a parent resize that has not been
        // applied yet does not leak into the anchored position.
        anchoredPosition = now - AnchorReference(lastParent);
        lastLocal = now;
    }
}

void RectTransform::Touch() {
    ++version;
    ui_changes::LayoutChanged();
}

Vec2 RectTransform::AnchoredPosition() const {
    SyncFromLocal();
    return anchoredPosition;
}

void RectTransform::ApplyAnchoredPosition(bool children) {
    SyncFromLocal();
    UiRect parent = ParentRect();
    Vec3 local = Owner().LocalPosition();
    Vec2 want = AnchorReference(parent) + anchoredPosition;
    bool parentResized = parent.Width != lastParent.Width || parent.Height != lastParent.Height;
    if (parentResized && anchorMin != anchorMax) ++version;  // a stretched rectangle changes size
    lastParent = parent;
    if (want != Vec2{local.x, local.y}) {
        Owner().SetLocalPosition({want.x, want.y, local.z});
        // Recorded with the write, or the next sync would take this move for an outside one.
        lastLocal = want;
    }
    if (children) ReapplyChildren(Owner());
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Must come before the assignment: ApplyAnchoredPosition syncs again, and an outside move
    // still pending then would overwrite the new value.
    SyncFromLocal();
    anchoredPosition = value;
    ApplyAnchoredPosition();
    Touch();
}

void RectTransform::SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
void RectTransform::SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncFromLocal();
    anchorMin = min;
    anchorMax = max;
    ApplyAnchoredPosition();
    Touch();
}

void RectTransform::SetPivot(Vec2 value) {
    SyncFromLocal();
    pivot = value;
    ApplyAnchoredPosition();
    Touch();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // An unchanged size neither raises the version nor reports a layout change.
    if (value == sizeDelta) return;
    SyncFromLocal();
    sizeDelta = value;
    ApplyAnchoredPosition();
    Touch();
}

void RectTransform::SetSize(Vec2 size) {
    UiRect parent = ParentRect();
    // Solves the size formula for the delta: 300 wide in a parent of 400 with anchors 0 and 1
    // gives 300 - 400 = -100.
    SetSizeDelta(size - parent.Size() * (anchorMax - anchorMin));
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (Vec2{1} - pivot); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SyncFromLocal();
    sizeDelta = max - min;
    // Reverses OffsetMin: offsets 10 and 110 with pivot 0.5 give a size delta of 100 and a
    // position of 10 + 50 = 60.
    anchoredPosition = min + sizeDelta * pivot;
    ApplyAnchoredPosition();
    Touch();
}

void RectTransform::Place(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 position, Vec2 size) {
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = size;
    // Absorbs a pending outside move before the position is set. The value it derives is replaced
    // on the next line, so it does not matter that the anchors have already changed.
    SyncFromLocal();
    anchoredPosition = position;
    ApplyAnchoredPosition();
    Touch();
}

void RectTransform::SetZRotation(float degrees) {
    zRotation = degrees;
    Owner().SetLocalRotation(glm::angleAxis(glm::radians(degrees), VecForward));
    ui_changes::LookChanged();
}

Vec2 RectTransform::Scale() const {
    Vec3 s = Owner().LocalScale();
    return {s.x, s.y};
}

void RectTransform::SetScale(Vec2 scale) {
    Owner().SetLocalScale({scale.x, scale.y, 1});
    ui_changes::LookChanged();
}

UiRect RectTransform::Rect() const {
    UiRect parent = ParentRect();
    Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    // The pivot is the origin: a 200x100 rectangle with pivot (0.5, 0) has its corner at (-100,
    // 0).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    UiRect r = Rect();
    const Mat4& m = Owner().LocalToWorld();
    auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
    return {at(r.X, r.Y), at(r.X, r.Y + r.Height), at(r.X + r.Width, r.Y + r.Height), at(r.X + r.Width, r.Y)};
}

bool RectTransform::WorldToLocal(Vec2 world, Vec2& local) const {
    // The inverse of the xy part: the node lies in its own z = 0 plane, seen straight on.
    const Mat4& m = Owner().LocalToWorld();
    // The matrix is indexed column first, so m[1][0] is what local y adds to world x.
    float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    Vec2 p = world - Vec2(m[3][0], m[3][1]);
    local = {(d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det};
    return true;
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec2 local;
    // The order matters: local is filled in only when WorldToLocal succeeds.
    return WorldToLocal(world, local) && Rect().Contains(local);
}

Vec2 RectTransform::CanvasPoint() const {
    Canvas* canvas = OwningCanvas();
    // Without a canvas above, the result is the plain world position.
    if (!canvas) return Vec2(Owner().Position());
    return Vec2(canvas->Owner().InverseTransformPoint(Owner().Position()));
}

Canvas* RectTransform::OwningCanvas() const { return Owner().GetInParent<Canvas>(); }

}  // namespace engine
