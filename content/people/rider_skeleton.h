#pragma once
// Rider skeletons: the pose a vehicle part carries for its seat. The player's body is blended onto
// it when it sits down, and a traffic driver's figure copies it (the dead one when the driver is
// shot). It is the people skeleton posed like the kind's seated clip, placed so that its hips sit
// at the seat point.

#include <string_view>

#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace content::people {

/// Adds `name` under `part` with a posed "metarig" below it, the hips at `hips` (part space).
/// `kind` is "Car", "Motorbike" or "Copter"; `dead` slumps the body over the wheel.
engine::SceneObject& BuildRiderSkeleton(engine::SceneObject& part, std::string_view name, std::string_view kind,
                                        engine::Vec3 hips, bool dead = false);

}  // namespace content::people
