/*
 * Maps a weapon's class to the kind of slot that holds it; rifles and shotguns share Main, pistols
 * and SMGs share Additional.
 */
#include "game/weapons/core/weapon_enums.h"

namespace game::weapons {

WeaponSlotTypes SlotTypeOf(WeaponTypes type) {
    switch (type) {
        case WeaponTypes::None:
            return WeaponSlotTypes::None;
        case WeaponTypes::Melee:
            return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
            return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
            return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy:
            return WeaponSlotTypes::Heavy;
        case WeaponTypes::Shotgun:
            return WeaponSlotTypes::Main;
        case WeaponTypes::SMG:
            return WeaponSlotTypes::Additional;
    }
    // Reached only by a value that matches no enumerator, such as 9 cast from a stored integer.
    return WeaponSlotTypes::Universal;
}

}  // namespace game::weapons
