/*
 * Converts between directions and yaw and pitch angles, and levels directions and rotations
 * against the world up.
 */
#include "game/controls/utils/camera_math.h"

#include <cmath>

#include "engine/math/rotation.h"

namespace game::controls {

void Math::ToSpherical(engine::Vec3 dir, float& rotX, float& rotZ) {
    // The direction (1, 0, 0) gives a yaw of π/2 and a pitch of 0; the pitch stays within ±π/2
    // because the root is never negative.
    rotX = std::atan2(dir.x, dir.z);
    rotZ = std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
}

void Math::ToCartesian(float rotX, float rotZ, engine::Vec3& dir) {
    dir = engine::Vec3(std::cos(rotZ) * std::sin(rotX), std::sin(rotZ), std::cos(rotZ) * std::cos(rotX));
}

engine::Vec3 Math::VectorXZ(engine::Vec3 v) {
    engine::Vec3 flat(v.x, 0, v.z);
    const float length = glm::length(flat);
    // A vertical direction has no ground part, and dividing by its zero length would give NaN.
    return length > 0 ? flat / length : flat;
}

void Math::CorrectRotationUp(engine::Quat& rotation) {
    const engine::Vec3 forward = rotation * engine::VecForward;
    rotation = engine::LookRotation(forward, engine::VecUp);
}

}  // namespace game::controls
