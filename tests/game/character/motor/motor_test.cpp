/*
 * Runs a hero body in a simulated world and checks how its motor answers input, falls, deaths and
 * resets. Some tests go through the player: they hold inputs or push the stick, let steps pass
 * with Frames or Seconds, then read the animation state, position, velocity or capsule. Others set
 * player->Remote and pass records straight to motor->Move, so that no player input competes with
 * them. A changed input or position shows in the motor only after a step or a Move, which is why
 * the checks follow one.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace hero_test {
namespace {

using MotorTest = HeroWorld;

struct GaitCase {
    const char* Name;
    bool Walk;
    bool Sprint;
    float Speed;  // m/s of the clips' root motion
};

// The first 1.5 s bring the body up to speed and are not measured; the average is taken over the
// next 2 s. The tolerance is 15 %, so a run of 5 m/s passes between 4.25 and 5.75. The distance
// ignores height, which has its own check.
TEST_F(MotorTest, GroundSpeedComesFromTheClipsRootMotion) {
    for (const GaitCase& gait :
         {GaitCase{"walk", true, false, 2}, GaitCase{"run", false, false, 5}, GaitCase{"sprint", false, true, 8}}) {
        SCOPED_TRACE(gait.Name);
        Hold(InputType::Walk, gait.Walk);
        Hold(InputType::Sprint, gait.Sprint);
        Stick(Vec2(0, 1));
        Seconds(1.5f);
        const Vec3 from = At();
        Seconds(2);
        EXPECT_NEAR(FlatDistance(At(), from) / 2, gait.Speed, gait.Speed * 0.15f);
        EXPECT_TRUE(motor->AnimOnGround);
        EXPECT_NEAR(At().y, 0, 0.05f);
        // Stick and inputs are let go before the next gait, so each case starts from a body at
        // rest.
        Stick(Vec2(0));
        Hold(InputType::Sprint, false);
        Hold(InputType::Walk, false);
        Seconds(1);
        EXPECT_LT(glm::length(body->Get<engine::Rigidbody>()->Velocity()), 0.2f) << "standing still";
    }
}

TEST_F(MotorTest, JumpRisesAboutOnePointTwoSevenMetresAndLandsOnTheGround) {
    Hold(InputType::Jump, true);
    Frames(1);
    Hold(InputType::Jump, false);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Jump);
    float peak = 0;
    // A negative value means no landing yet; it ends the loop once set and lets the assertion
    // below tell a missing landing from one at height 0.
    float landedAt = -1;
    for (int i = 0; i < 150 && landedAt < 0; ++i) {
        Frames(1);
        peak = std::max(peak, At().y);
        // The first six steps are not accepted as a landing, because the motor may still report
        // the ground it is leaving.
        if (i > 5 && motor->AnimOnGround) landedAt = At().y;
    }
    EXPECT_NEAR(peak, 1.27f, 0.08f);
    ASSERT_GE(landedAt, 0) << "never landed";
    EXPECT_LT(landedAt, 0.25f) << "landed in mid-air";
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    Seconds(1);
    EXPECT_NEAR(At().y, 0, 0.03f) << "settled onto the ground";
}

TEST_F(MotorTest, JumpIsRefusedUnderALowCeilingAndSoonAfterLanding) {
    auto& ceiling = world.CreateObject("Ceiling");
    ceiling.SetLayer(engine::Layers::NameToLayer("SimpleStaticObject"));
    ceiling.SetPosition(Vec3(0, 2.5f, 0));
    ceiling.Add<engine::BoxCollider>(Vec3(4, 0.2f, 4));
    Frames(2);
    Hold(InputType::Jump, true);
    Frames(3);
    Hold(InputType::Jump, false);
    EXPECT_NE(motor->CurAnimState(), AnimState::Jump);
    EXPECT_LT(At().y, 0.05f);

    // The ceiling goes before the second half, so that a refusal there can come from the landing
    // delay alone.
    world.Destroy(ceiling);
    Frames(2);
    // A drop: the body is airborne, and a jump asked right after touching down is refused.
    body->SetPosition(Vec3(0, 0.6f, 0));
    Frames(1);
    ASSERT_FALSE(motor->AnimOnGround);
    for (int i = 0; i < 100 && !motor->AnimOnGround; ++i) Frames(1);
    ASSERT_TRUE(motor->AnimOnGround);
    // The input stays held from here on: two steps (0.04 s) fall inside the delay of 0.25 s, and
    // the second that follows outlasts it.
    Hold(InputType::Jump, true);
    Frames(2);
    EXPECT_NE(motor->CurAnimState(), AnimState::Jump) << "within 0.25 s of the last airborne step";
    Seconds(1);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Jump) << "held: it jumps once the delay is over";
}

// The centre stays at half the height, 1.2 with 0.6 and 2 with 1, so the capsule's bottom remains
// at the body's origin and the feet neither sink nor lift.
TEST_F(MotorTest, CrouchShrinksTheCapsuleAndStandingUpRestoresIt) {
    auto* capsule = body->Get<engine::CapsuleCollider>();
    Hold(InputType::Crouch, true);
    Seconds(0.5f);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Crouch);
    EXPECT_NEAR(capsule->Height(), 1.2f, 0.01f);
    EXPECT_NEAR(capsule->Center().y, 0.6f, 0.01f);
    Hold(InputType::Crouch, false);
    Seconds(0.5f);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    EXPECT_NEAR(capsule->Height(), 2, 0.01f);
    EXPECT_NEAR(capsule->Center().y, 1, 0.01f);
}

TEST_F(MotorTest, FrictionIsHighStandingAndZeroWhileMoving) {
    auto* capsule = body->Get<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->Material().Friction, motor->advancedSettings.highFrictionMaterial.Friction);
    Stick(Vec2(0, 1));
    Frames(2);
    EXPECT_EQ(capsule->Material().Friction, motor->advancedSettings.zeroFrictionMaterial.Friction);
}

TEST_F(MotorTest, DeathHoldsUntilAResetWhateverElseIsAsked) {
    player->Remote = true;  // the test hands the records to the motor itself
    AnimationController::Input record;
    record.die = true;
    motor->Move(record);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Death);
    // Clearing the record drops the die flag, so the state has to hold by itself while crouch,
    // jump and aim are asked together.
    record = {};
    record.crouch = true;
    record.jump = true;
    record.AttackState.Aim = true;
    motor->Move(record);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Death);
    record = {};
    record.reset = true;
    motor->Move(record);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    record = {};
    // The same aim that death refused is accepted after the reset, which shows that death was the
    // reason for the refusal.
    record.AttackState.Aim = true;
    motor->Move(record);
    EXPECT_EQ(motor->CurAnimState(), AnimState::MoveAim);
}

TEST_F(MotorTest, AFallFasterThanAJumpLeavesTheJumpStateAndFallSpeedIsCapped) {
    player->Remote = true;
    body->SetPosition(Vec3(0, 40, 0));
    motor->SetAnimState(AnimState::Jump);
    motor->MaxFallSpeed = 12;
    float fastest = 0;
    // A hundred steps are 2 s. At no more than 12.5 m/s the body falls 25 m at most, so from 40 m
    // it is still in the air when the state is checked.
    for (int i = 0; i < 100; ++i) {
        motor->Move({});
        Frames(1);
        fastest = std::max(fastest, -body->Get<engine::Rigidbody>()->Velocity().y);
    }
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    EXPECT_LT(fastest, 12.5f);
}

// The protections are counted, one count per holder. The combo and the flight make two on
// collisions, the shop item takes the flight's back and leaves one, and the reset must leave that
// one alone; taking another would bring it to zero and strip the combo's protection.
TEST_F(MotorTest, ResetInFlightGivesBackOnlyTheProtectionsTheFlightStillHolds) {
    motor->UseSuperFly = true;
    motor->RDCollInvulOnFly = true;
    motor->RDExpInvulOnFly = true;
    player->SetRDCollInvul(true);  // another source, a combo, holds its own count
    // The wait of 0.4 s is longer than the third of a second that must pass between two toggles,
    // so the next call is not swallowed.
    auto toggleFlight = [this] {
        Hold(InputType::Fly, true);
        Frames(2);
        Hold(InputType::Fly, false);
        Seconds(0.4f);
    };
    toggleFlight();
    ASSERT_TRUE(motor->IsSuperFlying);
    EXPECT_TRUE(player->RDExpInvul());
    // The shop item gives the collision protection back while flying: once.
    motor->SetCollisionInvulStatus(false);
    EXPECT_TRUE(player->RDCollInvul()) << "the combo's count stays";
    // A knock-down that ends the flight: the player's base movement goes back to walking and the
    // motor is reset, so no stop of the flight ever follows.
    motor->KeepFlyingAfterRagdoll = false;
    player->ResetMoveState();
    motor->Reset();
    EXPECT_FALSE(motor->IsSuperFlying);
    EXPECT_FALSE(player->RDExpInvul()) << "the flight's explosion protection is released";
    EXPECT_TRUE(player->RDCollInvul()) << "the combo's count is not taken a second time";
    // Flying again and landing leaves no count of the flight behind.
    motor->SetCollisionInvulStatus(true);
    toggleFlight();
    ASSERT_TRUE(motor->IsSuperFlying);
    toggleFlight();
    ASSERT_FALSE(motor->IsSuperFlying);
    EXPECT_FALSE(player->RDExpInvul());
    // With the combo's count gone the protection must end; a count left behind by the second
    // flight would keep it up.
    player->SetRDCollInvul(false);
    EXPECT_FALSE(player->RDCollInvul());
}

TEST_F(MotorTest, ResetInMidAirLeavesTheBodyAirborneInTheDefaultState) {
    player->Remote = true;
    body->SetPosition(Vec3(0, 10, 0));
    // The body is put into another state first, so that finding Move after the reset proves a
    // change.
    motor->SetAnimState(AnimState::Crouch);
    Frames(5);
    motor->Reset();
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    // The sensor looks again in the next step.
    motor->Move({});
    Frames(1);
    motor->Move({});
    EXPECT_FALSE(motor->AnimOnGround);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
}

}  // namespace
}  // namespace hero_test
