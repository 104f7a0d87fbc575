#pragma once
// The calls of the body sensors to folders above them: the player and its vehicle entry, the city's
// people, stations and underwater fog. The owner fills its entry when its scene starts; an empty
// entry does what it says.
//
// Process state: a fresh game starts with empty ports.

#include <functional>

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::character::sensors {

class PlayerSurfaceSensor;

struct SensorPorts {
    /// The player sits in a vehicle. Empty: never.
    std::function<bool()> PlayerInVehicle;
    /// The player's drowning check, run every step while seated (a sinking car). Empty: nothing.
    std::function<void(damage::HitEntity& player)> CheckDrowning;
    /// Underwater fog while the camera is below this surface height. Empty: no fog.
    std::function<void(float waterHeight)> SetUnderwaterDepth;
    /// Hands the player's sensor to the death manager, which calls its OnResurrect at a respawn.
    /// Empty: nothing.
    std::function<void(PlayerSurfaceSensor& sensor)> SetPlayerResurrectEvent;

    /// A calm person among the collider's parents greets the player. Empty: nobody greets.
    std::function<void(engine::Collider& other)> GreetIfCalm;
    /// The drivable vehicle among the collider's parents, or nullptr. Empty: none.
    std::function<engine::Component*(engine::Collider& other)> VehicleOf;
    /// The player walks to a vehicle to get in. Empty: never.
    std::function<bool()> PlayerMovesToCar;
    /// A vehicle beside the walk to another one: the walking agent steers round it.
    std::function<void(engine::Component& vehicle)> AddObstacle;
    /// A vehicle the player could get into now.
    std::function<void(engine::Component& vehicle)> NewNearestVehicle;
    /// The metro station among the collider's parents, or nullptr. Empty: none.
    std::function<engine::Component*(engine::Collider& other)> MetroOf;
    /// The player's move state is flight. Empty: never.
    std::function<bool()> PlayerFlying;
    /// Shows the metro button and makes the station the current one.
    std::function<void(engine::Component& metro)> OfferMetro;
};

SensorPorts& GameSensorPorts();

}  // namespace game::character::sensors
