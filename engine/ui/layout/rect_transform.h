#pragma once
// RectTransform: the rectangle of an interface node, placed inside its parent's rectangle.
//
// Units are the canvas's local units (1920x1080 reference pixels on an overlay). Anchors and pivot
// are fractions 0..1 of the parent's rectangle and of this one. The laid-out size is
// parent size × (AnchorMax − AnchorMin) + SizeDelta. The anchored position is the pivot's offset
// from the anchor point; it and the owner's local position always agree: setting one moves the
// other at once, and a local position written straight to the SceneObject is read back here.
// Scale and the counter-clockwise z rotation are the owner's local scale and rotation; hit tests
// follow them. Adding a RectTransform sets SceneObject::KeepsLocalOnReparent.

#include <array>
#include <cstdint>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class SceneObject;

/// An axis-aligned rectangle: X, Y is the bottom-left corner.
struct UiRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.y >= Y && p.x <= X + Width && p.y <= Y + Height; }
};

class RectTransform final : public Component {
public:
    RectTransform();

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Keeps the anchored position: the rectangle turns about its new pivot.
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    /// Sets the laid-out size whatever the anchors (the size delta absorbs the parent's share).
    void SetSize(Vec2 size);
    /// The corners' offsets from their anchors (left-bottom and right-top).
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors, pivot and offsets in one call; the usual way to place a node.
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    /// Counter-clockwise degrees about z. Kept as written, so tweens pass below 0 and beyond 360.
    float ZRotation() const { return zRotation; }
    void SetZRotation(float degrees);
    Vec2 Scale() const;
    void SetScale(Vec2 scale);

    /// The laid-out rectangle in this node's own units, relative to its pivot.
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    /// Bottom-left, top-left, top-right, bottom-right, in world units (screen pixels on an overlay).
    std::array<Vec3, 4> WorldCorners() const;
    /// The pivot in the units of the canvas above, from the canvas's centre (its own pivot).
    Vec2 CanvasPoint() const;
    /// A world point (screen pixel on an overlay) in this node's units; false when the plane is edge-on.
    bool WorldToLocal(Vec2 world, Vec2& local) const;
    bool ContainsWorldPoint(Vec2 world) const;
    /// The canvas this node draws on (the nearest one above, self included), or nullptr.
    Canvas* OwningCanvas() const;
    /// The parent's rectangle, or an empty one at the origin when the parent has none.
    UiRect ParentRect() const;

    /// Re-applies the anchored position after the parent's rectangle changed (layout calls this),
    /// and then below, unless told not to.
    void ApplyAnchoredPosition(bool children = true);
    /// Moves on every change of this rectangle, also through its parent.
    std::uint32_t Version() const { return version; }

private:
    void OnCreate() override;
    Vec2 AnchorReference(const UiRect& parent) const;
    void SyncFromLocal() const;
    void Touch();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100, 100};
    mutable Vec2 anchoredPosition{0};
    mutable Vec2 lastLocal{0};
    mutable UiRect lastParent;
    mutable const SceneObject* lastParentObject = nullptr;
    float zRotation = 0;
    std::uint32_t version = 0;
};

}  // namespace engine
