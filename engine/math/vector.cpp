/*
 * Vector helpers on top of glm that keep degenerate input from dividing by zero: very short
 * vectors, equal points and zero axes get a fixed answer. Most tests compare squared lengths, so
 * the square root is taken just where a direction is needed. The signed and plane forms build on
 * Angle and Project and inherit their handling of zero vectors.
 */
#include "engine/math/vector.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

Vec2 Normalize(Vec2 v) {
    const float length = glm::length(v);
    return length <= MinDirectionLength ? Vec2(0) : v / length;  // a NaN goes through
}

Vec3 Normalize(Vec3 v) {
    const float length = glm::length(v);
    return length <= MinDirectionLength ? Vec3(0) : v / length;  // a NaN goes through
}

bool Approximately(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return glm::dot(d, d) < MinDirectionLength * MinDirectionLength;
}

bool Approximately(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < MinDirectionLength * MinDirectionLength;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

namespace {
template <class V>
V MoveTowardsAny(V current, V target, float maxDistance) {
    const V diff = target - current;
    const float squared = glm::dot(diff, diff);
    // Equal points leave here, before the division below. A negative maxDistance skips the second
    // test, since its square would look like a valid reach, and steps away from the target. From
    // (0, 0, 0) to (3, 4, 0) with 2: 25 > 4, so the step is (3, 4, 0) / 5 * 2 = (1.2, 1.6, 0).
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return target;
    return current + diff / std::sqrt(squared) * maxDistance;
}
}  // namespace

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) { return MoveTowardsAny(current, target, maxDistance); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) { return MoveTowardsAny(current, target, maxDistance); }

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float squared = glm::dot(v, v);
    // A zero vector leaves here too, so the division never sees a zero length.
    if (squared <= maxLength * maxLength) return v;
    return v / std::sqrt(squared) * maxLength;
}

Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2.0f * glm::dot(v, normal) * normal; }

Vec3 Project(Vec3 v, Vec3 onto) {
    const float squared = glm::dot(onto, onto);
    if (squared < SmallestFloat) return Vec3(0);
    return onto * (glm::dot(v, onto) / squared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN; hence
    // the clamp.
    return glm::degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    // Parallel and opposite vectors have a zero cross product, so 0 and 180 come back positive.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace engine
