// Human: what the body passes to its weapon holder.
#include "game/character/body/human.h"

namespace game::character::body {

// A body without a holder answers Melee, a kind that CheckWeaponAmmoExist treats as needing no
// ammunition.
WeaponArchetype Human::GetWeaponType() const {
    auto* weapons = Weapons();
    if (!weapons) return WeaponArchetype::Melee;
    return weapons->CurrentArchetype();
}

int Human::GetRangedWeaponType() const {
    auto* weapons = Weapons();
    return weapons ? weapons->CurrentRangedType() : AttackState::RangedTypeNone;
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    auto* weapons = Weapons();
    return weapons && weapons->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    auto* weapons = Weapons();
    // Only a ranged weapon can run dry here: no holder, a grenade and a melee weapon all answer
    // true without the count being read.
    if (!weapons || GetWeaponType() != WeaponArchetype::Ranged) return true;
    return weapons->CurrentAmmoCount() > 0;
}

void Human::Aim(bool status) {
    auto* weapons = Weapons();
    if (!weapons) return;
    if (status)
        weapons->Aim();
    else
        weapons->Hold();
}

void Human::Attack() {
    if (auto* weapons = Weapons()) weapons->Attack();
}

void Human::Attack(damage::HitEntity& victim) {
    if (auto* weapons = Weapons()) weapons->Attack(victim);
}

void Human::Attack(engine::Vec3 direction) {
    if (auto* weapons = Weapons()) weapons->Attack(direction);
}

void Human::CheckReloadOnWakeUp() {
    if (auto* weapons = Weapons()) weapons->CheckReloadOnWakeUp();
}

const AttackState& Human::UpdateAttackState(bool attack) {
    // Starting from the cleared state keeps values of the previous call out of the early returns
    // below. The caller gets a reference to this member, so the next call overwrites what it sees.
    attackState = AttackState::Cleared();
    auto* weapons = Weapons();
    if (!weapons || !weapons->HasCurrentWeapon()) return attackState;
    const bool ranged = weapons->CurrentArchetype() == WeaponArchetype::Ranged;
    // The ranged kind is filled in even when no attack is asked for; the melee kind is set only on
    // the attack path.
    if (ranged) attackState.RangedWeaponType = weapons->CurrentRangedType();
    if (!attack) return attackState;
    if (ranged) {
        attackState.Aim = true;
        attackState.RangedAttackState = weapons->RangedAttackState();
        // Any state but RangedShoot, such as a recharge, leaves the body aiming with CanAttack not
        // granted.
        attackState.CanAttack = attackState.RangedAttackState == AttackState::RangedShoot;
        return attackState;
    }
    // A grenade leaves here with the state just as Cleared() made it.
    if (weapons->CurrentArchetype() != WeaponArchetype::Melee) return attackState;
    attackState.MeleeWeaponType = weapons->CurrentMeleeType();
    // Cooldown is tested before a swing is asked for: the body holds its aim in the idle state,
    // and CanAttack is not granted.
    if (weapons->CurrentIsOnCooldown()) {
        attackState.MeleeAttackState = AttackState::MeleeIdle;
        attackState.Aim = true;
        return attackState;
    }
    attackState.MeleeAttackState = weapons->MeleeAttackState();
    if (attackState.MeleeAttackState == AttackState::MeleeNone ||
        attackState.MeleeAttackState == AttackState::MeleeIdle)
        return attackState;
    attackState.CanAttack = true;
    attackState.Aim = true;
    return attackState;
}

}  // namespace game::character::body
