/*
 * Builds, blends and measures rotations on unit quaternions. The clamped blends limit t and pass
 * it to the unclamped ones, and SlerpUnclamped falls back to LerpUnclamped for close rotations.
 * FromToRotation supplies the shortest turn for LookRotation's degenerate case and for turning
 * vectors. Inputs that leave no direction to work with get an explicit result before any division
 * by their length.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace engine {

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalize(axis);
    if (unit == Vec3(0)) return IdentityQuat();
    return glm::angleAxis(glm::radians(degrees), unit);
}

Quat LerpUnclamped(const Quat& a, const Quat& b, float t) {
    // Negating b keeps its rotation but puts it on a's side, so the blend takes the shorter way.
    const Quat near = glm::dot(a, b) < 0 ? -b : b;
    const Quat mixed(a.w + (near.w - a.w) * t, a.x + (near.x - a.x) * t, a.y + (near.y - a.y) * t,
                     a.z + (near.z - a.z) * t);
    const float length = glm::length(mixed);
    // A NaN length fails this comparison as well and gives the identity.
    return length > SmallestFloat ? mixed / length : IdentityQuat();
}

Quat Lerp(const Quat& a, const Quat& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    float cosine = glm::dot(a, b);
    const Quat near = cosine < 0 ? -b : b;
    cosine = std::fabs(cosine);
    // Close rotations: sin(angle) would vanish, and a lerp is as good.
    if (cosine > 0.9995f) return LerpUnclamped(a, near, t);
    const float angle = std::acos(std::min(cosine, 1.0f));
    const float sine = std::sin(angle);
    // The weights follow the arc: for turns 90° apart, angle is 45°, and at t = 0.5 both weights
    // are 0.383 / 0.707 = 0.541.
    const float wa = std::sin((1 - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return glm::normalize(
        Quat(a.w * wa + near.w * wb, a.x * wa + near.x * wb, a.y * wa + near.y * wb, a.z * wa + near.z * wb));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

// The absolute value makes q and -q compare equal.
bool Approximately(const Quat& a, const Quat& b) { return std::fabs(glm::dot(a, b)) > 1.0f - 1e-6f; }

float Angle(const Quat& a, const Quat& b) {
    const float cosine = std::fabs(glm::dot(a, b));
    if (IsNaN(cosine)) return cosine;
    if (cosine > 1.0f - 1e-6f) return 0;
    // The dot product is the cosine of half the turn, hence the doubling: 0.7071 gives 45°, so the
    // turn is 90°.
    return glm::degrees(2.0f * std::acos(cosine));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalize(from);
    const Vec3 b = Normalize(to);
    if (a == Vec3(0) || b == Vec3(0)) return IdentityQuat();
    const float cosine = glm::dot(a, b);
    // Near -1 both 1 + cosine and the cross product vanish, leaving the half-way formula below
    // nothing to normalise.
    if (cosine < -1.0f + 1e-6f) {
        // Opposite: any perpendicular axis will do; prefer one in the horizontal plane.
        Vec3 axis = glm::cross(VecUp, a);
        // A vertical a has no usable cross product with up, so the right axis stands in.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(VecRight, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    // The half-way quaternion: (1 + cos, a x b) normalised is the turn of the full angle.
    const Vec3 axis = glm::cross(a, b);
    // From +z to +x the cosine is 0 and the cross product is +y, giving (1, 0, 1, 0) normalised:
    // 90° of yaw.
    return glm::normalize(Quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Normalize(forward);
    if (f == Vec3(0)) return IdentityQuat();
    // Left-handed: right = up x forward.
    Vec3 right = glm::cross(up, f);
    const float rightLength = glm::length(right);
    // With forward along up there is no sideways direction to divide out.
    if (rightLength < 1e-6f) return FromToRotation(VecForward, f);
    right /= rightLength;
    // f and right are unit and perpendicular, so this is unit too.
    const Vec3 trueUp = glm::cross(f, right);
    const glm::mat3 basis(right, trueUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test also protects the division below when maxDegrees is negative.
    if (angle == 0 || angle <= maxDegrees) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees, float maxLengthDelta) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const float length = MoveTowards(fromLength, toLength, maxLengthDelta);
    const Vec3 a = Normalize(from);
    const Vec3 b = Normalize(to);
    // Without two directions there is no turn to measure, so the vector moves in a straight line
    // instead.
    if (a == Vec3(0) || b == Vec3(0)) return MoveTowards(from, to, maxLengthDelta);
    const float angle = Angle(a, b);
    if (angle <= maxDegrees) return b * length;
    // Both vectors are unit here; the length was stepped separately and is applied last.
    const Quat turn = FromToRotation(a, b);
    const Quat partial = SlerpUnclamped(IdentityQuat(), turn, maxDegrees / angle);
    return (partial * a) * length;
}

Vec3 RotateAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees) {
    return pivot + AngleAxis(degrees, axis) * (point - pivot);
}

}  // namespace engine
