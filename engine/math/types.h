#pragma once
// The game-facing vector types: 32-bit floats over GLM. Axes are left-handed: x right, y up,
// z forward. Yaw turns +z toward +x, positive pitch looks down, positive roll lifts the right side.
// Euler angles are degrees, applied z, then x, then y.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 VecRight{1, 0, 0};
inline constexpr Vec3 VecUp{0, 1, 0};
inline constexpr Vec3 VecForward{0, 0, 1};

inline Quat IdentityQuat() { return Quat(1, 0, 0, 0); }

/// The rotation of Euler angles in degrees: z first, then x, then y.
Quat Euler(Vec3 degrees);
/// Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& rotation);

}  // namespace engine
