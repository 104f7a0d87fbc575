/*
 * Fills a vehicle's seat with pooled objects and later trades them for a lent NPC. InitDriver
 * takes a model and a hit-box from the pool, and both ways out, GetOutRoutine and DropRagdoll,
 * borrow the NPC through LendNpc, copy the health across, and finish with ClearFigure. The flag
 * driverOnVehicle admits one exit per seating, while DriverDead changes the pose, the exit point,
 * the wait and the pedestrian slot. Work on the NPC goes through optional ports, each tested
 * before it is called. ClearFigure must come last, because it returns this component's own object
 * to the pool.
 */
#include "game/vehicles/driver/dummy_driver.h"

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/character/driver/driver_status.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/driver/driver_figure_ports.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles {

using character::damage::Faction;
using character::damage::HitEntity;
using engine::Vec3;

DriverFigurePorts& GameDriverFigurePorts() { return core::ProcessInstance<DriverFigurePorts>(); }

namespace {

// May be null, so callers test it before lending or returning anything.
core::PoolManager* Pool() { return core::PoolManager::InstanceOrNull(); }

// An index past the end gives null, and GetOutRoutine then leaves the NPC's pose alone. With two
// points, index 0 can succeed, while 2 (forced) and 4 (dead) give null.
engine::SceneObject* ExitPoint(DrivableVehicle& vehicle, std::size_t index) {
    const auto& points = vehicle.VehiclePoints.EnterFromPositions;
    return index < points.size() ? points[index].Get() : nullptr;
}

}  // namespace

// Reads the template's prototype, not a lent NPC, so it can answer while the driver is still
// seated. The result is shared template data, and it is null without DriverNPC.
HitEntity* DummyDriver::DriverNPCStatus() const {
    return DriverNPC ? DriverNPC->Prototype().GetInChildren<HitEntity>(true) : nullptr;
}

// Walks the model's children and looks up each name in the ideal. A child without a namesake gets
// a null ideal, so it and everything below it keep their pose. Extra bones in the ideal are
// ignored.
void DummyDriver::CopyTransformRecurse(const engine::SceneObject* ideal, engine::SceneObject* model) {
    if (!ideal || !model) return;
    model->SetLocalPose(ideal->LocalPosition(), ideal->LocalRotation());
    model->SetLocalScale(ideal->LocalScale());
    for (engine::SceneObject* child : model->Children()) CopyTransformRecurse(ideal->FindChild(child->Name()), child);
}

// --- Seating and clearing.

void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    auto* pool = Pool();
    // Without a model template or a pool nothing is changed, so HaveDriver keeps its earlier
    // answer.
    if (!DriverModel || !pool) return;
    driverOnVehicle = true;
    engine::SceneObject& vehicleObject = vehicle.Owner();
    // The vehicle's pose is only a starting place. The copy at the end of this method overwrites
    // the local pose when the vehicle part has a skeleton.
    auto& model = pool->GetFromPool(*DriverModel, vehicleObject.Position(), vehicleObject.Rotation());
    model.SetParent(&Owner());
    initedDriverModel = engine::Ref<engine::SceneObject>(model);
    localDrivableVehicle = vehicle;
    const VehicleSpecific* part = vehicle.SpecificPrototype();
    // A hit-box that is still lent is kept, so seating again does not borrow a second one.
    if (!driverStatusGO && DriverVehStatusPrefab) {
        auto& seat = pool->GetFromPool(*DriverVehStatusPrefab);
        // The hit-box hangs from the hips so that it follows the posed skeleton, or from the
        // model's root when that bone is absent.
        engine::SceneObject* hips = model.Find("metarig/hips");
        seat.SetParent(hips ? hips : &model, false);
        if (part) seat.SetLocalPose(part->DriverStatusPosition, engine::Euler(part->DriverStatusRotation));
        driverStatusGO = engine::Ref<engine::SceneObject>(seat);
        // Whoever returns the hit-box, this event empties driverStatusGO. That keeps the later
        // checks from returning it a second time.
        pool->AddBeforeReturnEvent(
            &seat, core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), this,
                                                [this](engine::SceneObject&) { driverStatusGO = nullptr; }});
    }
    DriverStatus = driverStatusGO ? driverStatusGO->Get<character::driver::DriverStatus>() : nullptr;
    // Runs for a kept hit-box too, so its vulnerability follows the vehicle of this seating.
    if (auto* status = DriverStatus.Get()) status->Init(Owner(), vehicle.DriverIsVulnerable());
    vehicle.SetDummyDriver(this);
    // Covers a figure that is returned without ClearFigure: the hit-box goes back with it. After
    // DeInitDriver the reference is already empty and this does nothing.
    pool->AddBeforeReturnEvent(&Owner(), core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), &driverIdeal,
                                                                      [this](engine::SceneObject&) {
                                                                          if (auto* p = Pool(); p && driverStatusGO)
                                                                              p->ReturnToPool(driverStatusGO.Get());
                                                                      }});
    DriverDead = false;
    // Without a vehicle part the ideal is null, and the copy below returns at once, leaving the
    // model's own pose.
    driverIdeal = part ? part->Skeleton : nullptr;
    CopyTransformRecurse(driverIdeal.Get(), initedDriverModel.Get());
}

