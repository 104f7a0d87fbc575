/*
 * Culling arithmetic on boxes held as centre and half size. Building from points, transforming and
 * merging all return to that form, so the plane test needs just one centre and one reach for each
 * plane.
 */
#include "engine/render/bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Bounds Bounds::FromPoints(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Vec3 low = points[0], high = points[0];
    for (const Vec3& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return FromMinMax(low, high);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    Vec3 center = Vec3(transform * Vec4(Center, 1));
    Vec3 extents{0};
    // Each column is where one box axis lands, and absolute values add their reach. A unit-extent
    // box turned 45 degrees about y gets x = 0.707 + 0.707 = 1.414.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(transform[axis])) * Extents[axis];
    return {center, extents};
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const {
    Vec3 d = glm::abs(point - Center);
    return d.x <= Extents.x && d.y <= Extents.y && d.z <= Extents.z;
}

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix combined give the clip planes (left, right, bottom, top, near, far).
    Vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = Vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    // The planes stay unnormalised, since Intersects reads only the sign of the sum.
    planes[0] = row[3] + row[0];
    planes[1] = row[3] - row[0];
    planes[2] = row[3] + row[1];
    planes[3] = row[3] - row[1];
    planes[4] = row[3] + row[2];
    planes[5] = row[3] - row[2];
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& plane : planes) {
        Vec3 normal(plane);
        // Half the box's size along the normal, in the plane's own scale.
        float reach = glm::dot(glm::abs(normal), box.Extents);
        if (glm::dot(normal, box.Center) + plane.w + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
