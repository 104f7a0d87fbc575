/*
 * Runs the life of a placed pickup: it spins, watches its sector, and is taken when a player
 * collider touches it. Both the take and the sector check end in ReturnPickup, but only the take
 * reports to PickUpManager, so a pickup put away with its sector does not count as taken.
 */
#include "game/progression/pickups/pick_up.h"

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/faction.h"
#include "game/character/sensors/character_sensor.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/progression/pickups/pick_up_manager.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game::progression::pickups {

void PickUp::OnCreate() {
    slowUpdateProc.emplace([this] { CheckSector(); }, 2.0f);
}

// Lent again: a new pickup as far as the taken set goes, whoever placed it.
void PickUp::OnEnable() {
    // InstanceOrNull is used so that enabling a pickup does not create a manager.
    if (auto* manager = PickUpManager::InstanceOrNull()) manager->ForgetTake(*this);
}

void PickUp::OnFrame() {
    if (auto* center = RotateCenter.Get())
        center->SetLocalRotation(center->LocalRotation() * engine::AngleAxis(1.0f, engine::VecUp));
}

void PickUp::OnStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

void PickUp::CheckSector() {
    auto* sectors = core::SectorManager::InstanceOrNull();
    if (sectors && !sectors->IsInActiveSector(Owner().Position())) ReturnPickup();
}

bool PickUp::TakenBy(engine::Collider& other) {
    if (other.Owner().Get<character::sensors::CharacterSensor>()) return true;
    // The vehicle is looked up through the parents, so a collider on a child part of the car
    // counts too.
    auto* vehicle = other.Owner().GetInParent<vehicles::VehicleStatus>();
    return vehicle && vehicle->Faction == character::damage::Faction::Player;
}

void PickUp::OnTriggerEnter(engine::Collider& other) {
    if (TakenBy(other)) TakePickUp();
}

void PickUp::TakePickUp() {
    // Reported first, while the pickup still stands where it was taken; ReturnPickup may destroy
    // it.
    PickUpManager::Instance().OnTakedPickup(*this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    auto* pool = core::PoolManager::InstanceOrNull();
    if (pool && pool->ReturnToPool(&Owner())) return;
    TheWorld().Destroy(Owner());
}

}  // namespace game::progression::pickups
