/*
 * Pays for a player's shots with stamina and leaves other holders' magazines untouched when they
 * fire. The shot count derived from stamina decides whether the attack state allows fire, and
 * ChangeAmmo then charges for the shot and tells the listeners.
 */
#include "game/weapons/ranged/energy_ammo_ranged_weapon.h"

#include "game/character/player/player.h"

namespace game::weapons {

using character::player::Player;

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    // The cast drops the fraction: stamina 7.5 at 2 a shot gives 3 shots. The check on the cost
    // keeps the division away from zero.
    if (const auto* body = dynamic_cast<const Player*>(WeaponOwner()))
        return EnergyPerShot > 0 ? static_cast<int>(body->stats.stamina.Current / EnergyPerShot) : 0;
    return ammoInCartridgeCount;
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Now();
    if (FriendlyInLineOfFire()) return RangedAttackState::ShootInFriendly;
    if (Now() - lastAttackTime < AttackDelay) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    // An empty magazine waits for stamina; it never reloads.
    return AmmoInCartridgeCount() > 0 ? RangedAttackState::Shoot : RangedAttackState::Idle;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    HitEntity* owner = WeaponOwner();
    if (amount < 0 && owner) {
        if (auto* body = dynamic_cast<Player*>(owner)) body->stats.stamina.Change(-EnergyPerShot);
    } else {
        SetAmmoInCartridgeCount(ammoInCartridgeCount + amount);
    }
    AmmoChangedEvent.Raise(this);
}

}  // namespace game::weapons
