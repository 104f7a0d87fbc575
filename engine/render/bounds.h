#pragma once
// Axis-aligned boxes in metres, as renderers, cameras and culling use them.

#include <span>

#include "engine/math/types.h"

namespace engine {

struct Bounds {
    Vec3 Center{0};
    Vec3 Extents{0};  ///< Half the size on each axis; never negative.

    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// The box round the points; an empty list gives a zero box at the origin.
    static Bounds FromPoints(std::span<const Vec3> points);
    /// The box round this one after `transform` (rotation grows it).
    Bounds Transformed(const Mat4& transform) const;
    void Encapsulate(const Bounds& other);
    bool Contains(Vec3 point) const;
};

/// The six planes of a view-projection; a box is kept unless it is wholly outside one plane.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Intersects(const Bounds& box) const;

private:
    Vec4 planes[6];
};

}  // namespace engine