void DummyDriver::DeInitDriver() {
    // The model reference marks a seated figure, so a second call ends here and nothing is
    // returned twice.
    if (!initedDriverModel) return;
    auto* pool = Pool();
    if (pool) pool->ReturnToPool(initedDriverModel.Get());
    initedStatusNpc = nullptr;
    driverIdeal = nullptr;
    initedDriverModel = nullptr;
    if (driverStatusGO && pool) pool->ReturnToPool(driverStatusGO.Get());
}

// DeInitDriver goes first, while the figure that parents the model is still lent. Callers should
// not touch the figure's state afterwards.
void DummyDriver::ClearFigure() {
    DeInitDriver();
    if (auto* pool = Pool()) pool->ReturnToPool(&Owner());
}

void DummyDriver::DeInitTrafficDriver() {
    auto& port = GameDriverFigurePorts().DeInitTrafficDriver;
    if (port && localDrivableVehicle) port(*localDrivableVehicle);
}

// Works without a vehicle as far as it can: the flag is set and the traffic driver is released,
// and only the passengers and the stop are skipped. The model stays on the seat, so
// InitOutOfVehicle and DropRagdoll can still follow, now taking their branches for a dead driver.
void DummyDriver::DriverDie() {
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    const VehicleSpecific* part = vehicle ? vehicle->SpecificPrototype() : nullptr;
    if (part) CopyTransformRecurse(part->SkeletonDead.Get(), initedDriverModel.Get());
    DriverDead = true;
    DeInitTrafficDriver();
    if (!vehicle) return;
    if (auto& drop = GameDriverFigurePorts().DropPassangers) drop(*vehicle);
    vehicle->StopVehicle();
}

void DummyDriver::RaiseExit() {
    // The list is moved out before the calls, so a handler may add to DummyExitEvent without
    // disturbing this loop. Whatever it adds waits for the next raise.
    auto events = std::move(DummyExitEvent);
    DummyExitEvent.clear();
    for (auto& event : events)
        if (event) event();
}

// --- Out of the vehicle.

engine::SceneObject* DummyDriver::LendNpc(bool& slotTaken) {
    auto* pool = Pool();
    slotTaken = false;
    if (!DriverNPC || !pool) return nullptr;
    auto& npc = pool->GetFromPool(*DriverNPC);
    const auto& ports = GameDriverFigurePorts();
    if (ports.ResetWaterSensor) ports.ResetWaterSensor(npc);
    if (!DriverDead && ports.TakePedestrianSlot) slotTaken = ports.TakePedestrianSlot();
    // Registered after the slot is requested because the lambda captures slotTaken by value.
    // Registered earlier, it would hold false and the slot would not be given back.
    pool->AddBeforeReturnEvent(&npc, core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), &initedStatusNpc,
                                                                  [slotTaken](engine::SceneObject& returning) {
                                                                      const auto& p = GameDriverFigurePorts();
                                                                      if (p.ResetWaterSensor)
                                                                          p.ResetWaterSensor(returning);
                                                                      // Only a slot that was taken goes back.
                                                                      if (slotTaken && p.ReleasePedestrianSlot)
                                                                          p.ReleasePedestrianSlot();
                                                                  }});
    return &npc;
}

void DummyDriver::InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) {
    if (!initedDriverModel || !driverOnVehicle) return;
    // The routine outlives this call by seconds, so the disturber is held by a Ref and looked up
    // again when it is needed, not kept as a raw pointer.
    StartRoutine(GetOutRoutine(force, disturber ? engine::Ref<HitEntity>(*disturber) : engine::Ref<HitEntity>(),
                               isReplaceOnRagdoll));
}

