/*
 * Checks curve evaluation between keys, outside the key range and on curves with too few keys to
 * interpolate. Expected values are worked out by hand from cubic Hermite segments, where a key
 * holds time, value, incoming slope and outgoing slope.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/curve.h"

using namespace engine;

TEST(MathCurve, EvaluatesBetweenKeys) {
    const Curve line = Curve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 10);

    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3

    // Slopes of 2 at both ends of a unit rise: ahead of the straight line early on.
    const Curve steep({{0, 0, 0, 2}, {1, 1, 2, 0}});
    // At t = 0.25 the rise gives 0.15625, the outgoing slope adds 2 * 0.140625 and the incoming
    // one takes off 2 * 0.046875, which makes 0.34375.
    EXPECT_FLOAT_EQ(steep.Evaluate(0.25f), 0.34375f);

    const float inf = std::numeric_limits<float>::infinity();
    const Curve step({{0, 1, 0, inf}, {1, 5, 0, 0}, {2, 3}});
    EXPECT_EQ(step.Evaluate(0.99f), 1) << "an infinite slope holds the value";
    EXPECT_EQ(step.Evaluate(1), 5);
    // Slopes are 0 at both ends of this segment, so halfway lies midway between 5 and 3.
    EXPECT_FLOAT_EQ(step.Evaluate(1.5f), 4);
}

TEST(MathCurve, WrapModes) {
    Curve c = Curve::Linear(1, 0, 3, 10);
    struct Case {
        CurveWrap before, after;
        float time, expected;
    };
    // The curve rises by 5 per second over times 1 to 3. Looping takes 7.5 to 1.5, which reads
    // 2.5; ping-pong mirrors 3.5 to 2.5, which reads 7.5.
    const Case cases[] = {
        {CurveWrap::Clamp, CurveWrap::Clamp, 7, 10},         {CurveWrap::Clamp, CurveWrap::Clamp, -7, 0},
        {CurveWrap::Clamp, CurveWrap::Loop, 3.5f, 2.5f},     {CurveWrap::Clamp, CurveWrap::Loop, 7.5f, 2.5f},
        {CurveWrap::Clamp, CurveWrap::PingPong, 3.5f, 7.5f}, {CurveWrap::Clamp, CurveWrap::PingPong, 5.5f, 2.5f},
        {CurveWrap::Loop, CurveWrap::Clamp, 0.5f, 7.5f},     {CurveWrap::PingPong, CurveWrap::Clamp, 0.5f, 2.5f},
    };
    for (const Case& k : cases) {
        c.Before = k.before;
        c.After = k.after;
        EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.expected) << k.time;
    }
}

TEST(MathCurve, KeysStaySortedAndDegenerateCurvesAreFlat) {
    EXPECT_EQ(Curve().Evaluate(3), 0);
    EXPECT_EQ(Curve({{2, 7}}).Evaluate(-5), 7);
    // Keys are given out of order on purpose; the constructor has to sort them.
    Curve c({{2, 20}, {0, 0}});
    c.AddKey({1, 50});
    c.AddKey({2, 30});
    ASSERT_EQ(c.Keys().size(), 3u);
    EXPECT_EQ(c.Keys()[0].Time, 0);
    EXPECT_EQ(c.Keys()[2].Value, 30) << "same time replaces";
    EXPECT_EQ(c.Evaluate(1), 50);
    EXPECT_EQ(c.Duration(), 2);
    Curve same({{1, 4}, {1, 4}});
    same.After = CurveWrap::Loop;
    EXPECT_EQ(same.Evaluate(9), 4) << "zero length loops do not divide by zero";
}
