#pragma once
// Vector maths. Lengths are metres, angles degrees. Vectors shorter than 1e-5 count as zero where a
// direction is needed.

#include "engine/math/types.h"

namespace engine {

/// Below this length a vector has no direction.
inline constexpr float MinDirectionLength = 1e-5f;

/// The unit vector along v, or zero when v is (nearly) zero. A NaN component gives NaNs, not zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);

/// Equal when they are less than 1e-5 apart.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

/// t is clamped to [0, 1].
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);

/// Steps toward target by at most maxDistance, never past it.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// v shortened to at most maxLength.
Vec3 ClampLength(Vec3 v, float maxLength);

/// v mirrored off a surface with unit normal `normal`.
Vec3 Reflect(Vec3 v, Vec3 normal);
/// v along `onto` (any length; zero gives zero).
Vec3 Project(Vec3 v, Vec3 onto);
/// v with its part along `planeNormal` (any length; zero leaves v) removed.
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);

/// The unsigned angle between two directions in [0, 180]; 0 when either is (nearly) zero.
float Angle(Vec3 from, Vec3 to);
/// Angle, signed by which way it turns about `axis` (positive: clockwise seen from above for up).
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace engine
