/*
 * Checks the damped follower for floats, vectors and angles, first against a step worked by hand,
 * then over long runs and at its edge cases. The velocity is passed by reference and carries the
 * motion from one call to the next, so each run keeps its own velocity beside its value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/smooth_damp.h"

using namespace engine;

TEST(MathSmoothDamp, OneStepFollowsTheCriticallyDampedForm) {
    // omega = 2, x = 0.2, e = 1 / (1 + x + 0.48x^2 + 0.235x^3)
    const float e = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
    float velocity = 0;
    const float result = SmoothDamp(0, 10, velocity, 1, 0.1f);
    // The offset from the goal is -10 and the velocity term is (0 + 2 * -10) * 0.1 = -2, so the
    // result is 10 + (-10 - 2) * e. The new velocity is (0 - 2 * -2) * e = 4e.
    EXPECT_NEAR(result, 10 - 12 * e, 1e-5f);
    EXPECT_NEAR(velocity, 4 * e, 1e-5f);
}

TEST(MathSmoothDamp, ApproachesWithoutOvershoot) {
    float value = 0, velocity = 0;
    float previous = value;
    // 120 frames are two seconds, more than six smoothing times, enough to settle within 0.001.
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
        ASSERT_LE(value, 10);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10, 1e-3f);

    Vec3 position(0), speed(0);
    for (int frame = 0; frame < 120; ++frame) position = SmoothDamp(position, Vec3(0, 0, 10), speed, 0.3f, 1.0f / 60);
    EXPECT_NEAR(position.z, value, 1e-4f) << "the vector form agrees along one axis";
}

TEST(MathSmoothDamp, EdgeCases) {
    {
        SCOPED_TRACE("passing the goal snaps to it and stops");
        float velocity = 100;
        // With 0.01 left to go and a velocity of 100, the step would pass the goal. Clearing the
        // velocity keeps the next call from carrying on beyond it.
        EXPECT_EQ(SmoothDamp(9.99f, 10, velocity, 0.5f, 0.1f), 10);
        EXPECT_EQ(velocity, 0);
        Vec3 speed(0, 0, 100);
        EXPECT_EQ(SmoothDamp(Vec3(0, 0, 9.99f), Vec3(0, 0, 10), speed, 0.5f, 0.1f), Vec3(0, 0, 10));
        EXPECT_EQ(speed, Vec3(0));
    }
    {
        SCOPED_TRACE("a paused frame moves nothing and keeps the velocity");
        float velocity = 3;
        EXPECT_EQ(SmoothDamp(1, 10, velocity, 0.5f, 0), 1);
        EXPECT_EQ(velocity, 3);
        float resting = 0;
        EXPECT_EQ(SmoothDamp(10, 10, resting, 0.5f, 0), 10);
        EXPECT_EQ(resting, 0) << "not 0/0";
    }
    {
        SCOPED_TRACE("a zero smoothing time is taken as 0.0001 and stays finite");
        float velocity = 0;
        const float result = SmoothDamp(0, 10, velocity, 0, 0.02f);
        EXPECT_TRUE(std::isfinite(result) && std::isfinite(velocity));
        EXPECT_NEAR(result, 10, 1e-2f);
    }
    {
        SCOPED_TRACE("max speed limits the pull");
        float value = 0, velocity = 0;
        // Ten frames of 0.1 s at a top speed of 1 cover less than 1 unit, hence the upper bound
        // below.
        for (int frame = 0; frame < 10; ++frame) value = SmoothDamp(value, 100, velocity, 1, 0.1f, 1);
        EXPECT_GT(value, 0.3f);
        EXPECT_LT(value, 1.0f);
        Vec3 position(0), speed(0);
        for (int frame = 0; frame < 10; ++frame) position = SmoothDamp(position, Vec3(100, 0, 0), speed, 1, 0.1f, 1);
        EXPECT_NEAR(position.x, value, 1e-5f);
    }
}

TEST(MathSmoothDamp, AngleTakesTheShortTurn) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 200; ++frame) {
        angle = SmoothDampAngle(angle, 10, velocity, 0.2f, 0.02f);
        ASSERT_GE(angle, 350) << "turns up through 360, not down through 180";
    }
    // The angle is not wrapped: 350 plus the short turn of 20 ends at 370, not 10.
    EXPECT_NEAR(angle, 370, 1e-3f);
}
