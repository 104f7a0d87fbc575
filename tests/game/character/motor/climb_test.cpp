/*
 * Checks how the hero gets up or over solid blocks: climbing a tower, jumping off it, and vaulting
 * obstacles that are low enough. One test asks the obstacle search directly with no input, while
 * the others press Jump near a block and follow the motor's animation state frame by frame. The
 * sorting by height decides what a jump does, so the heights used in the search test and the vault
 * tests belong together.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "game/character/motor/obstacle.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace hero_test {
namespace {

using game::character::motor::ObstacleHelper;
using game::character::motor::ObstacleType;

class ClimbTest : public HeroWorld {
protected:
    /// A box of the given size whose near face (toward the hero at the origin) is at z = `face`.
    engine::SceneObject& Block(const char* name, Vec3 size, float face, const char* layer = "ComplexStaticObject") {
        auto& block = world.CreateObject(name);
        block.SetLayer(engine::Layers::NameToLayer(layer));
        // Works back from the near face to the centre: a tower 6 high and 10 deep with its face at
        // 1.5 is centred at y 3, z 6.5, and so stands on the ground.
        block.SetPosition(Vec3(0, size.y / 2, face + size.z / 2));
        block.Add<engine::BoxCollider>(size);
        return block;
    }
    void Press(InputType slot) {
        Hold(slot, true);
        Frames(1);
        Hold(slot, false);
    }
};

TEST_F(ClimbTest, JumpAtATowerClimbsItAndStepsOntoTheRoof) {
    Block("Tower", Vec3(10, 6, 10), 1.5f);
    Stick(Vec2(0, 1));
    Seconds(0.3f);
    Press(InputType::Jump);
    bool climbed = false;
    // The climb's pace up the middle of the wall, from 2.5 m to 4.5 m.
    int climbSteps = 0;
    for (int i = 0; i < 50 * 15 && !(climbed && motor->AnimOnGround); ++i) {
        Frames(1);
        climbed = climbed || motor->CurAnimState() == AnimState::WallClimb;
        // Only the stretch between 2.5 m and 4.5 m is timed, which keeps the jump onto the wall
        // and the step over the edge out of the pace.
        if (climbed && At().y > 2.5f && At().y < 4.5f) ++climbSteps;
    }
    EXPECT_TRUE(climbed) << "never got onto the wall";
    // Two metres divided by the time spent in that band. If no frame fell in it, the division
    // gives infinity and the check below fails.
    const float climbSpeed = 2.0f / (static_cast<float>(climbSteps) * engine::Time::FixedStep);
    EXPECT_NEAR(climbSpeed, 2, 0.3f) << "m/s up the wall with the stick pressed";
    Seconds(1);
    EXPECT_NEAR(At().y, 6, 0.05f) << "on the roof";
    EXPECT_GT(At().z, 1.5f) << "past the edge";
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    EXPECT_FALSE(motor->hasWall());
}

TEST_F(ClimbTest, JumpOffTheWallPushesAwayAndLetsTheBodyFall) {
    Block("Tower", Vec3(10, 20, 10), 1.5f);
    Stick(Vec2(0, 1));
    Seconds(0.3f);
    Press(InputType::Jump);
    Seconds(0.5f);
    ASSERT_EQ(motor->CurAnimState(), AnimState::WallClimb);
    // The stick is let go first, so the jump is made from a hero who is no longer pressing into
    // the wall.
    Stick(Vec2(0));
    Seconds(0.5f);
    Press(InputType::Jump);
    EXPECT_NE(motor->CurAnimState(), AnimState::WallClimb);
    Seconds(0.3f);
    EXPECT_LT(At().z, 0.8f) << "pushed off the wall";
    Seconds(2);
    EXPECT_TRUE(motor->AnimOnGround);
    EXPECT_NEAR(At().y, 0, 0.3f);
}

struct VaultCase {
    const char* Name;
    float Height;  // m above the feet
    ObstacleType Type;
};

TEST_F(ClimbTest, ObstaclesAreSortedByTheHeightOfTheirTopAndTheRoomAboveIt) {
    for (const VaultCase& c :
         {VaultCase{"low", 0.9f, ObstacleType::ObstacleLow}, VaultCase{"medium", 1.2f, ObstacleType::ObstacleMedium},
          VaultCase{"high", 2, ObstacleType::ObstacleHigh}, VaultCase{"too high", 3.5f, ObstacleType::None}}) {
        SCOPED_TRACE(c.Name);
        auto& block = Block("Block", Vec3(4, c.Height, 1), 1.5f, "SimpleStaticObject");
        // No frame runs between placing the block and searching, so the colliders must be synced
        // by hand for the search to meet the new block.
        physics.SyncTransforms();
        const auto found = ObstacleHelper::FindObstacle(world, Vec3(0), Vec3(0, 0, 1), 3, 3, engine::Layers::Scenery());
        EXPECT_EQ(found.Type, c.Type);
        if (c.Type != ObstacleType::None) {
            EXPECT_NEAR(found.WallPoint.y, c.Height, 0.01f);
            EXPECT_NEAR(found.WallNormal.z, -1, 0.01f);
        }
        world.Destroy(block);
        // The next block goes in the same place, so a frame is run after the removal before it is
        // built.
        Frames(1);
    }
    // An overhang 1.6 m above a low top leaves no room; a ramp is no face.
    auto& low = Block("Low", Vec3(4, 0.9f, 1), 1.5f, "SimpleStaticObject");
    // The box is 2 high and centred at 3.5, so its underside is at 2.5, which is 1.6 above the top
    // at 0.9. It covers the whole depth of the low block.
    auto& ceiling = world.CreateObject("Overhang");
    ceiling.SetLayer(engine::Layers::NameToLayer("ComplexStaticObject"));
    ceiling.SetPosition(Vec3(0, 3.5f, 2.5f));
    ceiling.Add<engine::BoxCollider>(Vec3(4, 2, 2));
    physics.SyncTransforms();
    EXPECT_EQ(ObstacleHelper::FindObstacle(world, Vec3(0), Vec3(0, 0, 1), 3, 3, engine::Layers::Scenery()).Type,
              ObstacleType::None);
    world.Destroy(low);
    world.Destroy(ceiling);
    auto& ramp = world.CreateObject("Ramp");
    ramp.SetLayer(engine::Layers::NameToLayer("Terrain"));
    ramp.SetPose(Vec3(0, 0, 2.5f), engine::Euler({-20, 0, 0}));
    ramp.Add<engine::BoxCollider>(Vec3(4, 0.5f, 3));
    Frames(1);
    physics.SyncTransforms();
    EXPECT_EQ(ObstacleHelper::FindObstacle(world, Vec3(0), Vec3(0, 0, 1), 3, 3, engine::Layers::Scenery()).Type,
              ObstacleType::None);
}

TEST_F(ClimbTest, AJumpAtALowOrMediumObstacleVaultsOntoIt) {
    for (const VaultCase& c :
         {VaultCase{"low", 0.9f, ObstacleType::ObstacleLow}, VaultCase{"medium", 1.2f, ObstacleType::ObstacleMedium}}) {
        SCOPED_TRACE(c.Name);
        // The previous case leaves the hero where its block stood, so each one starts again from
        // the origin with half a second to settle.
        body->SetPose(Vec3(0), engine::IdentityQuat());
        Seconds(0.5f);
        auto& block = Block("Block", Vec3(4, c.Height, 2), 1.2f, "SimpleStaticObject");
        Press(InputType::Jump);
        ASSERT_EQ(motor->CurAnimState(), AnimState::Obstacle);
        EXPECT_EQ(motor->CurrentObstacle().Type, c.Type);
        bool left = false;
        // Waits at most 200 frames for the vault to hand over to another state, so one that gets
        // stuck is reported and does not hang.
        for (int i = 0; i < 50 * 4 && !left; ++i) {
            Frames(1);
            left = motor->CurAnimState() != AnimState::Obstacle;
        }
        EXPECT_TRUE(left) << "the vault never ended (no ClimbEnd)";
        Seconds(0.5f);
        EXPECT_NEAR(At().y, c.Height, 0.15f) << "on top of the obstacle";
        EXPECT_GT(At().z, 1.2f);
        // After the vault the hero must be solid again, and either under gravity or standing;
        // otherwise he could pass through things or hang in the air.
        EXPECT_TRUE(body->Get<engine::CapsuleCollider>()->Enabled());
        EXPECT_TRUE(body->Get<engine::Rigidbody>()->UseGravity() || motor->AnimOnGround);
        world.Destroy(block);
        Frames(1);
    }
}

TEST_F(ClimbTest, AJumpBeforeAHighObstacleIsAnOrdinaryJump) {
    // A top at 2 m is sorted as ObstacleHigh, which a jump does not vault even though the block is
    // as near as in the vault test.
    Block("Wall", Vec3(4, 2, 1), 1.2f, "SimpleStaticObject");
    Press(InputType::Jump);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Jump);
}

}  // namespace
}  // namespace hero_test
