#pragma once
// The calls of the driver's hit-box to folders above it: the factions, the vehicle entry and the
// player's owner. The owner fills its entry when its scene starts; an empty entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

namespace game::character::damage {
class HitEntity;
}

namespace game::character::driver {

struct DriverPorts {
    /// Reports an attack of the player on a person (the crime check). Empty: nothing.
    std::function<void(damage::HitEntity& victim)> PlayerAttackHuman;
    /// The player dies at the wheel: the vehicle is left and the death runs. Empty: nothing.
    std::function<void()> DieInCar;
    /// The player's active body is the transforming robot, which armour does not shield.
    /// Empty: never.
    std::function<bool()> PlayerIsTransformer;
};

DriverPorts& GameDriverPorts();

}  // namespace game::character::driver
