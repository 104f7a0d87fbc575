#pragma once
// The kinds of camera mode; the director keeps one mode per kind.

namespace game::camera::Modes {

enum class Type {
    ThirdPerson = 0,
    ThirdPersonVehicle = 1,
    RTS = 2,
    RPG = 3,
    LookAt = 4,
    Orbit = 5,
    Dead = 6,
    FPS = 7,
    Debug = 8,
    None = 9,
    Shop = 10,
    Fly = 11,
    ThirdPersonBig = 12,
};

/// The enumerator's name ("Fly").
const char* TypeName(Type type);

}  // namespace game::camera::Modes
