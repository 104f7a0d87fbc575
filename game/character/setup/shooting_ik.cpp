/*
 * Places the left hand through the animator's IK pass, using target objects that the gun moves.
 * The gun's grip switches the handler on when enabled and then writes the target positions each
 * frame; the handler reads them in OnIk. The handler's flag and its two target objects are the
 * state they share.
 */
#include "game/character/setup/shooting_ik.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"

namespace game::character::setup {

void ShootinIKHandler::OnStart() {
    if (auto* found = Get<engine::Animator>()) anim = engine::Ref<engine::Animator>(*found);
    auto* motor = Get<motor::AnimationController>();
    // The motor may sit on this object or on one above it; without one OnIk does nothing.
    if (!motor) motor = GetInParent<motor::AnimationController>();
    if (motor) animationController = engine::Ref<motor::AnimationController>(*motor);
}

void ShootinIKHandler::OnIk(int) {
    if (!DoIKAnimation || !anim || !animationController || !animationController->IsAming()) return;
    if (leftIKHandTarget) {
        anim->SetIkPositionWeight(engine::IkGoal::LeftHand, ikWeightHand);
        anim->SetIkPosition(engine::IkGoal::LeftHand, leftIKHandTarget->Position());
        anim->SetIkRotation(engine::IkGoal::LeftHand, leftIKHandTarget->Rotation());
    }
    if (leftIKHandHint) {
        anim->SetIkHintPositionWeight(engine::IkHint::LeftElbow, ikWeightElbow);
        anim->SetIkHintPosition(engine::IkHint::LeftElbow, leftIKHandHint->Position());
    }
}

void IKPointOnGun::OnEnable() {
    // The handler of the body that holds the gun: a gun in another body's hand leaves the
    // player's hand alone.
    if (!IKHandler)
        if (auto* found = GetInParent<ShootinIKHandler>()) IKHandler = engine::Ref<ShootinIKHandler>(*found);
    if (!IKHandler) return;
    IKHandler->DoIKAnimation = true;
    // Taken afresh at each enable, so OnFrame moves the targets of the handler in use.
    LeftHandTargetOnPlayer = IKHandler->leftIKHandTarget;
    LeftHandHintOnPlayer = IKHandler->leftIKHandHint;
}

// Only the request is withdrawn; the handler reference stays and is used again at the next enable.
void IKPointOnGun::OnDisable() {
    if (IKHandler) IKHandler->DoIKAnimation = false;
}

void IKPointOnGun::OnFrame() {
    if (LeftHandTargetOnPlayer) LeftHandTargetOnPlayer->SetPosition(Owner().Position());
    if (LeftHandHintOnPlayer && LeftHandHintOnWeapon)
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace game::character::setup
