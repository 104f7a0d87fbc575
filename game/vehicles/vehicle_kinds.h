#pragma once
// The vehicle kinds, the model names that quests, achievements, the shop and the garage store, and
// the two doors. The numbers are stored and shared with other folders: never renumber them.

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "game/controls/panels/controls_type.h"

namespace game::vehicles {

/// The kinds (Boat and Plane have no controller).
using VehicleType = controls::VehicleType;

enum class VehicleList : std::int32_t {
    None = 0,
    F80Guard = 1,
    Pregunta = 2,
    Alpine = 3,
    SteelSnake = 4,
    ZBird = 5,
    Arancione = 6,
    SkyRay = 7,
    Cervo = 8,
    Bike = 9,
    MamasCar = 10,
    Jeep = 11,
    Van = 12,
    Universal = 13,
    Ambulance = 14,
    Police = 15,
    Helicopter = 16,
    MotoCrosser = 17,
    ShadowFighter = 18,
    RateSpacer = 19,
    Avalanche = 20,
    Longcarr = 21,
    Hammster = 22,
    Taxi = 23,
    Bigfoot = 24,
    Spider = 25,
    Steam = 26,
    Skull = 27,
    NimbusOver9K = 28,
    HoneyBadger = 29,
    PickUp = 30,
};
BOOST_DESCRIBE_ENUM(VehicleList, None, F80Guard, Pregunta, Alpine, SteelSnake, ZBird, Arancione, SkyRay, Cervo, Bike,
                    MamasCar, Jeep, Van, Universal, Ambulance, Police, Helicopter, MotoCrosser, ShadowFighter,
                    RateSpacer, Avalanche, Longcarr, Hammster, Taxi, Bigfoot, Spider, Steam, Skull, NimbusOver9K,
                    HoneyBadger, PickUp)

enum class VehicleDoor : std::int32_t { LeftDoor = 0, RightDoor = 1 };
BOOST_DESCRIBE_ENUM(VehicleDoor, LeftDoor, RightDoor)

}  // namespace game::vehicles
