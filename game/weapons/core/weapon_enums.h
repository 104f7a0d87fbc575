#pragma once
// The weapons' vocabulary. Values are stored and compared as integers: the animator, the loadout
// and the weapon table all use these numbers.

#include <cstdint>

#include "game/character/body/weapon_holder.h"
#include "game/character/damage/weapon_name_list.h"

namespace game::weapons {

/// Ranged 0, Grenade 1, Melee 2: the body's own numbering.
using WeaponArchetype = character::body::WeaponArchetype;
/// The weapon models' names (Fists 0 .. PlasmaBlades 25).
using WeaponNameList = character::damage::WeaponNameList;

/// The weapon's class; it decides the slot.
enum class WeaponTypes : std::int32_t { None = -1, Melee = 0, Pistol = 1, Rifle = 2, Heavy = 3, Shotgun = 4, SMG = 5 };

/// The kind of a slot.
enum class WeaponSlotTypes : std::int32_t { None = -1, Melee = 0, Additional = 1, Main = 2, Heavy = 3, Universal = 4 };

enum class AmmoTypes : std::int32_t {
    None = -1,
    mm9 = 0,
    Magnum357 = 1,
    NATO556mm = 2,
    mm762 = 3,
    cal12 = 4,
    Rocket = 5,
    HomingRocket = 6,
    Grenade = 7,
    Battery = 8,
    HVBattery = 9,
};

/// Which muzzle effect a shot shows.
enum class ShotSFXType : std::int32_t { None = -1, Gun = 0, Laser = 1, AlternativeLaser = 2 };

/// The kind of a body's pending attack request.
enum class AttackMethod : std::int32_t { None = -1, Attack = 0, AttackByDirection = 1, AttackEntity = 2 };

/// The slot a weapon of that class goes into.
WeaponSlotTypes SlotTypeOf(WeaponTypes type);

}  // namespace game::weapons
