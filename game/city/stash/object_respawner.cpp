/*
 * Keeps at most one pooled object in hand through controlledObject. SwitchOn decides whether a new
 * one is due, Place fetches it and registers ControlledObjectReturned, and that callback empties
 * the handle when the object goes back. No timer runs here: the wait is a comparison made when
 * SwitchOn is called, so an object that falls due in between appears only at the next call.
 */
#include "game/city/stash/object_respawner.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/people/base_controller_npc.h"
#include "game/city/people/base_npc.h"
#include "game/core/objects/pool_manager.h"
#include "game/progression/pickups/collection_pick_ups_manager.h"
#include "game/progression/pickups/pick_up.h"
#include "game/progression/pickups/pick_up_manager.h"
#include "game/progression/pickups/pickup_kinds.h"

namespace game::city::stash {

void ObjectRespawner::OnCreate() { SetUp(); }

void ObjectRespawner::OnEnable() { SwitchOn(); }

// Reached from both OnCreate and SwitchOn, whichever comes first. The flag keeps a second run from
// destroying another child and from resetting the loss time.
void ObjectRespawner::SetUp() {
    if (setUpDone) return;
    setUpDone = true;
    if (auto* preview = Owner().Child(0)) TheWorld().DestroyImmediate(*preview);
    // Backdated by the full wait so the first object is due at once: at time 10 with a wait of 60
    // this is -50, and 10 >= -50 + 60 holds.
    lostControllTime = engine::Time::GameTime() - RespawnTime;
    if (ObjectPrefab && ObjectPrefab->Prototype().Get<progression::pickups::CollectionPickup>())
        ObjectType = RespawnedObjectType::CollectionItem;
}

void ObjectRespawner::SetControlledObjectActive(bool isActive) {
    if (auto* object = controlledObject.Get()) object->SetActive(isActive);
}

void ObjectRespawner::SwitchOn() {
    SetUp();
    if (!ObjectPrefab) return;
    // After a loss at 100 with a wait of 60, a switch-on at 159 places nothing and one at 160
    // does.
    if (!controlledObject && engine::Time::GameTime() >= lostControllTime + RespawnTime) {
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        Place();
    }
    if (auto* object = controlledObject.Get()) {
        // Also applies to an object still held from an earlier switch-on, which is detached and
        // shown again rather than replaced.
        object->SetParent(nullptr);
        object->SetActive(true);
    }
    if (ObjectType == RespawnedObjectType::CollectionItem)
        if (auto* collections = progression::pickups::CollectionPickUpsManager::InstanceOrNull())
            collections->OnPickupCreate(*this, controlledObject.Get());
    if (DebugVal) {
        engine::log::Info("controlledObject = " + (controlledObject ? controlledObject->Name() : std::string("none")));
        engine::log::Info("respawner = " + Owner().Name());
    }
}

void ObjectRespawner::Place() {
    auto& pool = core::PoolManager::Instance();
    auto& object = pool.GetFromPool(*ObjectPrefab, Owner().Position(), Owner().Rotation());
    controlledObject = engine::Ref<engine::SceneObject>(object);
    // Cleared first so that the return callback can't judge this object by the entity or pickup of
    // the previous one.
    placedEntity = {};
    placedPickup = {};
    if (ObjectType == RespawnedObjectType::Entity) {
        if (auto* entity = object.GetInChildren<character::damage::HitEntity>(true))
            placedEntity = engine::Ref<character::damage::HitEntity>(*entity);
        if (auto* npc = object.Get<people::BaseNPC>()) {
            npc->QuietControllerType = people::NPCControllerType::Simple;
            people::BaseControllerNPC* controller = nullptr;
            npc->ChangeController(SpawnGuardNpc ? people::NPCControllerType::Smart : people::NPCControllerType::Simple,
                                  controller);
        }
    } else if (auto* pickUp = object.Get<progression::pickups::PickUp>()) {
        placedPickup = engine::Ref<engine::Component>(*pickUp);
    }
    pool.AddBeforeReturnEvent(&object, *this, &ObjectRespawner::ControlledObjectReturned);
}

void ObjectRespawner::ControlledObjectReturned(engine::SceneObject&) {
    bool lost = false;
    // The managers are asked why the object left. Without a kill or a take the old loss time
    // stays, so the wait doesn't start again.
    if (ObjectType == RespawnedObjectType::Entity) {
        if (auto* entity = placedEntity.Get()) lost = entities::EntityManager::Instance().EntityWasKilled(*entity);
    } else if (auto* pickUp = dynamic_cast<progression::pickups::PickUp*>(placedPickup.Get())) {
        auto* manager = progression::pickups::PickUpManager::InstanceOrNull();
        lost = manager && manager->PickupWasTaked(*pickUp);
    }
    if (lost) lostControllTime = engine::Time::GameTime();
    controlledObject = {};
}

}  // namespace game::city::stash
