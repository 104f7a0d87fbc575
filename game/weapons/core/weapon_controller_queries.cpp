// WeaponController: what the body asks of the weapon in hand each physics step.
#include "engine/scene/scene_object.h"
#include "game/character/body/attack_state.h"
#include "game/weapons/core/weapon.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game::weapons {

using character::body::AttackState;

namespace {
RangedWeapon* AsRanged(Weapon* weapon) { return dynamic_cast<RangedWeapon*>(weapon); }
MeleeWeapon* AsMelee(Weapon* weapon) { return dynamic_cast<MeleeWeapon*>(weapon); }
}  // namespace

bool WeaponController::HasCurrentWeapon() const { return CurrentWeapon() != nullptr; }

WeaponArchetype WeaponController::CurrentArchetype() const {
    auto* weapon = CurrentWeapon();
    // Empty hands count as melee, so a caller that must tell them from a real melee weapon has to
    // ask HasCurrentWeapon.
    return weapon ? weapon->Archetype : WeaponArchetype::Melee;
}

std::string WeaponController::CurrentWeaponName() const {
    auto* weapon = CurrentWeapon();
    // This is the name of the scene object, not the Name that the player reads.
    return weapon ? weapon->Owner().Name() : std::string();
}

int WeaponController::CurrentRangedType() const {
    auto* ranged = AsRanged(CurrentWeapon());
    // A melee weapon and empty hands give the same answer here.
    return ranged ? static_cast<int>(ranged->RangedWeaponType) : AttackState::RangedTypeNone;
}

int WeaponController::CurrentAmmoCount() const {
    auto* ranged = AsRanged(CurrentWeapon());
    // 0 can mean an empty magazine, a melee weapon or empty hands.
    return ranged ? ranged->AmmoCount() : 0;
}

int WeaponController::CurrentAmmoType() const {
    auto* weapon = CurrentWeapon();
    // The ammunition type belongs to the common Weapon, so no cast is needed and a melee weapon
    // reports its own value.
    return static_cast<int>(weapon ? weapon->AmmoType : AmmoTypes::None);
}

int WeaponController::RangedAttackState() const {
    auto* ranged = AsRanged(CurrentWeapon());
    return ranged ? static_cast<int>(ranged->GetRangedAttackState()) : AttackState::RangedNone;
}

int WeaponController::CurrentMeleeType() const {
    auto* melee = AsMelee(CurrentWeapon());
    // The hand type is also the answer while a ranged weapon is held, so it has meaning only
    // together with CurrentArchetype.
    return melee ? static_cast<int>(melee->MeleeType) : AttackState::MeleeTypeHand;
}

bool WeaponController::CurrentIsOnCooldown() const {
    auto* weapon = CurrentWeapon();
    // Empty hands are never on cooldown.
    return weapon && weapon->IsOnCooldown();
}

int WeaponController::MeleeAttackState() const {
    auto* melee = AsMelee(CurrentWeapon());
    // The weapon works out its state itself; without a melee weapon the answer is MeleeNone.
    return melee ? static_cast<int>(melee->GetMeleeAttackState()) : AttackState::MeleeNone;
}

}  // namespace game::weapons
