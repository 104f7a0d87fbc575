#pragma once
// The calls that the kill combos make to folders above the character: the weapons (which weapon
// the player holds), the vehicles (whether a victim is one) and progression (experience). Each
// owning folder fills its entries when the game starts; an empty entry does what its comment says.
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>

#include "game/character/damage/weapon_name_list.h"

namespace engine {
class World;
}

namespace game::character::damage {
class HitEntity;
}

namespace game::character::player {
class Player;
}

namespace game::character::combos {

struct ComboPorts {
    /// The item name of the weapon the player holds. Empty: bare hands (`Fists`).
    std::function<damage::WeaponNameList(player::Player& player)> CurrentWeapon;
    /// Whether the victim is a vehicle's status (whose kills never count). Empty: never.
    std::function<bool(damage::HitEntity& victim)> IsVehicle;
    /// Adds experience to the player's counters. Empty: the entity registry's experience port.
    std::function<void(int experience, bool useVipMultiplier)> AddExperience;
};

ComboPorts& Ports();

/// The player's body: the first object tagged "Player" that carries a Player (its ragdolls carry
/// the tag too), or nullptr.
player::Player* FindPlayerBody(engine::World& world);

}  // namespace game::character::combos
