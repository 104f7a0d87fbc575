// The motor's step: the order of its parts, the state machine, the stick's conversion into
// forward, turn and strafe amounts, the turns and the capsule.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/animation/motor_animator.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"

namespace game::character::motor {

using engine::Vec3;

// Order matters. ManageSuperFlying runs before the state machine, which reads IsSuperFlying, and
// the state machine before the turns and the capsule, which read animState. velocity is taken from
// the rigid body, changed by the handlers and written back at the end, so a handler that wants
// another speed must set velocity: a value set on the body alone is overwritten.
void AnimationController::Move(const Input& record) {
    if (!MainAnimator) return;
    input = record;
    if (isPlayer) ManageSuperFlying();
    UpdateAnimState();
    lookPos = input.lookPos;
    if (rbody) velocity = rbody->Velocity();
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();
    if (AnimOnGround || PlayerSwims()) {
        if (ShouldStickToGround() && !(isPlayer && IsSuperFlying)) HandleGroundedVelocities();
    } else if (!(isPlayer && IsSuperFlying)) {
        HandleAirborneVelocities();
    }
    if (isPlayer) {
        if (EnableClimbWalls && !IsSuperFlying && !PlayerSwims()) WallClimbCheck();
        if ((useRope || (IsSuperFlying && UseRopeWhileFlying)) && !(animState == AnimState::Fly && input.sprint))
            HandleRopeStage();
        if (PlayerSwims()) SetHasWall(false);
    }
    animatorDriver->UpdateAnimator();
    if (rbody) rbody->SetVelocity(velocity);
}

bool AnimationController::ShouldStickToGround() const {
    switch (animState) {
        case AnimState::Jump:
        case AnimState::WallClimb:
        case AnimState::Fly:
        case AnimState::FlyAim:
            return false;
        default:
            return !ropeIsActive && !PlayerSwims();
    }
}

// The default state is brought in line with flight first, because the cases below fall back on it:
// when flight ends in Fly with no other input, the default turns to Move and animState follows in
// the same step. Death goes before crouch and crouch before aim. States such as WallClimb and
// Obstacle are left for other code to end.
void AnimationController::UpdateAnimState() {
    if (defAnimState == AnimState::Fly && !IsSuperFlying) defAnimState = AnimState::Move;
    if (defAnimState == AnimState::Move && IsSuperFlying) defAnimState = AnimState::Fly;
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim: {
            const bool flying = animState == AnimState::Fly || animState == AnimState::FlyAim;
            if (input.die)
                animState = AnimState::Death;
            else if (input.crouch && !flying)
                animState = AnimState::Crouch;
            else if (input.AttackState.Aim)
                animState = flying ? AnimState::FlyAim : AnimState::MoveAim;
            else
                animState = defAnimState;
            break;
        }
        case AnimState::Death:
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            if (IsSuperFlying) animState = AnimState::Fly;
            break;
        default:
            break;
    }
}

void AnimationController::ConvertMoveInput() {
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    // Turned into the body's axes as a direction (no translation); its length stays the demand.
    const Vec3 local = Owner().InverseTransformDirection(input.camMove);
    // Aiming and hovering take the raw stick, so sideways input strafes instead of turning the
    // body.
    if (input.AttackState.Aim || (IsSuperFlying && !input.sprint)) {
        turnAmount = 0;
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
    } else {
        forwardAmount = local.z;
        // In radians: a demand straight to the right is (1, 0, 0) in the body's axes and gives
        // atan2(1, 0), about 1.57; straight ahead gives 0.
        turnAmount = std::atan2(local.x, local.z);
        strafeAmount = local.x;
    }
}

// Acts only when there is almost no forward demand, and leaves angles within the threshold alone.
// With autoTurnSpeed at 2, a look 90 degrees aside adds 90 * 2 * 0.001 = 0.18 to the turn.
void AnimationController::TurnTowardsCameraForward() {
    if (std::abs(forwardAmount) >= 0.01f) return;
    const Vec3 look = Owner().InverseTransformDirection(lookPos - Owner().Position());
    const float angle = glm::degrees(std::atan2(look.x, look.z));
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += angle * advancedSettings.autoTurnSpeed * 0.001f;
}

void AnimationController::ScaleCapsule() {
    if (!capsule) return;
    float factor = 1;
    if (animState == AnimState::Crouch && AnimOnGround)
        factor = advancedSettings.crouchHeightFactor;
    else if (animState == AnimState::Fly || animState == AnimState::FlyAim)
        factor = advancedSettings.FlyHeightFactor;
    // Height and centre move in limited steps, at 0.02 s at most 0.08 and 0.04, so the capsule
    // does not jump when a crouch or flight begins.
    const float dt = engine::Time::FixedDeltaTime();
    const float goal = factor * originalHeight;
    const float height = capsule->Height();
    if (std::abs(height - goal) > 0.01f) {
        const float stepMax = 4 * dt;
        capsule->SetHeight(height + std::clamp(goal - height, -stepMax, stepMax));
    }
    const Vec3 centreGoal(0, goal * half, 0);
    const Vec3 centre = capsule->Center();
    if (centre != centreGoal) {
        const Vec3 toGoal = centreGoal - centre;
        const float distance = glm::length(toGoal);
        const float stepMax = 2 * dt;
        // The last step lands on the goal exactly; a full step there would overshoot it.
        capsule->SetCenter(distance <= stepMax ? centreGoal : centre + toGoal / distance * stepMax);
    }
}

// Aiming bodies are left out because OnRootMotion turns them. The rate blends by forward demand,
// with backing up counted as standing: rates of 180 and 360 at half forward give 270, and a turn
// amount of 1 over 0.02 s is then 5.4 degrees.
void AnimationController::ApplyExtraTurnRotation() {
    if (animState != AnimState::Move && animState != AnimState::Crouch && animState != AnimState::Fly) return;
    const float rate = std::lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed,
                                 std::clamp(forwardAmount, 0.0f, 1.0f));
    const float degrees = rate * turnAmount * engine::Time::FixedDeltaTime();
    if (degrees == 0) return;
    auto& object = Owner();
    object.SetRotation(object.Rotation() * engine::Euler({0, degrees, 0}));
}

}  // namespace game::character::motor
