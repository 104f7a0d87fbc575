/*
 * Checks the seeded random source for repeatable streams, for the bounds of its ranges and for
 * even distribution. The statistical tests use fixed seeds, so they give the same result on each
 * run, and their tolerances are wide compared with the expected scatter. Integer ranges leave out
 * the upper bound while float ranges include it, and callers depend on that difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "engine/math/random_source.h"

using namespace engine;

TEST(MathRandomSource, OneSeedGivesOneStream) {
    RandomSource a(1234), b(1234), c(1235);
    EXPECT_EQ(a.StateHash(), b.StateHash());
    EXPECT_NE(a.StateHash(), c.StateHash());
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.NextBits();
        ASSERT_EQ(x, b.NextBits());
        differences += x != c.NextBits();
    }
    // Neighbouring seeds must give unrelated streams; two 32-bit draws agree by chance about once
    // in four billion.
    EXPECT_GT(differences, 95);
    // Both have made the same number of draws, so their states must match as well as their output.
    EXPECT_EQ(a, b);
    const std::uint64_t before = a.StateHash();
    a.Value();
    EXPECT_NE(a.StateHash(), before);
    a.Seed(1234);
    EXPECT_EQ(a.StateHash(), RandomSource(1234).StateHash()) << "reseeding restarts";
    EXPECT_NE(RandomSource(0).StateHash(), RandomSource(1).StateHash());
}

TEST(MathRandomSource, IntegersExcludeTheTop) {
    RandomSource random(5);
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        const int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[v];
    }
    // Chance alone scatters each count by about 26, so 150 leaves ample room.
    for (int count : counts) EXPECT_NEAR(count, 1000, 150);
    // An empty range returns its bound instead of dividing by a width of zero.
    EXPECT_EQ(random.Range(7, 7), 7);
    std::set<int> reversed;
    // With the bounds swapped the first is still included and the second still left out, so 3 can
    // come up and 0 cannot.
    for (int i = 0; i < 300; ++i) reversed.insert(random.Range(3, 0));
    EXPECT_EQ(reversed, (std::set<int>{1, 2, 3})) << "read the other way round";
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit in an int, so the subtraction must not be done in
        // signed 32-bit arithmetic.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(MathRandomSource, FloatsIncludeTheTop) {
    RandomSource random(9);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = random.Range(2.0f, 4.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 4.0f);
    }
    // About 20 of the 20000 draws should fall this close to each end.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    // The top 24 bits map to [0, 1] with both ends reachable.
    EXPECT_EQ(static_cast<float>(0xFFFFFFu) * (1.0f / 16777215.0f), 1.0f);
}

TEST(MathRandomSource, PointsInCircleAndSphere) {
    RandomSource random(11);
    Vec2 circleSum(0);
    Vec3 sphereSum(0);
    int outerRing = 0;
    for (int i = 0; i < 5000; ++i) {
        const Vec2 p = random.InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        circleSum += p;
        // Drawing the radius evenly would put only about 29% of the points, some 1460, out here
        // instead of 2500.
        outerRing += glm::length(p) > std::sqrt(0.5f);  // half the disc's area lies outside this radius
        const Vec3 s = random.InsideUnitSphere();
        ASSERT_LE(glm::length(s), 1.0f + 1e-6f);
        const Vec3 d = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(d), 1.0f, 1e-5f);
        sphereSum += d;
        ASSERT_NEAR(glm::length(random.Rotation()), 1.0f, 1e-5f);
    }
    // Directions without a bias cancel out, so the mean has to lie near the centre.
    EXPECT_LT(glm::length(circleSum / 5000.0f), 0.05f);
    EXPECT_LT(glm::length(sphereSum / 5000.0f), 0.05f);
    EXPECT_NEAR(outerRing, 2500, 200) << "uniform over the area, not the radius";
}

TEST(MathRandomSource, ShuffleIsAPermutationThatReplays) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    RandomSource first(3), second(3);
    first.Shuffle(std::span<int>(a));
    second.Shuffle(std::span<int>(b));
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // Guards against a shuffle that does nothing, which would pass the checks above.
    EXPECT_NE(a, expected);
    // Each of the 6 orders of three items turns up about equally often.
    std::map<std::array<int, 3>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // Starts from the same order each round, so each count measures a single shuffle.
        std::array<int, 3> items{0, 1, 2};
        first.Shuffle(std::span<int>(items));
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}
