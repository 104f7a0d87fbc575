#pragma once
// ObjectRespawner: a spot in the city that keeps one pooled object present: a person, a pickup or a
// collectible. When switched on (its sector wakes up) it places the object, and after the object
// was killed or taken it places a new one no sooner than RespawnTime seconds after the object went
// back to its pool. An object that went back for another reason (it walked out of the active
// sectors) is replaced at the next switch-on. A collected item is never placed again.
//
// The first child of a respawner is an editing preview of what it places and is destroyed at once.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/city/stash/respawned_object_type.h"

namespace engine {
class Template;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::city::stash {

class ObjectRespawner : public engine::Component {
public:
    const engine::Template* ObjectPrefab = nullptr;  ///< What is placed; none: nothing.
    RespawnedObjectType ObjectType = RespawnedObjectType::None;
    float RespawnTime = 60;
    bool SpawnGuardNpc = false;   ///< The person starts fighting and stays aggressive.
    bool SpawnManiacNpc = false;  ///< The person attacks any body that is not a friend.
    bool DebugVal = false;

    bool IsObjectSpawned() const { return static_cast<bool>(controlledObject); }
    /// Shows or hides the placed object; nothing without one.
    void SetControlledObjectActive(bool isActive);
    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    void SetIsTaken(bool val) { isTaken = val; }
    bool IsTaken() const { return isTaken; }
    engine::SceneObject* ControlledObject() const { return controlledObject.Get(); }
    /// Game time of the last loss by a kill or a take.
    double LostControllTime() const { return lostControllTime; }

protected:
    /// Places the object when it is due; runs at each enable.
    void SwitchOn();
    void OnEnable() override;
    void OnCreate() override;

    engine::Ref<engine::SceneObject> controlledObject;
    double lostControllTime = 0;

private:
    void SetUp();
    void Place();
    void ControlledObjectReturned(engine::SceneObject& returning);

    bool isTaken = false;
    bool setUpDone = false;
    engine::Ref<character::damage::HitEntity> placedEntity;
    engine::Ref<engine::Component> placedPickup;
};

}  // namespace game::city::stash
