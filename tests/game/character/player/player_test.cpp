/*
 * Checks the player's own rules on top of the motor: what sprints and jumps cost in stamina, what
 * landings and great heights cost in health, how inputs change the demand, and when a fallen body
 * may get up. Most tests hold inputs and let the simulation run, reading the result from the
 * player or the motor; the landing and ragdoll tests call the player directly to set up an exact
 * case. Timings rest on steps of 0.02 s, so 50 of them make a second.
 */
#include "engine/physics/rigidbody.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace hero_test {
namespace {

using PlayerTest = HeroWorld;

TEST_F(PlayerTest, SprintingSpendsStaminaAndItRefillsAfterTheDelay) {
    auto& stamina = player->stats.stamina;
    const float full = stamina.Current;
    ASSERT_GT(full, 0);
    Stick(Vec2(0, 1));
    Hold(InputType::Sprint, true);
    Seconds(2);
    EXPECT_EQ(player->State(), Player::MoveState::Sprint);
    // StaminaPerSprint is a cost per second. The tolerance of 0.04 of it equals two steps of
    // sprinting, the few that may go unpaid at the start.
    const float spent = full - stamina.Current;
    // Two seconds of cost, less the first step or two before the body moves forward.
    EXPECT_NEAR(spent, player->StaminaPerSprint * 2, player->StaminaPerSprint * 0.04f);
    EXPECT_GT(spent, 0.1f * stamina.Max) << "the hero's sprint visibly drains the bar";
    Hold(InputType::Sprint, false);
    Stick(Vec2(0));
    Seconds(1);
    EXPECT_NEAR(stamina.Current, full - spent, 0.01f) << "no refill within 1.5 s of the sprint";
    // Together with the second before, 2.5 s have passed since the sprint, so about one second of
    // refill lies behind the delay of 1.5 s.
    Seconds(1.5f);
    EXPECT_GT(stamina.Current, full - spent + 0.1f);
}

TEST_F(PlayerTest, ASprintWithoutStaminaIsARunAndSpendsNothing) {
    auto& stamina = player->stats.stamina;
    // Leaves half a second's worth of sprint: the bar is not empty, yet the sprint must be refused
    // outright and not run until the rest is used up.
    stamina.Setup(player->StaminaPerSprint * 0.5f, stamina.Max);
    const float left = stamina.Current;
    Stick(Vec2(0, 1));
    Hold(InputType::Sprint, true);
    Seconds(1);
    EXPECT_NE(player->State(), Player::MoveState::Sprint);
    EXPECT_FLOAT_EQ(stamina.Current, left);
    EXPECT_LT(motor->GetForwardAmount(), 0.85f) << "the run's 80 % of the demand";
}

TEST_F(PlayerTest, AJumpCostsItsStamina) {
    auto& stamina = player->stats.stamina;
    const float full = stamina.Current;
    Hold(InputType::Jump, true);
    Frames(1);
    Hold(InputType::Jump, false);
    EXPECT_FLOAT_EQ(stamina.Current, full - player->StaminaPerJump);
}

// Damage is the health actually lost, so it cannot exceed Health: a landing at 12 costs 4 from a
// health of 100, but 3 from a health of 3.
struct FallCase {
    float Speed;
    float Health;  // before the landing
    float Damage;
    bool KnockedDown;
};

TEST_F(PlayerTest, AHardLandingHurtsAndOnlyALivingBodyIsKnockedDown) {
    // The body's one ragdoll is reused: the lethal landing goes before a knock-down leaves a
    // wake-up part on it.
    for (const FallCase& fall :
         {FallCase{9.5f, 100, 0, false}, FallCase{12, 3, 3, false}, FallCase{12, 100, 4, true}}) {
        SCOPED_TRACE(testing::Message() << "speed " << fall.Speed << ", health " << fall.Health);
        player->Initialization(true);
        // Set after Initialization, so the case's health is the one the landing meets.
        player->Health.Setup(fall.Health, 100);
        player->OnFallImpact(Vec3(0, -fall.Speed, 0));
        EXPECT_NEAR(fall.Health - player->Health.Current, fall.Damage, 0.01f);
        auto* ragdoll = player->CurrentRagdoll();
        // A ragdoll alone does not count as a knock-down, since a dead body has one too; the
        // wake-up part is what tells them apart.
        const bool wakes = ragdoll && ragdoll->GetInChildren<game::character::ragdoll::RagdollWakeUper>(true);
        EXPECT_EQ(wakes, fall.KnockedDown) << "a ragdoll that gets up";
        if (fall.Health <= fall.Damage) EXPECT_TRUE(player->IsDead());
        player->ClearCurrentRagdoll();
        Frames(2);
    }
}

TEST_F(PlayerTest, ADropFromAFirstFloorRoofHurtsOnLanding) {
    body->SetPosition(Vec3(0, 9, 0));
    // One step refreshes the ground flag after the move; without it the loop could stop at once on
    // the flag from before the drop.
    Frames(1);
    for (int i = 0; i < 200 && !motor->AnimOnGround; ++i) Frames(1);
    ASSERT_TRUE(motor->AnimOnGround);
    // About 13 m/s at the ground, sampled up to five steps before it.
    EXPECT_GT(100 - player->Health.Current, 2.0f);
    EXPECT_LT(100 - player->Health.Current, 12.0f);
    EXPECT_NE(player->CurrentRagdoll(), nullptr) << "knocked down";
}

// A plain run demands 0.8, so Walk gives 0.4. With WalkByDefault the same held input means a run
// and the value returns to 0.8.
TEST_F(PlayerTest, TheWalkInputHalvesTheDemandAndWalkByDefaultSwapsIt) {
    Stick(Vec2(0, 1));
    Hold(InputType::Walk, true);
    Seconds(0.5f);
    EXPECT_NEAR(motor->GetForwardAmount(), 0.4f, 0.02f);
    player->WalkByDefault = true;
    Seconds(0.5f);
    EXPECT_NEAR(motor->GetForwardAmount(), 0.8f, 0.02f);
}

TEST_F(PlayerTest, HoldingTheFlyInputTogglesFlightAtMostEveryThirdOfASecond) {
    motor->UseSuperFly = true;
    Hold(InputType::Fly, true);
    // Counts changes of the flying state between steps. At one toggle every third of a second, a
    // second holds three, or four if one falls on its last step.
    int toggles = 0;
    bool flying = player->IsFlying();
    for (int i = 0; i < 50; ++i) {  // 1 s
        Frames(1);
        if (player->IsFlying() != flying) ++toggles;
        flying = player->IsFlying();
    }
    EXPECT_GE(toggles, 3);
    EXPECT_LE(toggles, 4);
    // Aim, crouch and sprint wait until the fly input is let go.
    Hold(InputType::Crouch, true);
    Frames(2);
    EXPECT_NE(player->State(), Player::MoveState::Crouch);
    Hold(InputType::Fly, false);
    // An odd number of toggles leaves the player in the air, so a flight still on is ended before
    // crouch is expected.
    if (player->IsFlying()) {
        Hold(InputType::Fly, true);
        Seconds(0.4f);
        Hold(InputType::Fly, false);
    }
    Frames(2);
    EXPECT_EQ(player->State(), Player::MoveState::Crouch);
}

TEST_F(PlayerTest, FlyingTooHighCostsHealthEverySecond) {
    motor->UseSuperFly = true;
    Hold(InputType::Fly, true);
    Frames(2);
    Hold(InputType::Fly, false);
    ASSERT_TRUE(player->IsFlying());
    body->SetPosition(Vec3(0, motor->MaxHigh + 20, 0));
    // Without gravity the body does not sink back below MaxHigh during the second that is
    // measured.
    body->Get<engine::Rigidbody>()->SetUseGravity(false);
    const float before = player->Health.Current;
    Seconds(1);
    EXPECT_NEAR(before - player->Health.Current, motor->OverHighDamagePerTic, 1.0f);
}

TEST_F(PlayerTest, APlayerKilledWhileLyingNeverGetsUp) {
    using game::character::ragdoll::RagdollState;
    using game::character::ragdoll::RagdollStatus;
    using game::character::ragdoll::RagdollWakeUper;
    // Killed as it lies, as it blends into the get-up and as the get-up plays.
    for (RagdollState when : {RagdollState::Ragdolled, RagdollState::BlendToAnim, RagdollState::Animated}) {
        SCOPED_TRACE(static_cast<int>(when));
        // The case before left the player dead, so he is revived and set up again before the next
        // ragdoll.
        player->Resurrect();
        player->Initialization(true);
        Frames(2);
        player->ReplaceOnRagdoll(true, body->Forward() * -40.0f, false);
        auto* ragdoll = player->CurrentRagdoll();
        ASSERT_NE(ragdoll, nullptr);
        auto* wakeUper = ragdoll->GetInChildren<RagdollWakeUper>(true);
        ASSERT_NE(wakeUper, nullptr);
        // Steps singly for up to 12 s, so the hit lands as soon as the wanted state is reached and
        // not somewhere later in it.
        for (int i = 0; i < 600 && wakeUper->CurrentState != when; ++i) Frames(1);
        ASSERT_EQ(wakeUper->CurrentState, when);
        wakeUper->Get<RagdollStatus>()->OnHit(game::character::damage::DamageType::Bullet, nullptr, 1000, Vec3(0),
                                              Vec3(0), 0);
        EXPECT_TRUE(player->IsDead());
        EXPECT_EQ(wakeUper->MainObject(), nullptr) << "the episode goes on";
        // Six more seconds give a get-up that was not cancelled time to show itself.
        Seconds(6);
        EXPECT_FALSE(body->ActiveSelf()) << "the dead body stood up";
        EXPECT_TRUE(player->IsDead());
        EXPECT_EQ(player->CurrentRagdoll(), ragdoll);
    }
}

}  // namespace
}  // namespace hero_test
