#pragma once
// Item identifiers of the weapons. The negative values mark what is not a weapon of the shop: a kill
// by the super kick or by another ability, any weapon, none. The shop's weapons follow `Fists`.

#include <cstdint>

namespace game::character::damage {

enum class WeaponNameList : std::int32_t {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists = 0,
};

}  // namespace game::character::damage
