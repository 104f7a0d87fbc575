#pragma once
// Rotations as unit quaternions: building, blending, measuring. Angles are degrees; axes follow
// types.h (left-handed, yaw turns +z toward +x). A quaternion and its negation are the same
// rotation and are treated so.

#include "engine/math/types.h"

namespace engine {

/// `degrees` about `axis` (any length); a zero axis gives the identity.
Quat AngleAxis(float degrees, Vec3 axis);

/// Normalised lerp along the shorter way; t is clamped to [0, 1].
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat LerpUnclamped(const Quat& a, const Quat& b, float t);
/// Constant-speed interpolation along the shorter way; t is clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);

/// The same rotation within about a tenth of a degree (|dot| above 1 - 1e-6).
bool Approximately(const Quat& a, const Quat& b);

/// The angle in [0, 180] of the turn from a to b. Below about 0.16° it reads exactly 0: a 32-bit
/// acos cannot tell such rotations apart, so code that waits for "angle < 0.001" ends there.
float Angle(const Quat& a, const Quat& b);

/// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
/// `forward` need not be unit. A zero forward gives the identity; a forward along `up` (straight
/// down, say) is finite: the shortest turn from +z.
Quat LookRotation(Vec3 forward, Vec3 up = VecUp);

/// The shortest rotation taking direction `from` to direction `to`. Opposite directions turn
/// 180° about an axis perpendicular to `from`; a zero direction gives the identity.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Turns `from` toward `to` by at most maxDegrees, never past it; within reach it gives `to` itself.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Turns direction `from` toward `to` by at most maxDegrees; the length moves toward the target's
/// length by at most maxLengthDelta.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees, float maxLengthDelta);

/// `point` turned `degrees` about the line through `pivot` along `axis`. An object turned this way
/// also takes AngleAxis(degrees, axis) * its rotation.
Vec3 RotateAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees);

/// The directions a rotation turns the axes to.
inline Vec3 Forward(const Quat& q) { return q * VecForward; }
inline Vec3 Up(const Quat& q) { return q * VecUp; }
inline Vec3 Right(const Quat& q) { return q * VecRight; }

}  // namespace engine
