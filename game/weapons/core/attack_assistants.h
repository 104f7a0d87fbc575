#pragma once
// The behaviours on the animator's attack states that call the weapon holder back.
//
// ShootingAssistant (on every shooting state): on entry sets the animator float "ShootSpeed" to
// 1 / the weapon's AttackDelay; calls AttackWithWeapon once per loop of the state, and after 90 %
// of the first loop on every update (the weapon's own delay paces the shots then).
// MeleeHitAssistant (on every melee state): one MeleeWeaponAttack per entry, with the animator
// integer "Melee" read on entry.

#include "engine/animation/state_behaviour.h"
#include "engine/base/ref.h"

namespace game::weapons {

class WeaponController;

class ShootingAssistant final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Ref<WeaponController> weaponController;
    bool shooted = false;
};

class MeleeHitAssistant final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Ref<WeaponController> weaponController;
    int previousInteger = 0;
    int meleeAttackState = 0;
};

}  // namespace game::weapons