// Runs in three stages: lend and attach the NPC, wait for the frame's end to place it and hide the
// model, then wait out the animation and release it. The last four calls run even when no NPC was
// lent, so the figure is still cleared.
engine::Routine DummyDriver::GetOutRoutine(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    // Cleared before the first wait, so a second InitOutOfVehicle or a DropRagdoll during the
    // animation is refused by its guard.
    driverOnVehicle = false;
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    // A vehicle that already has a CurrentDriver keeps its faction; otherwise it stops counting
    // for the side of the one who leaves.
    if (vehicle && !vehicle->CurrentDriver)
        if (auto* status = vehicle->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
    const auto& ports = GameDriverFigurePorts();
    bool slotTaken = false;
    engine::SceneObject* lent = LendNpc(slotTaken);
    if (lent && ports.InitBackToDummyLogic) ports.InitBackToDummyLogic(*lent, false);
    initedStatusNpc = engine::Ref<engine::SceneObject>(lent);
    if (lent) {
        lent->SetParent(Owner().Parent());
        if (ports.SetCarried) ports.SetCarried(*lent, true);
        HitEntity* status = lent->GetInChildren<HitEntity>(true);
        // Copied now because the hit-box, which holds the damage taken on the seat, is returned
        // when the figure is cleared.
        if (status && DriverStatus) status->Health.Current = DriverStatus->Health.Current;
        if (ports.StartInCar && vehicle) ports.StartInCar(*lent, vehicle->GetVehicleType(), force, DriverDead);
    }
    co_await engine::EndOfFrame{};
    if (vehicle && lent) {
        // Force is tested before death here, so a dead driver who is dragged out uses point 2, not
        // 4.
        const std::size_t index = force ? 2 : DriverDead ? 4 : 0;
        if (engine::SceneObject* at = ExitPoint(*vehicle, index)) lent->SetPose(at->Position(), at->Rotation());
    }
    // Hidden only: the model and its hit-box go back to their pools together, once, at the end.
    if (initedDriverModel) initedDriverModel->SetActive(false);
    const VehicleSpecific* part = vehicle ? vehicle->SpecificPrototype() : nullptr;
    // Death is tested first here: a dead driver waits 1.7 s even when forced. A living one who is
    // forced waits for the part's length, or 3 s by default without a part, and an unforced one
    // 2.8 s by default.
    const float wait = DriverDead ? CorpseFallAnimationLength
                       : force    ? (part ? part->forceGetOutAnimationLength : forceGetOutAnimationLength)
                                  : getOutAnimationLength;
    co_await engine::Seconds{wait};
    if (lent) {
        if (ports.SetCarried) ports.SetCarried(*lent, false);
        lent->SetParent(nullptr);
        if (!DriverDead) {
            if (ports.InitBackToDummyLogic) ports.InitBackToDummyLogic(*lent, true);
            if (!isReplaceOnRagdoll) {
                // Dropping the height stands the NPC upright: (0.6, 0.8, 0) becomes (0.6, 0, 0)
                // and then (1, 0, 0). The length test avoids normalising a near-zero vector when
                // the NPC faces straight up or down.
                Vec3 forward = lent->Forward();
                forward.y = 0;
                if (glm::length(forward) > 1e-4f) lent->SetRotation(engine::LookRotation(glm::normalize(forward)));
            } else if (ports.ReplaceOnRagdoll) {
                ports.ReplaceOnRagdoll(*lent, true, -Owner().Forward() * DropForce);
            }
        } else if (ports.ReplaceOnRagdoll) {
            // The false is the same argument that DropRagdoll fills with canWakeUp; a dead driver
            // gets it with no push.
            ports.ReplaceOnRagdoll(*lent, false, Vec3(0));
        }
        if (HitEntity* by = disturber.Get()) {
            if (ports.TurnOn) ports.TurnOn(*lent, *by);
            if (by->Faction == Faction::Player && force)
                if (auto& crime = GameVehiclePorts().CommitedACrime) crime();
        }
    }
    // Handlers run while the figure is still lent, so they may read its state; clearing comes
    // after them.
    RaiseExit();
    if (vehicle) vehicle->StopVehicle();
    DeInitTrafficDriver();
    ClearFigure();
}

// Does the whole exchange in one call, with no animation wait. Without a lent NPC it still stops
// the vehicle and clears the figure.
void DummyDriver::DropRagdoll(HitEntity* disturber, Vec3 direction, bool canWakeUp, bool isOnWater, float waterHight) {
    if (!initedDriverModel || !driverOnVehicle) return;
    driverOnVehicle = false;
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    const auto& ports = GameDriverFigurePorts();
    bool slotTaken = false;
    if (engine::SceneObject* lent = LendNpc(slotTaken)) {
        HitEntity* status = lent->GetInChildren<HitEntity>(true);
        if (status && DriverStatus) status->Health.Current = DriverStatus->Health.Current;
        const VehicleSpecific* part = vehicle ? vehicle->SpecificPrototype() : nullptr;
        // Bones are posed from the part's seat skeleton, then the whole NPC is set where the model
        // stands, so the ragdoll starts in the seated pose. This must precede ClearFigure, which
        // gives the model up.
        if (part) CopyTransformRecurse(part->Skeleton.Get(), lent->FindChild("metarig"));
        lent->SetPose(initedDriverModel->Position(), initedDriverModel->Rotation());
        if (disturber) {
            if (ports.InitBackToDummyLogic) ports.InitBackToDummyLogic(*lent, true);
            if (ports.TurnOn) ports.TurnOn(*lent, *disturber);
            if (disturber->Faction == Faction::Player) {
                auto& cars = GameVehiclePorts();
                // A driver who can wake up is reported as an attack on his seat status, one who
                // cannot as a crime. With canWakeUp set but no DriverStatus, neither is reported.
                if (canWakeUp && cars.PlayerAttackHuman && DriverStatus)
                    cars.PlayerAttackHuman(*DriverStatus);
                else if (!canWakeUp && cars.CommitedACrime)
                    cars.CommitedACrime();
            }
        }
        (void)isOnWater;
        (void)waterHight;
        // The push scales with the length of direction: a vector of length 0.5 gives 10000.
        if (ports.ReplaceOnRagdoll) ports.ReplaceOnRagdoll(*lent, canWakeUp, direction * DropForce);
    }
    if (vehicle) vehicle->StopVehicle();
    DeInitTrafficDriver();
    ClearFigure();
}

}  // namespace game::vehicles
