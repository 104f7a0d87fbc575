// Back to the default state after a knock-down, a resurrection or the loss of a shop item.

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/sensors/surface_sensor.h"

namespace game::character::motor {

void AnimationController::Reset() {
    if (MainAnimator) MainAnimator->StopPlayback();
    input.AttackState.Aim = false;
    input.crouch = false;
    input.jump = false;
    input.die = false;
    input.shootRope = false;
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = turnAmount = strafeAmount = 0;
    velocity = engine::Vec3(0);
    prevFallVelocity = engine::Vec3(0);
    if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    // The other stop actions of the flight are skipped, but the knock-down protection it still holds
    // goes back: a reset in flight must not leave the body unknockable for good.
    if (IsSuperFlying) ReleaseFlightProtections();
    IsSuperFlying = false;
    const Input cleared = input;
    Move(cleared);
}

}  // namespace game::character::motor
