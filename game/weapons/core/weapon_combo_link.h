#pragma once
// WeaponComboLink: the weapon on its object, as a combo controller placed with it sees it: its item,
// its shown name and its damage. Placed beside the weapon's component.

#include "engine/scene/component.h"
#include "game/character/combos/combo_weapon.h"

namespace game::weapons {

class Weapon;

class WeaponComboLink final : public engine::Component, public character::combos::ComboWeapon {
public:
    character::damage::WeaponNameList WeaponNameInList() const override;
    std::string Name() const override;
    float Damage() const override;
    void SetDamage(float damage) override;

private:
    Weapon* TheWeapon() const;
};

}  // namespace game::weapons
