/*
 * Checks that the static Random calls draw from the source of the world alive at that moment, that
 * one seed gives one run, and that a draw without a world throws.
 */
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {
std::uint64_t PlayRolls(std::uint64_t seed) {
    SimulatedClock clock;
    World world(clock);
    world.SetSeed(seed);
    for (int i = 0; i < 50; ++i) {
        Random::Range(0, 10);
        Random::Range(-1.0f, 1.0f);
        Random::InsideUnitCircle();
    }
    // One hash of the source's state stands for the outcome of all 150 calls.
    return world.Randomness().StateHash();
}
}  // namespace

TEST(MathRandomWorld, FacadeReadsTheCurrentWorldsSource) {
    SimulatedClock clock;
    World world(clock);
    world.SetSeed(42);
    RandomSource expected(42);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Random::Range(0, 1000), expected.Range(0, 1000));
    EXPECT_EQ(Random::Value(), expected.Value());
    Random::Seed(42);
    EXPECT_EQ(world.Randomness(), RandomSource(42));
}

TEST(MathRandomWorld, SameSeedSameRun) {
    EXPECT_EQ(PlayRolls(3), PlayRolls(3));
    EXPECT_NE(PlayRolls(3), PlayRolls(4));
}

TEST(MathRandomWorld, NoWorldThrows) {
    // Worlds of earlier tests must have given up their place by now.
    ASSERT_EQ(World::CurrentOrNull(), nullptr);
    EXPECT_THROW(Random::Value(), Error);
}
