/*
 * Drives a World from a SimulatedClock through HeadlessLoop and checks that frames and fixed steps
 * come out as exact counts. Counter tallies the calls of its frame and step hooks, and the first
 * test compares those tallies with the loop's own frame count.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {
class Counter final : public engine::Component {
public:
    int Frames = 0, Steps = 0;
    float LastDelta = 0;

private:
    void OnFrame() override {
        ++Frames;
        LastDelta = engine::Time::UnscaledDeltaTime();
    }
    void OnStep() override { ++Steps; }
};
}  // namespace

TEST(PlatformHeadless, AdvancesExactlyOneSixtiethAFrame) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::HeadlessLoop loop(world, clock);
    auto& counter = world.CreateObject("Counter").Add<Counter>();

    loop.RunSeconds(1.0);
    EXPECT_EQ(loop.Frames(), 60u);
    EXPECT_EQ(counter.Frames, 60);
    EXPECT_EQ(counter.Steps, 50);  // 0.02 s steps
    EXPECT_FLOAT_EQ(counter.LastDelta, 1.0f / 60);
    EXPECT_NEAR(clock.Seconds(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::GameTime(), 1.0, 1e-5);

    // From 60, fifteen more frames reach 75; the second call then spends its whole limit of 3, so
    // the total is 78.
    EXPECT_TRUE(loop.RunUntil([&] { return counter.Frames == 75; }, 100));
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 3));
    EXPECT_EQ(counter.Frames, 78);

    world.Quit();  // destroys the counter
    // A frame refused after Quit must not be counted either.
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_EQ(loop.Frames(), 78u);
}

TEST(PlatformHeadless, RefusesAClockThatIsNotTheWorlds) {
    engine::SimulatedClock clock, other;
    engine::World world(clock);
    EXPECT_THROW(engine::HeadlessLoop(world, other), engine::Error);
}
