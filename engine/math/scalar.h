#pragma once
// Scalar maths with the game's conventions. Angles are degrees. Nothing here hides a NaN: a NaN in
// gives a NaN out (except Sign and the comparisons, which say what they do with one).

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

/// The smallest positive float (a denormal; there is no flush-to-zero). Code uses it to mean
/// "non-zero", as in `if (std::fabs(x) > SmallestFloat)`.
inline constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline bool IsNaN(float value) { return std::isnan(value); }

/// Not std::clamp: a lower bound above the upper is allowed. Then the result is `min` when value is
/// below `min`, and `max` otherwise. The type comes from `value`, so Clamp(speed, 0, 1) is a float.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// +1 for zero (also -0) and positive values, -1 for negative ones and NaN.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

/// Equal within a millionth of the larger magnitude (or eight smallest floats near zero).
bool Approximately(float a, float b);

/// t wrapped into [0, length]; length must be positive.
float Repeat(float t, float length);
/// t bounced between 0 and length.
float PingPong(float t, float length);

/// The shortest signed turn from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
/// Lerp along the shortest turn; t is clamped. The result is not wrapped into [0, 360).
float LerpAngle(float a, float b, float t);

/// Steps from current toward target by at most maxDelta, never past it. A negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
/// MoveTowards along the shortest turn; lands exactly on target when within reach.
float MoveTowardsAngle(float current, float target, float maxDelta);

}  // namespace engine
