#pragma once
// ControlableObjectRespawner: a respawner whose template is replaced while the game runs (the
// garage's vehicle).

#include "game/city/stash/object_respawner.h"

namespace game::city::stash {

class ControlableObjectRespawner final : public ObjectRespawner {
public:
    /// Places `newObject` from now on (due at once). With `instantReturn` the object placed now goes
    /// back to its pool first; otherwise it stays, and the new one comes once it is gone. A type of
    /// None keeps the current type.
    void SetNewObject(const engine::Template* newObject, RespawnedObjectType newObjectType, bool instantReturn);
    engine::SceneObject* GetControlledObject() const { return controlledObject.Get(); }
};

}  // namespace game::city::stash
