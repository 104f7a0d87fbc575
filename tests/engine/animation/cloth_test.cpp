/*
 * Checks that a Cloth makes a chain of joints hang, keep its length and stay outside spheres. Tie
 * builds the chain, the stage runs until it settles, and particle positions are read by column and
 * depth.
 */
#include <gtest/gtest.h>

#include "engine/animation/cloth.h"
#include "figure.h"

using namespace engine;
using namespace animation_test;

namespace {

class AnimationCloth : public ::testing::Test {
protected:
    Stage stage;
    SceneObject& anchor = stage.world.CreateObject("Neck");

    /// A tie: a column of joints sticking out sideways, 0.1 m apart.
    Cloth& Tie(int joints) {
        // With 5 joints this makes Knot and Joint1 to Joint4, each the child of the one before.
        // Depth 0 is then the Knot and depth 4 the tip, 4 x 0.1 = 0.4 m away.
        auto& tie = anchor.AddChild("Tie");
        auto& cloth = tie.Add<Cloth>();
        SceneObject* at = &tie.AddChild("Knot");
        for (int i = 1; i < joints; ++i) {
            at = &at->AddChild("Joint" + std::to_string(i));
            at->SetLocalPosition({0.1f, 0, 0});
        }
        return cloth;
    }
};

TEST_F(AnimationCloth, ChainFallsUnderItsAnchorAndKeepsItsLength) {
    auto& cloth = Tie(5);
    stage.Run(3);
    const Vec3 top = cloth.ParticlePosition(0, 0);
    const Vec3 tip = cloth.ParticlePosition(0, 4);
    EXPECT_LT(tip.y, top.y - 0.3f);  // hangs down
    EXPECT_NEAR(glm::length(tip - top), 0.4f, 0.05f);
    // The joints follow their particles.
    const Vec3 drawn = anchor.Find("Tie/Knot/Joint1/Joint2/Joint3/Joint4")->Position();
    EXPECT_LT(glm::length(drawn - tip), 0.02f);
}

TEST_F(AnimationCloth, SpheresPushThePointsOutAndEnablingResets) {
    auto& cloth = Tie(5);
    auto& ball = stage.world.CreateObject("Chest");
    // The ball hangs below the sideways chain, in the way of its fall.
    ball.SetPosition({0.2f, -0.25f, 0});
    cloth.Colliders.push_back({&ball, 0.15f});
    stage.Run(2);
    // Depth 0 is left out because it is held by the anchor. The bound allows 1 mm inside the
    // radius of 0.15.
    for (int depth = 1; depth < 5; ++depth)
        EXPECT_GE(glm::length(cloth.ParticlePosition(0, depth) - ball.Position()), 0.149f) << depth;
    cloth.SetEnabled(false);
    cloth.SetEnabled(true);
    stage.Run(0.02f);
    EXPECT_GE(glm::length(cloth.ParticlePosition(0, 4) - cloth.ParticlePosition(0, 0)), 0.35f);
}

}  // namespace
