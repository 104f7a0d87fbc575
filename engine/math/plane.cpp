/*
 * Stores a plane as a unit normal and an offset, so one dot product gives the signed distance that
 * RayPlane divides by the ray's approach rate.
 */
#include "engine/math/plane.h"

#include <cmath>

#include "engine/math/vector.h"

namespace engine {

Plane Plane::Through(Vec3 normal, Vec3 point) {
    const Vec3 unit = Normalize(normal);
    return Plane{unit, -glm::dot(unit, point)};
}

float Plane::SignedDistance(Vec3 point) const { return glm::dot(Normal, point) + Distance; }

std::optional<float> RayPlane(Vec3 origin, Vec3 direction, const Plane& plane) {
    const float along = glm::dot(direction, plane.Normal);
    if (std::fabs(along) < 1e-6f) return std::nullopt;
    const float distance = -plane.SignedDistance(origin) / along;
    // Written as a negation so that a NaN distance is rejected too.
    if (!(distance >= 0)) return std::nullopt;
    return distance;
}

}  // namespace engine
