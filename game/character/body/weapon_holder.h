#pragma once
// WeaponHolder: what a body asks of the weapon holder on it. The weapons' holder component
// implements it; the body finds it on its own object. Attacks only record the request: the shot or
// the swing happens when the animation calls back.

#include <string>

#include "engine/math/types.h"

namespace game::character::damage {
class HitEntity;
}

namespace game::character::body {

/// The kinds a weapon can be, in the weapons' numbering.
enum class WeaponArchetype { Ranged = 0, Grenade = 1, Melee = 2 };

class WeaponHolder {
public:
    virtual ~WeaponHolder() = default;

    /// False without a current weapon; the getters below then answer their defaults.
    virtual bool HasCurrentWeapon() const = 0;
    virtual WeaponArchetype CurrentArchetype() const = 0;
    /// The object name of the current weapon ("Fists" for bare hands).
    virtual std::string CurrentWeaponName() const = 0;
    /// Ranged weapons: their kind (-1 for none), ammunition left, ammunition kind, and the state of
    /// the shot (-1 none, 0 idle, 1 shoot, 2 recharge, 3 shoot among friends).
    virtual int CurrentRangedType() const = 0;
    virtual int CurrentAmmoCount() const = 0;
    virtual int CurrentAmmoType() const = 0;
    virtual int RangedAttackState() const = 0;
    /// Melee weapons: their kind (0 hand), whether they are cooling down and the swing's state
    /// (-2 none, -1 idle, then the swings).
    virtual int CurrentMeleeType() const = 0;
    virtual bool CurrentIsOnCooldown() const = 0;
    virtual int MeleeAttackState() const = 0;

    virtual bool ActivateWeaponByType(WeaponArchetype archetype) = 0;
    virtual void ActivateFists() = 0;
    virtual void Aim() = 0;
    virtual void Hold() = 0;
    virtual void Attack() = 0;
    virtual void Attack(damage::HitEntity& victim) = 0;
    virtual void Attack(engine::Vec3 direction) = 0;
    /// Refills an empty magazine of the current ranged weapon at once.
    virtual void CheckReloadOnWakeUp() = 0;
};

}  // namespace game::character::body
