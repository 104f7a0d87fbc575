#pragma once
// What the people of the city ask of the population director and of the scene's content. The
// owners fill the entries when the game scene starts; an empty entry does what its comment says.
// Pickups, the quests' death notice and the driver of a car that hits somebody come through the
// character's body ports (game/character/body/body_ports.h), as for every humanoid body.
//
// Process state: a fresh game in the same process starts with empty ports.

#include <functional>

#include "engine/math/types.h"
#include "game/character/damage/damage_type.h"

namespace engine {
class Template;
}

namespace game::city {
class RoadMap;
}

namespace game::city::people {

class HumanoidStatusNPC;

struct PeoplePorts {
    /// The director's sidewalk graph. Empty or none: walkers keep standing where they were put.
    std::function<const RoadMap*()> PedestrianMap;
    /// The ragdoll of a person killed by that kind of damage, or none for its own ragdoll. Empty:
    /// the player owner's choice for the player (body ports' GetSpecificRagdoll).
    std::function<const engine::Template*(character::damage::DamageType lastHit, HumanoidStatusNPC& victim)>
        SpecificRagdoll;
    /// The pickups' energy cell, dropped by the robot in the robot's game. Empty: nothing drops.
    std::function<void(engine::Vec3 at)> GenerateEnergyOnPoint;
};

PeoplePorts& Ports();

}  // namespace game::city::people
