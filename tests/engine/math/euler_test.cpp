/*
 * Checks the conversion between Euler angles in degrees and quaternions in both directions. Fixed
 * cases pin down the sign of each axis and the order of turns, and the rest convert to angles and
 * back. Where several angle triples describe one rotation, the tests compare rotated vectors
 * instead of the angles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/random_source.h"
#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "engine/math/vector.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Compares angles modulo a full turn.
void ExpectSameAngles(Vec3 actual, Vec3 expected, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        // The remainder is the signed distance to the nearest full turn, so 359.999 against 0
        // differs by -0.001 and not by 359.999.
        const float diff = std::remainder(actual[i] - expected[i], 360.0f);
        EXPECT_NEAR(diff, 0.0f, tolerance) << "component " << i << ": " << actual[i] << " vs " << expected[i];
    }
}
}  // namespace

TEST(MathEuler, AxesFollowTheLeftHandedConventions) {
    struct Case {
        const char* name;
        Vec3 angles, input, expected;
    };
    // The last row traces the order: roll takes right to up, pitch takes up to forward, and yaw
    // takes forward back to right.
    const Case cases[] = {
        {"yaw turns forward toward right", {0, 90, 0}, VecForward, VecRight},
        {"yaw turns right toward back", {0, 90, 0}, VecRight, -VecForward},
        {"positive pitch looks down", {90, 0, 0}, VecForward, -VecUp},
        {"negative pitch looks up", {-90, 0, 0}, VecForward, VecUp},
        {"a sprite laid flat has its top toward +z", {90, 0, 0}, VecUp, VecForward},
        {"positive roll lifts the right side", {0, 0, 90}, VecRight, VecUp},
        {"roll first, then pitch, then yaw", {90, 90, 90}, VecRight, VecRight},  // z*x*y would give -x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Euler(c.angles) * c.input, c.expected);
    }
}

TEST(MathEuler, YawIsAtan2OfXOverZ) {
    for (float yaw : {0.0f, 30.0f, 90.0f, 135.0f, 179.0f, -45.0f, -170.0f}) {
        const Vec3 forward = Euler({0, yaw, 0}) * VecForward;
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), yaw, 1e-3f) << yaw;
    }
}

TEST(MathEuler, ReadsBackInZeroTo360) {
    struct Case {
        Vec3 angles, readBack;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},       {{-10, -20, -30}, {350, 340, 330}},     {{0, 360, 0}, {0, 0, 0}},
        {{0, -1e-6f, 0}, {0, 0, 0}},  // must not read 360
        {{89.9f, 30, 20}, {89.9f, 30, 20}}, {{-89.5f, 200, 10}, {270.5f, 200, 10}}, {{0, 720 + 45, 0}, {0, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << "," << c.angles.y << "," << c.angles.z);
        const Vec3 read = ToEuler(Euler(c.angles));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            // The comparison below treats 360 and 0 as equal, so only this strict bound catches a
            // 360. A tiny negative angle is the risk: -1e-6 plus 360 rounds to exactly 360 in a
            // float.
            EXPECT_LT(read[i], 360.0f);
        }
        ExpectSameAngles(read, c.readBack, 0.01f);
    }
}

TEST(MathEuler, StraightUpOrDownKeepsTheRotation) {
    // At a pitch of 90 or -90, yaw and roll turn about the same vertical line, so only their
    // combination survives: {90, 30, 20} is the same rotation as {90, 10, 0}.
    for (Vec3 angles : {Vec3{90, 30, 20}, Vec3{-90, 10, 50}, Vec3{90, 0, 0}, Vec3{270, 45, 0}}) {
        const Quat q = Euler(angles);
        const Vec3 read = ToEuler(q);
        EXPECT_TRUE(std::isfinite(read.x) && std::isfinite(read.y) && std::isfinite(read.z));
        EXPECT_EQ(read.z, 0.0f) << "roll is folded into yaw";
        // Forward and up together fix the whole rotation, so these two checks are enough although
        // the angles differ from the input.
        ExpectNear(Euler(read) * VecForward, q * VecForward, 1e-4f);
        ExpectNear(Euler(read) * VecUp, q * VecUp, 1e-4f);
    }
}

TEST(MathEuler, RoundTripsRandomRotations) {
    // The fixed seed makes a failing index repeatable.
    RandomSource random(7);
    for (int i = 0; i < 2000; ++i) {
        const Quat q = random.Rotation();
        const Vec3 read = ToEuler(q);
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(read[k] >= 0 && read[k] < 360) << read[k];
        const Quat back = Euler(read);
        ASSERT_LT(glm::length(back * VecForward - q * VecForward), 1e-4f) << i;
        ASSERT_LT(glm::length(back * VecUp - q * VecUp), 1e-4f) << i;
    }
}
