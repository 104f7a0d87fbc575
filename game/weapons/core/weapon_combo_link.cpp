/*
 * Passes a combo controller's questions on to the Weapon of the same object, looked up again at
 * each call. Without one, the getters give None, an empty name or 0.
 */
#include "game/weapons/core/weapon_combo_link.h"

#include "engine/scene/scene_object.h"
#include "game/weapons/core/weapon.h"

namespace game::weapons {

Weapon* WeaponComboLink::TheWeapon() const { return Get<Weapon>(); }

character::damage::WeaponNameList WeaponComboLink::WeaponNameInList() const {
    auto* weapon = TheWeapon();
    return weapon ? weapon->WeaponNameInList : character::damage::WeaponNameList::None;
}

std::string WeaponComboLink::Name() const {
    auto* weapon = TheWeapon();
    return weapon ? weapon->Name : std::string();
}

float WeaponComboLink::Damage() const {
    auto* weapon = TheWeapon();
    return weapon ? weapon->Damage : 0;
}

void WeaponComboLink::SetDamage(float damage) {
    // Changes the weapon's own number, so its later hits use it too.
    if (auto* weapon = TheWeapon()) weapon->Damage = damage;
}

}  // namespace game::weapons
