#pragma once
// Item identifiers of the weapons. The negative values mark what is not a weapon of the shop: a kill
// by the super kick or by another ability, any weapon, none. The weapon models follow `Fists`.

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace game::character::damage {

enum class WeaponNameList : std::int32_t {
    SuperKick = -11,
    Ability = -10,
    Any = -2,
    None = -1,
    Fists = 0,
    Baton = 1,
    Bat = 2,
    SmallKnife = 3,
    Crowbar = 4,
    GolfClub = 5,
    Knife = 6,
    Axe = 7,
    Glock = 8,
    Magnum = 9,
    DesertEagle = 10,
    Ak74 = 11,
    M4A1 = 12,
    PKM = 13,
    Shotgun = 14,
    ShortShotgun = 15,
    SPAS = 16,
    Uzi = 17,
    Launcher = 18,
    Blaster = 19,
    Lasergun = 20,
    Railgun = 21,
    FLASH = 22,
    RPG = 23,
    Minigun = 24,
    PlasmaBlades = 25,
};
BOOST_DESCRIBE_ENUM(WeaponNameList, SuperKick, Ability, Any, None, Fists, Baton, Bat, SmallKnife, Crowbar, GolfClub,
                    Knife, Axe, Glock, Magnum, DesertEagle, Ak74, M4A1, PKM, Shotgun, ShortShotgun, SPAS, Uzi, Launcher,
                    Blaster, Lasergun, Railgun, FLASH, RPG, Minigun, PlasmaBlades)

}  // namespace game::character::damage
