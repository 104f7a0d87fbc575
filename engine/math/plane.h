#pragma once
// An infinite plane: the points p with dot(Normal, p) + Distance == 0.

#include <optional>

#include "engine/math/types.h"

namespace engine {

struct Plane {
    Vec3 Normal = VecUp;  ///< Unit length.
    float Distance = 0;   ///< Signed; the plane through point q is Distance = -dot(Normal, q).

    static Plane Through(Vec3 normal, Vec3 point);
    /// Positive on the side the normal points to.
    float SignedDistance(Vec3 point) const;
};

/// How far along the ray from `origin` along unit `direction` it meets the plane. None when the ray
/// runs parallel to the plane or the plane lies behind the origin.
std::optional<float> RayPlane(Vec3 origin, Vec3 direction, const Plane& plane);

}  // namespace engine
