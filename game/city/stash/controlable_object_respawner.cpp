/*
 * Swaps the template of a respawner and lets the inherited SwitchOn place it.
 */
#include "game/city/stash/controlable_object_respawner.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/objects/pool_manager.h"

namespace game::city::stash {

void ControlableObjectRespawner::SetNewObject(const engine::Template* newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!newObject) return;
    if (controlledObject && instantReturn)
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(controlledObject.Get());
    ObjectPrefab = newObject;
    if (newObjectType != RespawnedObjectType::None) ObjectType = newObjectType;
    // Set after the pool return, whose callback may write this time. At game time 100 with
    // RespawnTime 60 it becomes -20, so the object is due from 40.
    lostControllTime = engine::Time::GameTime() - 2.0 * RespawnTime;
    if (Owner().ActiveInHierarchy() && Enabled()) SwitchOn();
}

}  // namespace game::city::stash
