/*
 * Places the chosen vehicle in the garage once the floor is free. GarageManager stores the choice
 * and hands its template to GarageSensor, which tracks vehicles through trigger events and asks
 * CheckSpawnAvaible before calling the respawner port. A refused request stays in newVehicle and
 * spawnRequest, and RetryStep repeats it each second. At start the manager goes straight to the
 * main respawner without that check.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/vehicles/garage/garage_ports.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles {

GaragePorts& GameGaragePorts() { return core::ProcessInstance<GaragePorts>(); }

namespace {

// The collider may sit on the vehicle's own object or on a part below it, so the object itself is
// tried first and then its parents.
VehicleSource* SourceOf(engine::Collider& other) {
    auto* source = other.Owner().Get<VehicleSource>();
    return source ? source : other.Owner().GetInParent<VehicleSource>();
}

/// The player's body sits somewhere under `root`.
bool HoldsPlayer(const engine::SceneObject& root) {
    auto& port = GameVehiclePorts().Player;
    auto* player = port ? port() : nullptr;
    return player && player->Owner().IsDescendantOf(root);
}

template <class T>
T* FindRegistered() {
    // Bound by reference, so a component found by the search is stored and later calls skip the
    // world scan. The result is null when there is neither a registered component nor one in the
    // world.
    auto& registered = core::RegisteredInstance<T>();
    if (!registered)
        if (auto* world = engine::World::CurrentOrNull())
            if (auto* found = world->FindComponent<T>(true)) registered = engine::Ref<T>(*found);
    return registered.Get();
}

}  // namespace

// --- The sensor.

GarageSensor* GarageSensor::Instance() { return FindRegistered<GarageSensor>(); }

void GarageSensor::OnCreate() {
    core::RegisteredInstance<GarageSensor>() = engine::Ref<GarageSensor>(*this);
    slowUpdateProc.emplace([this] { RetryStep(); }, 1.0f);
}

void GarageSensor::OnEnable() {
    // Takes up a vehicle that was refused while this object was inactive, when spawnRequest is not
    // set.
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::OnStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void GarageSensor::RetryStep() {
    // The attempt must come before the flag is cleared, because it reads the stays gathered since
    // the last pass. In the other order garageOccupied would be false at every retry.
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    garageOccupied = false;
}

void GarageSensor::OnTriggerEnter(engine::Collider& other) {
    VehicleSource* source = SourceOf(other);
    if (!source) return;
    // One vehicle can enter with several colliders but is listed once.
    for (const auto& entered : enteredVehicles)
        if (entered.Get() == source) return;
    enteredVehicles.emplace_back(*source);
}

void GarageSensor::OnTriggerStay(engine::Collider& other) {
    if (SourceOf(other)) garageOccupied = true;
}

void GarageSensor::OnTriggerExit(engine::Collider& other) {
    VehicleSource* source = SourceOf(other);
    // Also sweeps out references whose vehicle is gone. For a collider without a vehicle the
    // source is null, and only those dead entries match.
    std::erase_if(enteredVehicles, [source](const auto& entered) { return !entered || entered.Get() == source; });
}

void GarageSensor::SpawnNewVehicle(const engine::Template* vehicle) {
    // Remembered before any check, so the request survives a refusal and a newer choice replaces
    // an older one.
    newVehicle = vehicle;
    const auto& ports = GameGaragePorts();
    if (!vehicle || !GarageRespawner) return;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a direct request and false for a retry, so spawnRequest
        // must be read here before it is reset below.
        if (ports.SetNewObject) ports.SetNewObject(*GarageRespawner, *vehicle, -1, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
        return;
    }
    // The respawner learns the new template even though nothing is placed yet. The retry flag is
    // set only while active; otherwise OnEnable picks the request up.
    if (ports.SetObjectPrefab) ports.SetObjectPrefab(*GarageRespawner, *vehicle);
    if (Owner().ActiveInHierarchy()) spawnRequest = true;
}

// Not a pure query: on the way to its answer it returns parked vehicles to the pool. It refuses if
// the respawner's current object holds the player or is not among the entered vehicles, or if a
// stay was seen since the last pass.
bool GarageSensor::CheckSpawnAvaible() {
    // Dead references go first, as the loop below dereferences each entry. A held object without a
    // VehicleSource also gives a null source, which a dead entry would wrongly match.
    std::erase_if(enteredVehicles, [](const auto& entered) { return !entered; });
    const auto& ports = GameGaragePorts();
    engine::SceneObject* held =
        GarageRespawner && ports.CurrentObject ? ports.CurrentObject(*GarageRespawner) : nullptr;
    if (held) {
        if (HoldsPlayer(*held)) return false;
        VehicleSource* source = held->GetInChildren<VehicleSource>(true);
        const bool inside = std::any_of(enteredVehicles.begin(), enteredVehicles.end(),
                                        [source](const auto& entered) { return entered.Get() == source; });
        if (!inside) return false;  // it stands out in the city
    }
    if (garageOccupied) return false;
    auto* pool = core::PoolManager::InstanceOrNull();
    std::erase_if(enteredVehicles, [pool](const auto& entered) {
        DrivableVehicle* vehicle = entered->RootVehicle();
        engine::SceneObject& root = vehicle ? vehicle->Owner() : entered->Owner();
        // An entry is dropped only when the pool accepts the vehicle. With three parked and the
        // player in one, at least that one remains, so the answer is false.
        return !HoldsPlayer(root) && pool && pool->ReturnToPool(&root);
    });
    return enteredVehicles.empty();
}

// --- The manager.

GarageManager* GarageManager::Instance() { return FindRegistered<GarageManager>(); }

void GarageManager::OnCreate() { core::RegisteredInstance<GarageManager>() = engine::Ref<GarageManager>(*this); }

void GarageManager::OnStart() { ResetVehicle(); }

void GarageManager::ResetVehicle() {
    // An unset choice resolves to id 0. If the catalogue has no template for the id, the respawner
    // is left as it is.
    const int id = core::BaseProfile::ResolveValue<int>(VehicleKey, 0);
    const auto& ports = GameGaragePorts();
    const engine::Template* prefab = ports.VehiclePrefabOfItem ? ports.VehiclePrefabOfItem(id) : nullptr;
    if (prefab && MainRespawner && ports.SetNewObject) ports.SetNewObject(*MainRespawner, *prefab, -1, true);
}

void GarageManager::SetVehicle(int itemId, const engine::Template& vehiclePrefab) {
    const auto& ports = GameGaragePorts();
    const engine::Template* current =
        MainRespawner && ports.ObjectPrefab ? ports.ObjectPrefab(*MainRespawner) : nullptr;
    // Choosing the template that the main respawner already has changes nothing, and the profile
    // is not written either.
    if (current == &vehiclePrefab) return;
    // Stored before the sensor is asked, so the choice is kept even if placing has to wait.
    core::BaseProfile::StoreValue(itemId, VehicleKey);
    if (GarageSensor) GarageSensor->SpawnNewVehicle(&vehiclePrefab);
}

}  // namespace game::vehicles
