/*
 * Wraps, compares and steps floats. Repeat underlies the angle functions: DeltaAngle uses it to
 * find the shorter signed turn, which LerpAngle and MoveTowardsAngle then add to the unwrapped
 * starting angle.
 */
#include "engine/math/scalar.h"

#include <algorithm>

namespace engine {

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0;
    return Clamp01((value - a) / (b - a));
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The absolute floor lets two zeros pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * scale, SmallestFloat * 8);
}

// Repeat(-30, 360) floors to -1 turn and gives 330; the clamp catches rounding past either end.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    const float bounced = Repeat(t, length * 2);
    // PingPong(7, 5) wraps to 7 in [0, 10], then gives 5 - 2 = 3.
    return length - std::fabs(bounced - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace engine
