#pragma once
// DummyDriver: the seated figure of a traffic driver. Its NPC (DriverNPC) carries the driver's
// status, whose health, defence and side the seat's hit-box takes over; the kinds of vehicle
// decide how the figure dies.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::character::damage {
class HitEntity;
}

namespace game::vehicles {

class DummyDriver : public engine::Component {
public:
    /// The object that holds the driver's NPC status.
    engine::Ref<engine::SceneObject> DriverNPC;

    /// The seated figure dies.
    virtual void DriverDie() = 0;
    /// Swaps the seated figure for a ragdoll at its pose, pushed along `direction` (a sinking car
    /// drops its driver into the water at `waterHight`). Nothing here: the figure's kind decides.
    virtual void DropRagdoll(character::damage::HitEntity* disturber, engine::Vec3 direction, bool canWakeUp,
                             bool isOnWater, float waterHight) {}
};

}  // namespace game::vehicles
