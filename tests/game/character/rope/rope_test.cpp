/*
 * Checks the rope's geometry and its life over time. The first test asks the points maker for
 * curves directly and needs no world. The others fire a rope from a hand object in a small
 * simulated world, step it by fixed frames and read its state and line points. Process-wide state
 * is reset around each of these, so none inherits another's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/base/process_state.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/rope/rope.h"
#include "game/character/rope/rope_points_maker.h"

namespace {

using engine::Vec3;
using game::character::rope::Rope;
using game::character::rope::RopePointsMaker;
using game::character::rope::State;

TEST(RopePointsMakerTest, TheCorkscrewCoversAtMostTwentyMetresAndEndsAtTheTarget) {
    RopePointsMaker maker(std::numbers::pi_v<float> / 5, 0.1f, 20, 0.1f);
    const auto ten = maker.CreateCurve(10);
    ASSERT_EQ(ten.size(), 102u) << "the hand, 100 turns of the corkscrew and the target";
    EXPECT_EQ(ten.front(), Vec3(0));
    EXPECT_EQ(ten.back(), Vec3(0, 0, 10));
    EXPECT_GT(glm::length(glm::vec2(ten[1])), glm::length(glm::vec2(ten[90]))) << "the radius shrinks";
    // Ten metres gave 100 corkscrew points, one per 0.1 m; thirty metres give 200, not 300,
    // because the corkscrew stops at 20 m.
    const auto thirty = maker.CreateCurve(30);
    EXPECT_EQ(thirty.size(), 202u);
    EXPECT_NEAR(thirty[thirty.size() - 2].z, 20, 0.01f);
    EXPECT_EQ(thirty.back(), Vec3(0, 0, 30)) << "a straight segment runs on to the target";
    for (const auto& point : maker.straighteningPoints(1)) EXPECT_NEAR(glm::length(glm::vec2(point)), 0, 1e-6f);
}

class RopeTest : public ::testing::Test {
protected:
    RopeTest() {
        engine::ResetProcessState();
        hand = &world.CreateObject("Hand");
        auto& object = world.CreateObject("Rope");
        object.Add<engine::LineRenderer>();
        rope = &object.Add<Rope>();
        rope->HookPlaceholder = engine::Ref<engine::SceneObject>(*hand);
    }
    ~RopeTest() override { engine::ResetProcessState(); }
    void Seconds(float seconds) {
        // Rounds to the nearest whole step, since a float quotient just under an integer would
        // lose a frame if truncated.
        for (long i = 0; i < std::lround(seconds / engine::Time::FixedStep); ++i) {
            clock.Advance(engine::Time::FixedStep);
            world.RunFrame(engine::Time::FixedStep);
        }
    }
    // Declared before the world, which is constructed from it.
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::SceneObject* hand = nullptr;
    Rope* rope = nullptr;
};

TEST_F(RopeTest, AShotGrowsStraightensHoldsAndFollowsItsTargetUntilPulledBack) {
    auto& car = world.CreateObject("Car");
    car.SetPosition(Vec3(0, 0, 12));
    rope->ShootMovingTarget(car, Vec3(0, 1, 0), 0.2f, 0.2f, false);
    EXPECT_TRUE(rope->RopeEnabled());
    EXPECT_EQ(rope->CurrentState(), State::increasing);
    // Outlasts both 0.2 s phases together; the state still reads decreasing while the straight
    // rope holds.
    Seconds(0.5f);
    EXPECT_EQ(rope->CurrentState(), State::decreasing);
    car.SetPosition(Vec3(3, 0, 12));
    hand->SetPosition(Vec3(0, 1, 0));
    Seconds(0.1f);
    const auto* line = rope->Owner().Get<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 2);
    // Line points are local to the rope's object. The car at (3, 0, 12) plus the offset (0, 1, 0)
    // gives (3, 1, 12).
    EXPECT_NEAR(glm::distance(rope->Owner().TransformPoint(line->Points[1]), Vec3(3, 1, 12)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(rope->Owner().Position(), Vec3(0, 1, 0)), 0, 1e-4f) << "starts at the hand";
    rope->Decrease();
    Seconds(0.06f);
    EXPECT_TRUE(rope->RopeEnabled());
    Seconds(0.1f);
    EXPECT_FALSE(rope->RopeEnabled());
}

TEST_F(RopeTest, AFixedTargetWithinAMetreStartsNoLineButDropsTheFollowedOne) {
    auto& car = world.CreateObject("Car");
    car.SetPosition(Vec3(0, 0, 12));
    rope->ShootMovingTarget(car, Vec3(0), 0.2f, 0.2f, false);
    rope->Disable();
    rope->ShootTarget(Vec3(0, 0, 0.8f), 0.2f, 0.2f, false);
    EXPECT_FALSE(rope->RopeEnabled());
    // Zero matches neither the car at (0, 0, 12) nor the refused point at 0.8 m.
    EXPECT_EQ(rope->target(), Vec3(0)) << "the followed target is gone";
}

}  // namespace
