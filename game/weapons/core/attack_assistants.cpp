/*
 * Turns the progress of animator attack states into calls on the weapon holder found on the
 * animator's own object. Entering a state re-arms its behaviour, and updates then fire the attack
 * and set a flag that holds back repeats. The holder is looked up once and kept while its
 * reference stays valid.
 */
#include "game/weapons/core/attack_assistants.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/flow/game_manager.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"

namespace game::weapons {

namespace {
engine::Ref<WeaponController> FindController(engine::Animator& animator) {
    auto* found = animator.Owner().Get<WeaponController>();
    return found ? engine::Ref<WeaponController>(*found) : engine::Ref<WeaponController>();
}
}  // namespace

void ShootingAssistant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!weaponController) weaponController = FindController(animator);
    if (!weaponController) {
        engine::log::Error("Can't find WeaponController");
        return;
    }
    // A delay of 0.25 s gives a speed of 4. A zero delay would divide by zero, so the animator
    // keeps its previous value.
    if (auto* weapon = weaponController->CurrentWeapon(); weapon && weapon->AttackDelay > 0)
        animator.SetFloat("ShootSpeed", 1.0f / weapon->AttackDelay);
    shooted = false;
}

void ShootingAssistant::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    if (!weaponController) return;
    if (!shooted) {
        weaponController->AttackWithWeapon();
        shooted = true;
    }
    // The integer part counts loops: past 90 % of the first loop this calls on every update.
    if (state.NormalizedTime > 0.9f) shooted = false;
}

void MeleeHitAssistant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    previousInteger = 0;
    meleeAttackState = animator.GetInteger("Melee");
    if (!weaponController) weaponController = FindController(animator);
    if (!weaponController && core::GameManager::ShowDebugs) engine::log::Error("Can't find WeaponController");
}

void MeleeHitAssistant::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The flag is set before the holder is looked up, so an entry without a holder uses up its one
    // attack.
    if (previousInteger != 0) return;
    previousInteger = 1;
    if (!weaponController) weaponController = FindController(animator);
    // Uses the value from entry, so a later change of "Melee" does not alter this blow.
    if (weaponController) weaponController->MeleeWeaponAttack(meleeAttackState);
}

}  // namespace game::weapons
