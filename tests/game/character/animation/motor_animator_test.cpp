/*
 * Feeds input records straight to the hero's motor and checks which animator parameters and states
 * come out. Several tests step one record per frame, because a melee request lasts until a record
 * arrives without one. Others read the animator right after the motor's Move, before another frame
 * has run, or let time pass until a clip has advanced.
 */
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace hero_test {
namespace {

using game::character::body::AttackState;

class MotorAnimatorTest : public HeroWorld {
protected:
    MotorAnimatorTest() {
        player->Remote = true;  // the test hands the records to the motor itself
        animator = body->Get<engine::Animator>();
    }
    // Hands over one record and then runs one frame, in that order, so the animator has had a
    // frame with the record when a test looks at it.
    void Step(const AnimationController::Input& record) {
        motor->Move(record);
        Frames(1);
    }
    engine::Animator* animator = nullptr;
};

TEST_F(MotorAnimatorTest, AMeleeRequestPlaysUntilTheFirstRecordWithoutOneAndIdleCountsAsARequest) {
    AnimationController::Input record;
    record.AttackState.MeleeAttackState = AttackState::MeleeIdle;  // a weapon cooling down
    Step(record);
    EXPECT_TRUE(animator->GetBool("DoMelee"));
    // Idle reaches the animator as -1 and still sets DoMelee, so a caller that wants no melee must
    // send MeleeNone.
    EXPECT_EQ(animator->GetInteger("Melee"), -1);
    record.AttackState.MeleeAttackState = 3;  // PunchRight1
    Step(record);
    EXPECT_EQ(animator->GetInteger("Melee"), 3);
    record.AttackState.MeleeAttackState = AttackState::MeleeNone;
    Step(record);
    EXPECT_FALSE(animator->GetBool("DoMelee"));
}

TEST_F(MotorAnimatorTest, AFreshAttackRecordIsAllZeroAndAsksForTheFirstLeftPunch) {
    const AttackState fresh;
    EXPECT_EQ(fresh.MeleeAttackState, 0);
    EXPECT_EQ(fresh.RangedAttackState, 0);
    EXPECT_EQ(fresh.RangedWeaponType, 0);
    EXPECT_EQ(fresh.MeleeWeaponType, 0);
    EXPECT_FALSE(fresh.Aim || fresh.CanAttack);
    AnimationController::Input record;
    Step(record);
    EXPECT_TRUE(animator->GetBool("DoMelee"));
    EXPECT_EQ(animator->GetInteger("Melee"), 0);
    // A body that does nothing hands the cleared record instead: no melee at all.
    record.AttackState = AttackState::Cleared();
    Step(record);
    EXPECT_FALSE(animator->GetBool("DoMelee"));
}

TEST_F(MotorAnimatorTest, WithASmashTemplateAndNobodyAheadAMeleeRequestIsAGroundSmash) {
    // Static, as the motor is given just a pointer to it; the empty builder is enough because the
    // test looks at the choice of animation, not at the smash object.
    static const engine::Template smash{"Smash", [](engine::SceneObject&) {}};
    motor->SmashPrefab = &smash;
    AnimationController::Input record;
    record.AttackState.MeleeAttackState = 0;
    motor->Move(record);
    EXPECT_TRUE(animator->GetBool("DoSmash"));
    EXPECT_FALSE(animator->GetBool("DoMelee"));
    EXPECT_FALSE(motor->useIKLook);
    // Someone tagged "Player" within 4 m ahead gets the punch instead.
    auto& other = world.CreateObject("Other");
    other.SetTag("Player");
    other.SetLayer(engine::Layers::NameToLayer("Character"));
    // 2 m ahead is within the 4 m reach, and the box, 2 m high and centred 1 m above the body's
    // origin, covers heights 0 to 2 m.
    other.SetPosition(body->Position() + body->Forward() * 2.0f + Vec3(0, 1, 0));
    other.Add<engine::BoxCollider>(Vec3(1, 2, 1));
    Frames(1);
    motor->Move(record);
    EXPECT_TRUE(animator->GetBool("DoMelee"));
    EXPECT_FALSE(animator->GetBool("DoSmash"));
}

TEST_F(MotorAnimatorTest, AimingFreezesTurnAndCrouchAndVehiclesCountLeavingFromAHundred) {
    AnimationController::Input record;
    record.crouch = true;
    Step(record);
    EXPECT_TRUE(animator->GetBool("Crouch"));
    // The new record has crouch false, so a Crouch that is still true can come just from the
    // aiming rule.
    record = {};
    record.AttackState.Aim = true;
    Step(record);
    EXPECT_TRUE(animator->GetBool("Strafe"));
    EXPECT_TRUE(animator->GetBool("Crouch")) << "kept while aiming";

    motor->GetInOutVehicle(0, true, false, true, false, false);  // a car, getting in on the left
    EXPECT_EQ(animator->GetInteger("VehicleType"), 0);
    EXPECT_TRUE(animator->GetBool("CharacterLeftFromVehicle"));
    // Leaving shows as 100 plus the vehicle type: type 0 becomes 100, which keeps the two
    // directions apart in one parameter.
    motor->GetInOutVehicle(0, false, false, true, false, false);
    EXPECT_EQ(animator->GetInteger("VehicleType"), 100);
    EXPECT_TRUE(motor->IsGettingInOrOut());
    Seconds(3);
    EXPECT_FALSE(motor->IsGettingInOrOut()) << "released when the exit's clip is 70 % through";
}

TEST_F(MotorAnimatorTest, DieAndResetTriggersCancelEachOther) {
    AnimationController::Input record;
    // Both triggers go in with a single Move, the case where the order of handling them decides
    // the outcome.
    record.die = true;
    record.reset = true;
    motor->Move(record);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Death);
    Seconds(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Death") << "a step with both ends with Die set";
}

}  // namespace
}  // namespace hero_test
