#pragma once
// MeleeWeapon: the bare hands and every hand-held weapon. It casts no rays: each move (MeleeAnim)
// names an animator state and a trigger volume on the weapon or the hand. A blow arms the move's
// trigger from a fifth of the move's length to its end (counted from the animation's callback),
// and every body that is not a friend and enters it in that window is hit once.
//
// The move is picked at random when the body decides to attack; the animator plays it and its
// state's behaviour calls MeleeAttack through the holder once per entry.

#include <vector>

#include "engine/base/ref.h"
#include "game/character/animation/attack_kinds.h"
#include "game/weapons/core/weapon.h"

namespace game::weapons {

using MeleeAttackState = character::animation::MeleeAttackState;

class MeleeDamageTrigger;

class MeleeWeapon : public Weapon {
public:
    using MeleeWeaponType = character::animation::MeleeWeaponType;
    static constexpr float AlarmRange = 5;

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        engine::Ref<MeleeDamageTrigger> DamageTrigger;
        /// Seconds; the current length, shortened by the player's attack speed.
        float AnimationLength = 1;
    };

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    void Init() override;
    void DeInit() override;
    /// Blows start only through MeleeAttack.
    void Attack(HitEntity*) override {}
    void Attack(HitEntity*, engine::Vec3) override {}
    void Attack(HitEntity*, HitEntity*) override {}

    void InitUpgrades();
    void UpdateDelay(float attackSpeed);
    /// Applies the player's attack-speed stat when it is faster than the one applied so far.
    void UpdateStats(HitEntity* player);
    /// Idle while cooling down, None without moves, else a random move.
    MeleeAttackState GetMeleeAttackState();
    void MeleeAttack(int attackState);
    void DamageTriggerActivator(bool activate);
    void HitAlarm();
    void SetDamage(float newDamage) { Damage = newDamage; }

    int AnimationRandom() const { return animationRandom; }
    float AttackSpeedApplied() const { return meleeWeaponPlayerAttackSpeed; }

protected:
    void OnStart() override;

private:
    bool OwnerIsThePlayer() const;

    int animationRandom = 0;
    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;
    std::vector<float> animationsLength;
    bool upgradesReady = false;
};

}  // namespace game::weapons
