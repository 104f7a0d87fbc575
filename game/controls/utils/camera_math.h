#pragma once
// Angle and direction maths of the camera. Angles are radians; yaw is about the world up, zero
// along +z, growing toward +x.

#include "engine/math/types.h"

namespace game::controls {

class Math {
public:
    /// rotX = atan2(x, z) (yaw), rotZ = atan2(y, |xz|) (pitch).
    static void ToSpherical(engine::Vec3 dir, float& rotX, float& rotZ);
    /// The unit direction of a yaw and a pitch; the inverse of ToSpherical for unit vectors.
    static void ToCartesian(float rotX, float rotZ, engine::Vec3& dir);
    /// The direction flattened on the ground and normalised; zero stays zero.
    static engine::Vec3 VectorXZ(engine::Vec3 v);
    /// Removes the roll: looks along its own forward with the world up as up.
    static void CorrectRotationUp(engine::Quat& rotation);
};

}  // namespace game::controls
