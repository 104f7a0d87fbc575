/*
 * Checks the vector, plane and quaternion helpers, with most of the weight on inputs where the
 * plain formula breaks down: zero vectors, parallel or opposite directions, and quaternions of
 * opposite sign. Such input must give a defined result, often the identity or the input unchanged,
 * and never NaN. Rotations are compared by their effect on vectors or with Approximately, because
 * q and -q are the same rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/plane.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"

using namespace engine;

namespace {
// Compares by distance, so the tolerance bounds the error of the whole vector and not of each
// component.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}
bool Finite(const Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
}  // namespace

TEST(MathVector, NormaliseProjectReflect) {
    EXPECT_EQ(Normalize(Vec3(0)), Vec3(0));
    // Vectors this short count as zero; scaling them up would only magnify rounding noise.
    EXPECT_EQ(Normalize(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(Normalize(Vec2(0)), Vec2(0));
    ExpectNear(Normalize(Vec3(3, 4, 0)), Vec3(0.6f, 0.8f, 0));
    ExpectNear(Reflect(Vec3(1, -1, 0), VecUp), Vec3(1, 1, 0));
    // The normal has length 5, so the result is right only if that length is divided out.
    ExpectNear(ProjectOnPlane(Vec3(1, 2, 3), VecUp * 5.0f), Vec3(1, 0, 3));
    EXPECT_EQ(ProjectOnPlane(Vec3(1, 2, 3), Vec3(0)), Vec3(1, 2, 3));
    ExpectNear(Project(Vec3(1, 2, 3), Vec3(0, 0, 2)), Vec3(0, 0, 3));
    ExpectNear(ClampLength(Vec3(0, 0, 10), 2), Vec3(0, 0, 2));
}

TEST(MathVector, AngleBetweenDirections) {
    EXPECT_FLOAT_EQ(Angle(VecForward, VecRight), 90);
    EXPECT_FLOAT_EQ(Angle(VecForward, -VecForward), 180);
    EXPECT_EQ(Angle(Vec3(0), VecForward), 0);
    // Rounding can push the cosine just above 1, where acos returns NaN.
    EXPECT_EQ(Angle(Vec3(1, 2, 3), Vec3(1, 2, 3) * 1.0000001f), 0) << "nearly equal reads 0, not NaN";
    // The sign follows the turn about the third argument: forward to right is positive around up,
    // and the reverse is negative.
    EXPECT_FLOAT_EQ(SignedAngle(VecForward, VecRight, VecUp), 90);
    EXPECT_FLOAT_EQ(SignedAngle(VecRight, VecForward, VecUp), -90);
}

TEST(MathVector, RayAgainstPlane) {
    const Plane ground{VecUp, 0};
    // A plane holds the points where dot(normal, p) + distance is 0, hence -2 for a height of 2.
    const Plane shelf{VecUp, -2};  // y = 2
    EXPECT_FLOAT_EQ(*RayPlane(Vec3(0, 5, 0), -VecUp, ground), 5);
    // The ray meets this plane from behind its normal, which still counts as a hit.
    EXPECT_FLOAT_EQ(*RayPlane(Vec3(0), VecUp, shelf), 2);
    EXPECT_FLOAT_EQ(*RayPlane(Vec3(0, 5, 0), -VecUp, shelf), 3) << "from above the plane";
    EXPECT_FALSE(RayPlane(Vec3(0, 5, 0), VecRight, ground)) << "parallel";
    EXPECT_FALSE(RayPlane(Vec3(0, 5, 0), VecUp, ground)) << "behind";
    // The normal is scaled to (0, 0, -1), and passing through z = 4 makes the distance term 4.
    const Plane wall = Plane::Through(Vec3(0, 0, -3), Vec3(0, 0, 4));
    EXPECT_FLOAT_EQ(*RayPlane(Vec3(0), VecForward, wall), 4);
    EXPECT_FLOAT_EQ(wall.SignedDistance(Vec3(0)), 4) << "the normal faces -z, toward the origin";
}

TEST(MathRotation, LookRotation) {
    struct Case {
        const char* name;
        Vec3 forward, up, expectedUp;
    };
    // The up hint is made perpendicular to forward: for the tilted row, (0, 1, 0) less its part
    // along (0, 1, 1) leaves (0, 0.5, -0.5). Looking straight up or down leaves nothing of the
    // hint, and the result must then match a plain pitch of -90 or 90.
    const Case cases[] = {
        {"unnormalised forward", {0, 0, 5}, VecUp, VecUp},
        {"right", {1, 0, 0}, VecUp, VecUp},
        {"tilted", {0, 1, 1}, VecUp, Normalize(Vec3(0, 1, -1))},
        {"rolled by the up hint", {0, 0, 1}, VecRight, VecRight},
        {"straight down", {0, -1, 0}, VecUp, VecForward},
        {"straight up", {0, 3, 0}, VecUp, -VecForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quat q = LookRotation(c.forward, c.up);
        ASSERT_TRUE(Finite(q));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        ExpectNear(Forward(q), Normalize(c.forward));
        ExpectNear(Up(q), c.expectedUp);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), IdentityQuat());
    EXPECT_TRUE(Approximately(LookRotation(-VecUp), Euler({90, 0, 0})));
    EXPECT_TRUE(Approximately(LookRotation(VecRight), Euler({0, 90, 0})));
}

TEST(MathRotation, FromToRotationAlsoForOppositeDirections) {
    // For opposite directions the cross product is zero and gives no axis, so one has to be
    // chosen. Any perpendicular axis will do, which is why only the turned vector is checked.
    const Vec3 pairs[][2] = {
        {VecForward, VecRight},         {VecForward, -VecForward}, {VecUp, -VecUp}, {Vec3(1, 2, 3), Vec3(-1, -2, -3)},
        {Vec3(0, 0, 2), Vec3(0, 3, 3)}, {VecRight, VecRight}};
    for (const auto& pair : pairs) {
        const Quat q = FromToRotation(pair[0], pair[1]);
        ASSERT_TRUE(Finite(q));
        ExpectNear(q * Normalize(pair[0]), Normalize(pair[1]));
    }
    EXPECT_EQ(FromToRotation(Vec3(0), VecUp), IdentityQuat());
}

TEST(MathRotation, AngleBetweenRotations) {
    EXPECT_NEAR(Angle(IdentityQuat(), Euler({0, 90, 0})), 90, 1e-3f);
    // Measured across zero: 20 degrees, not 340.
    EXPECT_NEAR(Angle(Euler({0, 10, 0}), Euler({0, 350, 0})), 20, 1e-3f);
    EXPECT_EQ(Angle(Euler({10, 20, 30}), Euler({10, 20, 30})), 0);
    EXPECT_EQ(Angle(IdentityQuat(), Euler({0, 0.05f, 0})), 0) << "below what a 32-bit acos resolves";
    EXPECT_EQ(Angle(Euler({0, 90, 0}), -Euler({0, 90, 0})), 0) << "q and -q are one rotation";
    EXPECT_TRUE(Approximately(Euler({0, 90, 0}), -Euler({0, 90, 0})));
    EXPECT_FALSE(Approximately(Euler({0, 90, 0}), Euler({0, 91, 0})));
}

TEST(MathRotation, BlendsClampAndTakeTheShortWay) {
    const Quat yaw90 = Euler({0, 90, 0});
    EXPECT_TRUE(Approximately(Slerp(IdentityQuat(), yaw90, 2), yaw90));
    EXPECT_TRUE(Approximately(Slerp(IdentityQuat(), yaw90, 0.5f), Euler({0, 45, 0})));
    EXPECT_TRUE(Approximately(SlerpUnclamped(IdentityQuat(), yaw90, 2), Euler({0, 180, 0})));
    EXPECT_TRUE(Approximately(Lerp(IdentityQuat(), yaw90, -1), IdentityQuat()));
    // The negated target has a negative dot product with the start, so its sign must be flipped
    // before blending, or the blend would go the long way round.
    const Quat half = Lerp(IdentityQuat(), -yaw90, 0.5f);
    EXPECT_NEAR(glm::length(half), 1, 1e-6f) << "normalised";
    EXPECT_TRUE(Approximately(half, Euler({0, 45, 0}))) << "the negated target is the same rotation";
    // Halfway from 10 to 350 is 0 by the short way; blending the angles themselves would give 180.
    EXPECT_TRUE(Approximately(Slerp(Euler({0, 10, 0}), Euler({0, 350, 0}), 0.5f), IdentityQuat()));
}

TEST(MathRotation, RotateTowardsAndAround) {
    const Quat target = Euler({0, 90, 0});
    EXPECT_NEAR(Angle(IdentityQuat(), RotateTowards(IdentityQuat(), target, 30)), 30, 0.05f);
    // A step larger than the 90 degrees left must return the target itself, with no overshoot, so
    // exact equality is expected.
    EXPECT_EQ(RotateTowards(IdentityQuat(), target, 200), target);
    // The vector form limits angle and length separately: 45 of the 90 degrees, and from length 2
    // toward 4 by at most 1, which gives 3.
    ExpectNear(RotateTowards(VecForward * 2.0f, VecRight * 4.0f, 45, 1), Normalize(Vec3(1, 0, 1)) * 3.0f, 1e-4f);
    ExpectNear(RotateAround(Vec3(1, 0, 0), Vec3(0), VecUp, 90), Vec3(0, 0, -1));
    // The offset from the pivot is (1, 0, 0); turned by -90 it becomes (0, 0, 1), and adding the
    // pivot gives (1, 0, 2).
    ExpectNear(RotateAround(Vec3(2, 0, 1), Vec3(1, 0, 1), VecUp, -90), Vec3(1, 0, 2));
    // A zero axis has no direction to turn about, so the result is the identity.
    EXPECT_EQ(AngleAxis(30, Vec3(0)), IdentityQuat());
    ExpectNear(AngleAxis(90, VecUp * 3.0f) * VecForward, VecRight);
}
