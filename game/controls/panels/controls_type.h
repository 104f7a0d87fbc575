#pragma once
// The kinds of control panel, and the vehicle kinds that choose one.

namespace game::controls {

/// The game switches to Character, Car, Moto, Bike, Tank, Copter and Mech; the other values are for
/// panels and the body set-up data.
enum class ControlsType {
    None = 0,
    Any = 1,
    Character = 2,
    OnFoot = 3,
    OnFly = 4,
    Car = 5,
    Tank = 6,
    Moto = 7,
    Bike = 8,
    Boat = 9,
    Copter = 10,
    Plane = 11,
    Mech = 12,
};

/// The vehicle kinds, as the vehicles' controllers report them.
enum class VehicleType {
    None = -1,
    Car = 0,
    Any = 1,
    Motorbike = 2,
    Bicycle = 3,
    Tank = 4,
    Copter = 5,
    Boat = 6,
    Plane = 7,
    Mech = 8,
};

const char* ControlsTypeName(ControlsType type);

}  // namespace game::controls
