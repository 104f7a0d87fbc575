#pragma once
// Push factors per kind of target, shared by the area blasts and the hero's super kick.

namespace game::character::damage {

struct ForceMultipliers {
    float none = 1.5f;
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;
};

}  // namespace game::character::damage
