#pragma once
// ComboWeapon: what a combo controller asks of the weapon it is placed with. The weapons' weapon
// component implements it; the controller finds it on its own object. A melee weapon also hands
// out the damage of each of its swings, which the damage combo raises with the weapon's own.

#include <string>

#include "game/character/damage/weapon_name_list.h"

namespace game::character::combos {

class ComboWeapon {
public:
    virtual ~ComboWeapon() = default;

    virtual damage::WeaponNameList WeaponNameInList() const = 0;
    /// The shown name; may be empty.
    virtual std::string Name() const = 0;
    virtual float Damage() const = 0;
    virtual void SetDamage(float damage) = 0;
    /// Melee weapons: the number of swings and the damage of each; 0 for the others.
    virtual int MeleeSwingCount() const { return 0; }
    virtual float MeleeSwingDamage(int swing) const { return 0; }
    virtual void SetMeleeSwingDamage(int swing, float damage) {}
};

}  // namespace game::character::combos
