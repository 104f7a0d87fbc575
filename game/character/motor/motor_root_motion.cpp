// The clips' root motion: an aiming body faces the look point, and on the ground (or swimming)
// the body moves at the animation's own speed times moveSpeedMultiplier.

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/motor/animation_controller.h"

namespace game::character::motor {

using engine::Vec3;

// Rotations stack: the turn toward the look point comes first, then the clip's own delta. While
// super-flying the clip's motion is ignored, and a player is steered by SuperFlyMovement instead.
void AnimationController::OnRootMotion() {
    if (isGetinOutState || !MainAnimator) return;
    auto& object = Owner();
    const float dt = engine::Time::DeltaTime();
    const Vec3 lookDelta = object.InverseTransformDirection(lookPos - object.Position());
    if (animState == AnimState::MoveAim) {
        float yaw = glm::degrees(std::atan2(lookDelta.x, lookDelta.z));
        // Smoothing turns by a share of the remaining angle: at a 0.02 s frame the factor is 0.2,
        // so being 30 degrees off gives a turn of 6.
        if (input.smoothAimRotation) yaw *= dt * 10;
        object.SetRotation(object.Rotation() * engine::Euler({0, yaw, 0}));
    } else if (isPlayer && animState == AnimState::Obstacle) {
        ObstacleRootMotion();
    } else if (isPlayer && animState == AnimState::WallClimb) {
        WallClimbRootMotion();
    }
    if (IsSuperFlying) {
        if (isPlayer) SuperFlyMovement(lookDelta);
    } else {
        const auto& root = MainAnimator->RootMotion();
        object.SetRotation(object.Rotation() * root.DeltaRotation);
        // A zero frame time would divide by zero below. A clip step of 0.05 m in 0.02 s with a
        // multiplier of 1 becomes 2.5 m/s.
        if ((AnimOnGround || PlayerSwims()) && dt > 0 && rbody) {
            Vec3 speed = root.DeltaPosition * moveSpeedMultiplier / dt;
            speed.y = 0;
            rbody->SetVelocity(speed);
        }
    }
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != body::AttackState::RangedRecharge;
}

}  // namespace game::character::motor
