/*
 * Drives the hero through falling, gliding, roping and super flight by writing input slots and
 * stepping fixed frames, then reads the motor, the rigidbody and the rope. Tests that need a
 * target place solid blocks along +z from the hero, who starts near the origin on flat ground.
 * Timed phases are checked by stepping just short of a change and then past it, so the number of
 * frames between checks matters.
 */
#include <string>

#include "engine/animation/animator.h"
#include "game/character/player/player_ports.h"
#include "game/character/rope/rope.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace hero_test {
namespace {

using game::character::motor::RopeShootState;
using game::character::rope::State;

class AirborneTest : public HeroWorld {
protected:
    // The position is the middle of the box, so a block stands on the ground only when centre.y is
    // half of size.y: the crate of height 2 is placed at y 1.
    engine::SceneObject& Block(const char* name, Vec3 centre, Vec3 size, const char* layer) {
        auto& block = world.CreateObject(name);
        block.SetLayer(engine::Layers::NameToLayer(layer));
        block.SetPosition(centre);
        block.Add<engine::BoxCollider>(size);
        return block;
    }
    // The slot is on for one frame. The release is written after that frame has run, so the game
    // first sees it in the next one.
    void Press(InputType slot) {
        Hold(slot, true);
        Frames(1);
        Hold(slot, false);
    }
    engine::Rigidbody& Body() const { return *body->Get<engine::Rigidbody>(); }
    // Leaves out y, so the speed of the fall does not mix with the drift of the glide.
    float FlatSpeed() const { return glm::length(Vec2(Body().Velocity().x, Body().Velocity().z)); }
};

TEST_F(AirborneTest, AFastFallGlidesOnlyWithEnoughFreeHeightBelowAndAGlideLandsSoftly) {
    struct Drop {
        const char* Name;
        float Height;  // m
        bool Glides;
    };
    // A fall from 10.8 m glides for its last metres and lands at 14.6 m/s, which unglided would
    // hurt and knock the hero down.
    for (const Drop& drop :
         {Drop{"from a roof", 40, true}, Drop{"from a low roof", 10.8f, true}, Drop{"from a low wall", 6, false}}) {
        SCOPED_TRACE(drop.Name);
        // Full health before each drop keeps harm from one case out of the next one's check.
        player->Health.Setup(player->Health.Max, player->Health.Max);
        body->SetPose(Vec3(0, drop.Height, 0), engine::IdentityQuat());
        Body().SetVelocity(Vec3(0));
        bool glided = false;
        float glideSpeed = 0;
        // The first eleven passes ignore the ground flag, which may still be set from standing
        // before the hero was lifted. The cap of 300 passes makes a hero who never lands fail the
        // check below instead of hanging the test.
        for (int i = 0; i < 50 * 6 && !(i > 10 && motor->AnimOnGround); ++i) {
            Frames(1);
            // The drift is sampled five frames into the glide, once it has had time to build.
            // Those frames are outside the loop's count, and glided is set after them, so a glide
            // that ends sooner is not recorded here.
            if (motor->IsGliding() && !glided) Frames(5), glideSpeed = FlatSpeed();
            glided = glided || motor->IsGliding();
        }
        EXPECT_EQ(glided, drop.Glides);
        if (drop.Glides) EXPECT_NEAR(glideSpeed, motor->superheroAirSpeed, 1) << "drifts forward while gliding";
        EXPECT_TRUE(motor->AnimOnGround);
        EXPECT_FALSE(motor->IsGliding()) << "landing ends the glide";
        if (drop.Glides) {
            EXPECT_GE(player->Health.Current, player->Health.Max) << "a glide lands without harm";
            EXPECT_EQ(player->CurrentRagdoll(), nullptr) << "and on its feet";
        }
        Seconds(1);
    }
}

TEST_F(AirborneTest, RopeToAWallHopsThenFliesAtSixteenMetresASecondIntoTheClimb) {
    // The near face is at z 29 (30 less half of 2), so a hero at 28.5 hangs half a metre in front
    // of it.
    Block("Wall", Vec3(0, 15, 30), Vec3(20, 30, 2), "ComplexStaticObject");
    Press(InputType::ShootRope);
    EXPECT_EQ(motor->RopeState(), RopeShootState::FlyStarting);
    EXPECT_TRUE(motor->IsRopeFlying());
    ASSERT_TRUE(motor->rope);
    EXPECT_TRUE(motor->rope->RopeEnabled());
    Frames(1);
    EXPECT_NEAR(Body().Velocity().y, 10, 0.5f) << "the hop";
    Seconds(0.4f);
    Frames(2);
    EXPECT_EQ(motor->RopeState(), RopeShootState::Flying);
    EXPECT_NEAR(glm::length(Body().Velocity()), 16, 0.5f);
    EXPECT_EQ(motor->rope->CurrentState(), State::decreasing) << "held straight";
    for (int i = 0; i < 50 * 4 && motor->IsRopeFlying(); ++i) Frames(1);
    EXPECT_EQ(motor->CurAnimState(), AnimState::WallClimb);
    EXPECT_NEAR(At().z, 28.5f, 0.6f) << "at the wall";
    EXPECT_FALSE(motor->rope->RopeEnabled());
    // Within the cooldown a second request does nothing.
    Press(InputType::ShootRope);
    EXPECT_FALSE(motor->IsRopeFlying());
}

TEST_F(AirborneTest, RopeAtAPropPullsItTowardTheHero) {
    auto& prop = Block("Crate", Vec3(0, 1, 10), Vec3(1.5f, 2, 1.5f), "BigDynamic");
    // The wall has no rigidbody and draws the hero to it; this box has one, on the BigDynamic
    // layer, and is itself drawn.
    auto& crate = prop.Add<engine::Rigidbody>();
    crate.SetMass(40);
    Seconds(0.5f);
    Press(InputType::ShootRope);
    EXPECT_EQ(motor->RopeState(), RopeShootState::DragStarting);
    // This wait stops just short of the pull and the next 0.1 s goes past it, so the two checks
    // bracket the delay.
    Seconds(0.45f);
    EXPECT_NEAR(crate.Velocity().z, 0, 0.1f) << "not before the delay";
    Seconds(0.1f);
    EXPECT_EQ(motor->RopeState(), RopeShootState::Default);
    EXPECT_LT(crate.Velocity().z, -3) << "pulled toward the hero";
    EXPECT_GT(prop.Position().y, 1.01f) << "and lifted";
    EXPECT_EQ(motor->rope->CurrentState(), State::dragDecreasing);
    Seconds(0.2f);
    EXPECT_FALSE(motor->rope->RopeEnabled());
}

TEST_F(AirborneTest, ARopeShotAtNothingShowsAMissAndEndsTheAction) {
    Press(InputType::ShootRope);
    EXPECT_FALSE(motor->IsRopeFlying());
    EXPECT_EQ(motor->RopeState(), RopeShootState::Default);
    EXPECT_TRUE(motor->rope->RopeEnabled());
    Seconds(0.5f);
    EXPECT_FALSE(motor->rope->RopeEnabled()) << "a miss straightens and goes";
}

TEST_F(AirborneTest, SuperFlightSprintsAlongTheLookAndAboveTheLimitTheBannerShowsAndHealthFalls) {
    std::string banner;
    // The string mirrors the warning: showing fills it and hiding empties it, so empty() tells
    // whether the banner is up.
    game::character::player::Ports().ShowDanger = [&banner](const char* text) { banner = text; };
    game::character::player::Ports().HideDanger = [&banner] { banner.clear(); };
    motor->UseSuperFly = true;
    Press(InputType::Fly);
    Frames(2);
    ASSERT_TRUE(motor->IsSuperFlying);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Fly);
    body->SetPose(Vec3(0, 50, 0), engine::IdentityQuat());
    Hold(InputType::Sprint, true);
    Stick(Vec2(0, 1));
    Seconds(1);
    EXPECT_NEAR(glm::length(Body().Velocity()), motor->SuperFlySprintSpeed, 3);
    EXPECT_TRUE(banner.empty());
    // Read after the sprint at 50 m and before the move to 110 m, so the later difference holds
    // one second of height damage.
    const float health = player->Health.Current;
    Hold(InputType::Sprint, false);
    Stick(Vec2(0));
    body->SetPose(Vec3(0, 110, 0), engine::IdentityQuat());
    Seconds(1);
    EXPECT_FALSE(banner.empty());
    EXPECT_NEAR(player->Health.Current, health - motor->OverHighDamagePerTic, 2) << "25 a second above 100 m";
    body->SetPose(Vec3(0, 60, 0), engine::IdentityQuat());
    Frames(2);
    EXPECT_TRUE(banner.empty());
}

TEST_F(AirborneTest, FlyingIntoAWallSlidesAlongIt) {
    Block("Wall", Vec3(0, 50, 6), Vec3(40, 100, 2), "ComplexStaticObject");
    motor->UseSuperFly = true;
    Press(InputType::Fly);
    // The 30 degree turn splits the flight into 0.87 toward the wall and 0.5 along it. The near
    // face is at z 5, and the sideways part is what remains to slide with.
    body->SetPose(Vec3(0, 20, 0), engine::Euler({0, 30, 0}));
    Frames(2);
    Stick(Vec2(0, 1));
    Seconds(1.5f);
    EXPECT_TRUE(motor->FlyNearWalls());
    EXPECT_LT(At().z, 5.1f) << "not through the wall";
    const float x = At().x;
    Seconds(0.5f);
    EXPECT_GT(At().x, x + 1) << "slides along it";
}

}  // namespace
}  // namespace hero_test
