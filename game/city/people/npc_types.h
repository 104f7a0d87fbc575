#pragma once
// The kinds of controller a person of the city can have, and how a fighter behaves.

#include "engine/base/enum_names.h"

namespace game::city::people {

/// Which controller drives a person: none, standing or walking to a point, fighting, or walking
/// the sidewalks.
enum class NPCControllerType : int { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };
BOOST_DESCRIBE_ENUM(NPCControllerType, None, Simple, Smart, Pedestrian)

/// How a person answers a fight: runs, runs when badly hurt, or fights on.
enum class ActionType : int { Coward = 0, Neutral = 1, Agressive = 2 };
BOOST_DESCRIBE_ENUM(ActionType, Coward, Neutral, Agressive)

}  // namespace game::city::people
