#pragma once
// ComboInfo: one running combo, the weapon of its last counted kill, its multiplier and the last
// victim.

#include <string>

#include "engine/base/ref.h"
#include "game/character/damage/weapon_name_list.h"

namespace game::character::damage {
class HitEntity;
}

namespace game::character::combos {

struct ComboInfo {
    damage::WeaponNameList WeaponNameInList = damage::WeaponNameList::None;
    int ComboMultiplier = 0;
    engine::Ref<damage::HitEntity> LastVictim;
};

/// The enum name of a weapon item ("Fists", "SuperKick"...), or its number for a shop weapon.
std::string WeaponEnumName(damage::WeaponNameList weapon);

}  // namespace game::character::combos
