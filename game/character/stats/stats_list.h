#pragma once
// The player's upgradeable stats. Their names are also the save keys of the upgrade levels.

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace game::character::stats {

enum class StatsList : std::int32_t {
    none = -1,
    Health = 0,
    HealthRegeneration = 1,
    Stamina = 2,
    StaminaRegeneration = 3,  ///< added to the refill of a full bar in a minute
    DrivingMaxSpeed = 4,
    CarAcceleration = 5,
    MeleeWeaponDamage = 6,
    MeleeWeaponAttackSpeed = 7,
    ScatterBullets = 8,
    SpecialWeaponDamage = 9,        ///< kept and upgradeable; nothing applies it
    SpecialWeaponStaminaCost = 10,  ///< kept and upgradeable; nothing applies it
    SuperFlySpeedMult = 11,
    SuperFlySprintStaminaCost = 12,
    ExplosionDamageMult = 13,
    ExplosionForceMult = 14,
    BulletsDefence = 15,
    EnergyDefence = 16,
    ExplosionsDefence = 17,
    MeleeHitDefence = 18,
    RangedWeaponDamage = 19,  ///< applied as value + 1
    RunSpeed = 20,
    JumpHeight = 21,  ///< applied as value + 1
    Flying = 22,      ///< the gravity multiplier is 1 - value
};
BOOST_DESCRIBE_ENUM(StatsList, none, Health, HealthRegeneration, Stamina, StaminaRegeneration, DrivingMaxSpeed,
                    CarAcceleration, MeleeWeaponDamage, MeleeWeaponAttackSpeed, ScatterBullets, SpecialWeaponDamage,
                    SpecialWeaponStaminaCost, SuperFlySpeedMult, SuperFlySprintStaminaCost, ExplosionDamageMult,
                    ExplosionForceMult, BulletsDefence, EnergyDefence, ExplosionsDefence, MeleeHitDefence,
                    RangedWeaponDamage, RunSpeed, JumpHeight, Flying)

/// The upgradeable stats (all but `none`).
inline constexpr int UpgradeableStatCount = 23;

}  // namespace game::character::stats
