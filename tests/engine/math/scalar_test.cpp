/*
 * Pins the edge-case results of the engine's scalar, angle and integer helpers, with vectors and
 * quaternions where they share a rule. The tests hold no common state beyond one NaN constant.
 * Results that must be exact are compared with EXPECT_EQ, and those that pass through rounding get
 * a tolerance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/integer.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"

using namespace engine;

namespace {
// NaN compares unequal to everything, itself included, so results are checked with IsNaN rather
// than EXPECT_EQ.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}

TEST(MathScalar, ClampAcceptsALowerBoundAboveTheUpper) {
    struct Case {
        float value, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        // min above max: below min gives min, anything else gives max
        {5, 10, 0, 10},
        {-5, 10, 0, 10},
        {15, 10, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Clamp(c.value, c.min, c.max), c.expected) << c.value << " " << c.min;
    EXPECT_EQ(Clamp(5, 10, 0), 10);
}

TEST(MathScalar, SignOfZeroIsPlusOne) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // Negative zero equals zero in a comparison, so the result is +1 here, where copying the sign
    // bit would give -1.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Sign(3.0f), 1.0f);
}

TEST(MathScalar, LerpsClampTAndUnclampedOnesDoNot) {
    EXPECT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_EQ(Lerp(0, 10, -1), 0);
    EXPECT_EQ(LerpUnclamped(0, 10, 2), 20);
    EXPECT_EQ(LerpUnclamped(0, 10, -1), -10);
    // The turn from 350 to 10 is +20, half of it is 10, and the result stays at 360 instead of
    // wrapping to 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(LerpAngle(0, 90, 3), 90);
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.5f), 0);
    EXPECT_EQ(Lerp(Vec3(0), Vec3(10), 2.0f), Vec3(10));
    EXPECT_EQ(LerpUnclamped(Vec3(0), Vec3(10), 2.0f), Vec3(20));
    // Equal ends would divide 2 by 0; the defined answer is 0.
    EXPECT_EQ(InverseLerp(5, 5, 7), 0);
    EXPECT_EQ(InverseLerp(0, 10, 20), 1);
}

TEST(MathScalar, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // Deltas lie above -180 and up to +180: a half turn comes out as +180 from either side, while
    // 181 becomes -179.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180}, {0, 540, 180},
                          {0, -180, 180}, {-720, 30, 30}, {90, 90, 0},   {0, 181, -179}};
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << "->" << c.target;
    // The remainder follows the length's sign, giving -1 + 360 = 359, where fmod would return -1.
    EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Repeat(725, 360), 5);
    // The wave has a period of 4: 3 is one past the top, so 2 - 1 = 1, and -0.5 mirrors to 0.5.
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(-0.5f, 2), 0.5f);
}

TEST(MathScalar, MoveTowardsStopsOnTheTarget) {
    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(0, 10, 20), 10);
    EXPECT_EQ(MoveTowards(10, 0, 3), 7);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 30), 10) << "lands on the target itself, not 370";
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(0, 0, 10), 4), Vec3(0, 0, 4));
    // The distance is exactly 5, so a step of equal length must land on the target without
    // rounding.
    EXPECT_EQ(MoveTowards(Vec3(0), Vec3(3, 4, 0), 5), Vec3(3, 4, 0));
    // Distance and step are both zero, where scaling by step / distance would be 0/0.
    EXPECT_EQ(MoveTowards(Vec2(1), Vec2(1), 0), Vec2(1));
}

TEST(MathScalar, ApproximateEquality) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    // The tolerance grows with the operands: 0.5 passes at a million while 0.001 fails at 1.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, SmallestFloat));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.0001f)));
    EXPECT_TRUE(SmallestFloat > 0) << "no flush-to-zero";
}

TEST(MathScalar, NaNStaysVisible) {
    EXPECT_TRUE(IsNaN(Lerp(0, 1, NaN)));
    EXPECT_TRUE(IsNaN(Lerp(NaN, 1, 0.5f)));
    // Both comparisons with NaN are false, so neither bound may replace the value.
    EXPECT_TRUE(IsNaN(Clamp(NaN, 0, 1)));
    EXPECT_TRUE(IsNaN(std::acos(1.0000001f))) << "a failed acos must be testable";
    EXPECT_TRUE(IsNaN(Angle(Quat(NaN, 0, 0, 0), IdentityQuat())));
    EXPECT_TRUE(IsNaN(Angle(Vec3(NaN, 0, 1), VecForward)));
    EXPECT_TRUE(IsNaN(Normalize(Vec3(NaN, 0, 1)).z)) << "not silently zero";
    EXPECT_TRUE(IsNaN(ToEuler(Quat(NaN, 0, 0, 0)).y));
}

TEST(MathInteger, CastsTruncateAndRoundingIsHalfToEven) {
    struct Case {
        float value;
        int truncated, rounded;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values outside int saturate
    // and NaN becomes 0; a plain cast of those is undefined behaviour in C++.
    const Case cases[] = {
        {1.7f, 1, 2},
        {-1.7f, -1, -2},
        {0.5f, 0, 0},
        {1.5f, 1, 2},
        {2.5f, 2, 2},
        {-2.5f, -2, -2},
        {-0.5f, 0, 0},
        {3.5f, 3, 4},
        {-0.2f, 0, 0},
        {3e9f, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN},
        {NaN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToInt(c.value), c.truncated) << c.value;
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(0.1f), 1);
    EXPECT_EQ(TruncateToInt(-7.99), -7);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(MathInteger, CountersAddIn64BitsBeforeClamping) {
    struct Case {
        int value;
        std::int64_t delta;
        int min, max, expected;
    };
    // The first sum is 2,151,000,000, already past INT_MAX. The delta of minus three billion does
    // not fit an int at all, which is why that parameter is 64 bits wide.
    const Case cases[] = {
        {2'146'000'000, 5'000'000, 0, CounterMax, CounterMax},
        {2'000'000'000, 2'000'000'000, 0, CounterMax, CounterMax},  // would wrap in 32 bits
        {100, -500, 0, CounterMax, 0},
        {CounterMax, INT_MAX, 0, CounterMax, CounterMax},
        {0, -3'000'000'000LL, -1'000'000, 1'000'000, -1'000'000},
        {5, 10, 0, 1'000'000, 15},
    };
    for (const Case& c : cases) EXPECT_EQ(AddClamped(c.value, c.delta, c.min, c.max), c.expected) << c.value;
}
