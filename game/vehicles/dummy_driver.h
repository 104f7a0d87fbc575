#pragma once
// DummyDriver: the seated figure of a traffic driver. Its NPC (DriverNPC) carries the driver's
// status, whose health, defence and side the seat's hit-box takes over; the kinds of vehicle
// decide how the figure dies.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game::vehicles {

class DummyDriver : public engine::Component {
public:
    /// The object that holds the driver's NPC status.
    engine::Ref<engine::SceneObject> DriverNPC;

    /// The seated figure dies.
    virtual void DriverDie() = 0;
};

}  // namespace game::vehicles
