/*
 * Runs one vehicle through its whole pooled life: set up per loan, driven by traffic or the
 * player, released, and cleaned up when far away. Drive lends a controller from the pool into
 * `controller`; GetOut moves it to `oldController`, where it waits until its DeInit callback
 * reaches ReleaseController, and that pair of references decides who may use the vehicle. OnStep
 * keeps the water height fresh, while a separate half-second routine turns it into DeepInWater,
 * which OnStep then acts on. Contacts go through HandleContact for sound first and damage second.
 * Driver and faction have to change together, since the damage entity carries the side of whoever
 * drives.
 */
#include "game/vehicles/drivable_vehicle.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/driver/driver_status.h"
#include "game/character/player/player.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/stats/stats_list.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/driver/dummy_driver.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_layers.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles {

using character::damage::Faction;

// --- Creation and the pool.

void DrivableVehicle::OnCreate() { Creation(); }

void DrivableVehicle::Creation() {
    VehicleLayers::Resolve();
    AnimateGetInOut = true;
    // Read here, before anything switches the wheels, because Init restores this state on every
    // loan after ChangeSubstrate may have left them off.
    if (Wheels) wheelsActiveInTemplate = Wheels->ActiveSelf();
    if (auto* source = Owner().GetInChildren<VehicleSource>(true)) {
        vehicleSource = source;
        source->owner = this;
        // Only a vehicle with a VehicleSource below it gets the far-away check; for the others the
        // optional stays empty and OnStep skips it.
        verySlowUpdateProc.emplace([this] { FarAwayCleanUp(); }, 10.0f);
    }
    GetVehicleStatus();
    if (SimpleModel) SimpleModelPosition = SimpleModel->LocalPosition();
}

void DrivableVehicle::Init() {
    // An empty list gives 0, which the range checks in ChangeBodyColor and GetBodyMaterial then
    // reject (0 >= size 0), so the authored paint stays.
    bodyMaterialIndex =
        BodyMaterials.empty() ? 0 : static_cast<int>(engine::Random::Range(0, static_cast<int>(BodyMaterials.size())));
    if (!VehicleControllerPrefab)
        throw engine::Error(fmt::format("{} DrivableVehicle is missing VehicleControllerPrefab", Owner().Name()));
    // Every loan, of any kind, starts with the wheels as the template has them. The wheel models
    // ride on the wheel colliders under `Wheels`, so the fake set must show whenever those are off,
    // or a car would stand there with no wheels at all.
    if (Wheels) {
        Wheels->SetActive(wheelsActiveInTemplate);
        SetFakeWheelsActive(!wheelsActiveInTemplate);
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    // Worth calling even without an authored centre: a null point leaves the centre of mass alone,
    // but the inertia tensor is still recomputed.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ChangeBodyColor(BodyRenderers);
    if (!WaterSensor) WaterSensor = Owner().GetInChildren<character::sensors::WaterSensor>(true);
    if (WaterSensor) WaterSensor->Init();
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    auto* pool = core::PoolManager::InstanceOrNull();
    // A controller still in use goes straight back without passing through GetOut, so this path
    // raises no GetOutVehicle event itself. Without a pool the reference is merely dropped.
    if (controller) {
        if (pool) pool->ReturnToPool(*controller);
        controller = nullptr;
    }
    // A release still waiting for the door ends here, quietly: it must not land on whoever has
    // this vehicle (or that controller) next.
    if (oldController) {
        oldController->FinishPendingDeInit(false);
        if (pool) pool->ReturnToPool(*oldController);
        oldController = nullptr;
    }
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

void DrivableVehicle::OnEnable() {
    StopVehicle();
    // Every enabling starts the check again: a vehicle lent anew must not keep an old answer.
    if (waterRoutine) StopRoutine(waterRoutine);
    IsCheckingIsOnWaterOn = true;
    waterRoutine = StartRoutine(WaterCheck());
}

// The routine id is cleared as well as stopped, so the next OnEnable does not try to stop a
// routine that has already ended.
void DrivableVehicle::OnDisable() {
    if (waterRoutine) StopRoutine(waterRoutine);
    waterRoutine = {};
    IsCheckingIsOnWaterOn = false;
}

// Loops until OnDisable or a new OnEnable stops it. DeepInWater can therefore lag the height that
// OnStep reads by up to half a second.
engine::Routine DrivableVehicle::WaterCheck() {
    for (;;) {
        CheckWater();
        co_await engine::Seconds{0.5f};
    }
}

// waterDepth is used as a world height, not a depth. An upright vehicle at y = 10 with the default
// 0.8 has its limit at 10.8, so a surface at 11 counts as deep and one at 10.5 does not. The point
// follows the vehicle's own up axis, so an overturned one is deep at a lower surface. The initial
// -1000 keeps a vehicle without a sensor reading dry at ordinary heights.
void DrivableVehicle::CheckWater() {
    const engine::Vec3 top = Owner().Position() + Owner().Up() * MaxAcceptableWaterHigh;
    DeepInWater = top.y < waterDepth;
}

// --- Answers.

bool DrivableVehicle::IsAbleToEnter() const {
    // The full velocity counts here, sideways and falling included, unlike Speed(), which takes
    // only the forward part. A vehicle without a body counts as standing still.
    const engine::Rigidbody* body = MainRigidbody();
    const float speed = body ? glm::length(body->Velocity()) : 0;
    // While the last driver's release waits for the door, the vehicle is not free yet.
    return speed < MaxSpeedToEnter && !isTransformer && !oldController;
}

bool DrivableVehicle::PointOnTheLeft(engine::Vec3 point) const {
    const engine::SceneObject& o = MainRigidbody() ? MainRigidbody()->Owner() : Owner();
    const engine::Vec3 left = o.Position() - o.Right(), right = o.Position() + o.Right();
    return glm::distance(point, left) < glm::distance(point, right);
}

// Entry 0 is the left door and entry 1 the right. A short list or an empty reference falls back to
// the vehicle's own position, so callers get a usable point either way.
engine::Vec3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    const auto& points = VehiclePoints.EnterFromPositions;
    const std::size_t index = toLeft ? 0 : 1;
    if (index < points.size() && points[index]) return points[index]->Position();
    return Owner().Position();
}

// Searched once and cached; the search runs again only while the reference is empty. Drive relies
// on this to tell whether the status has been found before.
VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!vehStatus) vehStatus = Owner().GetInChildren<VehicleStatus>(true);
    return vehStatus.Get();
}

engine::Rigidbody* DrivableVehicle::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Owner().Get<engine::Rigidbody>();
    return mainRigidbody.Get();
}

// A vehicle with no status offers no armour, so its driver counts as vulnerable.
bool DrivableVehicle::DriverIsVulnerable() {
    VehicleStatus* status = GetVehicleStatus();
    return !status || !status->IsArmored;
}

// Projects the velocity on the forward axis: 10 m/s ahead gives 36, the same in reverse gives -36,
// and a pure sideways slide gives 0.
float DrivableVehicle::Speed() const {
    const engine::Rigidbody* body = MainRigidbody();
    if (!body) return 0;
    return glm::dot(body->Velocity(), body->Owner().Forward()) * 3.6f;
}

const VehicleSpecific* DrivableVehicle::SpecificPrototype() const {
    return VehicleSpecificPrefab ? VehicleSpecificPrefab->Prototype().Get<VehicleSpecific>() : nullptr;
}

// --- Small operations.

void DrivableVehicle::SetPlayerStats(bool) {
    auto& stat = GameVehiclePorts().PlayerStat;
    // Stats are added to 1, so a stat of 0.2 gives a multiplier of 1.2, and an empty port leaves
    // the authored values unchanged.
    auto read = [&](character::stats::StatsList s) { return stat ? stat(static_cast<int>(s)) : 0.0f; };
    playerAccelerationStatMultiplyer = 1 + read(character::stats::StatsList::CarAcceleration);
    playerMaxSpeedStatMultiplyer = 1 + read(character::stats::StatsList::DrivingMaxSpeed);
}

void DrivableVehicle::SetFakeWheelsActive(bool active) {
    if (FakeWheels) FakeWheels->Owner().SetActive(active);
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    // Both references are required. If either is missing, neither the real nor the fake wheels
    // change.
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    // The fake wheels stand in exactly while the real ones are off: the visible wheels are children
    // of the wheel colliders and go with them.
    SetFakeWheelsActive(isSubstrate);
}

namespace {
bool IsPaintSlot(const engine::Material& material) {
    std::string name = material.Name;
    // Lower-cases a copy, so the material keeps its name. The unsigned char parameter matters:
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold.
    // ColoredMarker itself must stay lower-case or nothing would match.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find(DrivableVehicle::ColoredMarker) != std::string::npos;
}
}  // namespace

void DrivableVehicle::ChangeBodyColor(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers) {
    if (!Tuning) return;
    if (DebugLog) engine::log::Info("bodyMaterialIndex = {}", bodyMaterialIndex);
    if (bodyMaterialIndex < 0 || bodyMaterialIndex >= static_cast<int>(BodyMaterials.size())) return;
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        auto& materials = renderer->Materials;
        // Counts down from the end with an unsigned index: three materials are visited as 2, 1, 0,
        // and an empty list not at all. The break leaves earlier marked slots alone. Slots are
        // found by name, so one can be repainted later only if the paint put into it carries the
        // marker too.
        for (std::size_t i = materials.size(); i-- > 0;)
            if (materials[i] && IsPaintSlot(*materials[i])) {
                materials[i] = BodyMaterials[static_cast<std::size_t>(bodyMaterialIndex)];
                break;
            }
    }
}

std::shared_ptr<engine::Material> DrivableVehicle::GetBodyMaterial() const {
    if (bodyMaterialIndex < 0 || bodyMaterialIndex >= static_cast<int>(BodyMaterials.size())) return nullptr;
    return BodyMaterials[static_cast<std::size_t>(bodyMaterialIndex)];
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    if (VehicleStatus* status = GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

void DrivableVehicle::ApplyCenterOfMass(engine::SceneObject* newCenterOfMass) {
    engine::Rigidbody* body = MainRigidbody();
    // The point's local position is scaled per axis by the root's scale: a local y of -0.5 under a
    // scale of 2 becomes -1.
    if (body && newCenterOfMass) body->SetCenterOfMass(newCenterOfMass->LocalPosition() * Owner().LocalScale());
    CalculateInertiaTensor();
}

// Treats the damage entity's collider as a solid box, with MagicConstant standing for 1/12. For
// mass 1000 and size 2 x 1.5 x 4, k is 83 and the tensor is about (1515, 1660, 519). Without a
// body or a collider the tensor stays as it was.
void DrivableVehicle::CalculateInertiaTensor() {
    engine::Rigidbody* body = MainRigidbody();
    VehicleStatus* status = GetVehicleStatus();
    engine::Collider* collider = status ? status->Owner().Get<engine::Collider>() : nullptr;
    if (!body || !collider) return;
    const engine::Quat rotation = Owner().Rotation();
    // Bounds come back as a min and max corner along the world axes, so a turned vehicle would
    // measure too large. The rotation is levelled for the measurement and must be put back before
    // returning.
    Owner().SetRotation(engine::IdentityQuat());
    engine::Vec3 min, max;
    collider->Bounds(min, max);
    const engine::Vec3 size = max - min;
    const float k = body->Mass() * MagicConstant;
    body->SetInertiaTensor(engine::Vec3(k * (size.y * size.y + size.z * size.z),
                                        k * (size.x * size.x + size.z * size.z),
                                        k * (size.x * size.x + size.y * size.y)));
    body->SetAngularVelocity(engine::Vec3(0));
    Owner().SetRotation(rotation);
}

void DrivableVehicle::StopVehicle() {
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) wheel->BrakeTorque = BrakeTorqueOnStart;
}

// --- Drivers.

void DrivableVehicle::SetDummyDriver(vehicles::DummyDriver* driver) {
    // Null is ignored rather than clearing the figure; clearing happens in the pool event below.
    if (!driver) return;
    DummyDriver = driver;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool || !pool->PrefabOf(&driver->Owner())) return;
    // Registered only for a figure that came from the pool. When it goes back, the vehicle forgets
    // it and loses its driver and faction, unless this is the last vehicle reported by the port,
    // whose driver must be kept.
    pool->AddBeforeReturnEvent(
        &driver->Owner(),
        core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), this, [this](engine::SceneObject&) {
                                         DummyDriver = nullptr;
                                         auto& last = GameVehiclePorts().LastDrivableVehicle;
                                         if (last && last() == this) return;
                                         ResetDriver();
                                     }});
}

void DrivableVehicle::Drive(character::damage::HitEntity& driver) {
    if (!VehicleControllerPrefab || controller) return;
    // Taken again before the door shut: the last release completes now, before the new loan.
    if (oldController) oldController->FinishPendingDeInit(true);
    // Has to follow the pending release above: ReleaseController puts the vehicle on its substrate
    // while `controller` is empty, and it is still empty at this point.
    ChangeSubstrate(false);
    // Initializes the status only when it is found here for the first time; one already cached
    // keeps its current state.
    if (!vehStatus && GetVehicleStatus()) vehStatus->Initialization(true);
    VehicleStatus* status = GetVehicleStatus();
    if (status) {
        status->SetCameraIgnoreCollision();
        status->Faction = driver.Faction;
    }
    if (engine::Rigidbody* body = MainRigidbody()) body->SetVelocity(engine::Vec3(0));
    auto& pool = core::PoolManager::Instance();
    engine::SceneObject& lent = pool.GetFromPool(*VehicleControllerPrefab);
    // Tied to the controller's return, so the simple model reappears whichever path gives the
    // controller back, DeInit or ReleaseController.
    pool.AddBeforeReturnEvent(
        &lent, core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), this, [this](engine::SceneObject&) {
                                                if (SimpleModel) SimpleModel->SetActive(true);
                                            }});
    lent.SetParent(&Owner(), false);
    lent.SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
    controller = lent.Get<VehicleController>();
    if (controller) controller->Init(*this);
    if (SimpleModel) SimpleModel->SetActive(false);
    // Traffic gives up the vehicle only now. Until td is cleared, FarAwayCleanUp leaves the
    // vehicle alone.
    if (td) {
        pool.ReturnToPool(&td->Owner());
        td = nullptr;
    }
    // Raised once the controller is set and the traffic driver is gone, so listeners see the
    // finished change. AnimateGetInOut is reset afterwards, so they still see the value this entry
    // used.
    if (auto& raise = GameVehiclePorts().RaiseEvent) raise(VehicleEvent::GetIntoVehicle, *this);
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (controller) {
        // Moved before DeInit is called, so that a callback running at once already finds
        // `controller` empty and `oldController` set. While `oldController` is held, IsAbleToEnter
        // refuses entry.
        oldController = controller;
        controller = nullptr;
        // The callback may come late, when the vehicle is gone or already holds another released
        // controller. The reference check covers the first case and the comparison with `released`
        // the second.
        oldController->DeInit([ref = engine::Ref<DrivableVehicle>(*this), released = oldController] {
            if (ref && ref->oldController == released) ref->ReleaseController();
        });
    }
    if (VehicleStatus* status = GetVehicleStatus()) {
        status->RemoveCameraIgnoreCollision();
        status->Faction = Faction::NoneFaction;
    }
}

void DrivableVehicle::ReleaseController() {
    // If a new controller has been set meanwhile, the wheels must stay on for it.
    if (!controller) ChangeSubstrate(true);
    if (oldController)
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(*oldController);
    oldController = nullptr;
    if (auto& raise = GameVehiclePorts().RaiseEvent) raise(VehicleEvent::GetOutVehicle, *this);
}

// --- Obstacle and exits.

bool DrivableVehicle::AddObstacle() {
    // A second call adds nothing and returns false, so at most one obstacle is tracked for
    // RemoveObstacle to destroy.
    if (obstacle) return false;
    auto& added = Owner().Add<engine::NavMeshObstacle>();
    if (engine::BoxCollider* box = vehicleSource ? vehicleSource->SourceCollider() : nullptr) {
        added.Size = box->Size();
        added.Center = box->Center();
    }
    obstacle = &added;
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (obstacle) obstacle->Destroy();
    obstacle = nullptr;
}

bool DrivableVehicle::IsDoorBlockedOffset(engine::LayerMask mask, engine::SceneObject*, engine::Vec3& offset,
                                          bool horizontalCheckOnly) {
    auto* physics = Owner().TheWorld().Service<engine::PhysicsWorld>();
    const VehicleSpecific* part = SpecificPrototype();
    const engine::Vec3 right = Owner().Right();
    // Side rays start at half the part's height; without a part the height is taken as 3, so they
    // start 1.5 above the root.
    const engine::Vec3 a = Owner().Position() + Owner().Up() * ((part ? part->MaxHeight : 3.0f) * 0.5f);
    engine::RaycastHit hit;
    auto blocked = [&](engine::Vec3 from, engine::Vec3 dir, float length) {
        // Without a physics world, or with a distance of zero, the direction counts as free.
        return physics && length > 0 && physics->Raycast(from, dir, hit, length, mask, engine::QueryTriggers::Ignore);
    };
    const bool leftFree = !blocked(a, -right, ExitLeftMinDistance);
    bool downFree = true;
    if (!horizontalCheckOnly) {
        auto& playerPort = GameVehiclePorts().Player;
        character::player::Player* player = playerPort ? playerPort() : nullptr;
        engine::CapsuleCollider* capsule = player ? player->Owner().Get<engine::CapsuleCollider>() : nullptr;
        if (capsule) {
            const engine::SceneObject& o = capsule->Owner();
            const engine::Vec3 b = o.TransformPoint(capsule->Center()) + o.Up() * (capsule->Height() / 2);
            // Casts from the capsule's top down 0.8 of its height. For a height of 2 the ray ends
            // 0.4 above the bottom, so the floor underfoot does not count as an obstruction.
            downFree = !blocked(b, -o.Up(), 0.8f * capsule->Height());
        }
    }
    if (leftFree && downFree) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    // Also reached when the left side is free but the downward ray is blocked, so true does not by
    // itself mean the left is obstructed.
    offset = blocked(a, right, ExitRightMinDistance) ? engine::VecUp * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

// --- Each step.

void DrivableVehicle::OnStep() {
    if (verySlowUpdateProc) verySlowUpdateProc->ProceedOnFixedUpdate();
    // Falls at twice real time, so after a hit sets it to 1 it drops below 0 in just over half a
    // second. CollisionSound waits for that before ringing again for a light prop. The lower limit
    // stops it near -1.
    if (hitTimer > -1) hitTimer -= 2 * engine::Time::FixedStep;
    if (WaterSensor) waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    auto& ports = GameVehiclePorts();
    if (ports.SeaLevel)
        if (auto sea = ports.SeaLevel();
            sea && Owner().Position().y < *sea - 1 && CurrentDriver && CurrentDriver->Faction == Faction::Player) {
            if (ports.GetOutFromVehicle) ports.GetOutFromVehicle(false);
            if (ports.RaiseEvent) ports.RaiseEvent(VehicleEvent::VehicleDrawing, *this);
        }
    if (DeepInWater && DummyDriver) {
        DummyDriver->DropRagdoll(nullptr, engine::Vec3(0), false, true, waterDepth);
        ResetDriver();
    }
    CheckLocationOnGround();
}

// Keeps the vehicle while its sector is active, while traffic drives it, or when there is no
// sector manager. Destroying is the fallback for when there is no pool or the pool does not take
// it.
void DrivableVehicle::FarAwayCleanUp() {
    auto* sectors = core::SectorManager::InstanceOrNull();
    if (!sectors || sectors->IsInActiveSector(Owner().Position()) || td) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (pool && pool->ReturnToPool(&Owner())) return;
    engine::log::Warn("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Owner().Destroy();
}

// --- Contacts.

void DrivableVehicle::OnContactBegin(const engine::Contact& contact) { HandleContact(contact); }

// Passes on contacts felt by another object. HandleContact is virtual, so a kind's own handling
// applies to them as well.
void ContactRerouting::OnContactBegin(const engine::Contact& contact) {
    if (Reciever) Reciever->HandleContact(contact);
}

void DrivableVehicle::HandleContact(const engine::Contact& contact) {
    if (contact.PointCount() == 0) return;
    const engine::ContactPoint& first = contact.Points()[0];
    // Only the part along the first point's normal counts: scraping along a wall at 20 m/s gives
    // almost 0, driving straight into it gives 20. The absolute value makes the normal's direction
    // irrelevant.
    const float impact = std::abs(glm::dot(contact.RelativeVelocity, first.Normal));
    const int layer = contact.Other->Owner().Layer();
    // Comes before the damage threshold because sounds have lower thresholds of their own, such as
    // 2 m/s for small props. Terrain contacts make no sound here.
    if (layer != VehicleLayers::Get().Terrain) CollisionSound(contact, impact);
    // Below this speed nothing further happens, and OnContactSpecific is not called either.
    if (impact < SpeedForImpact) return;
    const auto& L = VehicleLayers::Get();
    auto* driver = CurrentDriver.Get();
    if (layer == L.BigDynamic) {
        engine::SceneObject& other = contact.Other->Owner();
        // The status may sit below or above the object that was hit, so both directions are
        // searched. The comparison keeps a vehicle from damaging itself through its own parts.
        VehicleStatus* theirs = other.GetInChildren<VehicleStatus>();
        if (!theirs) theirs = other.GetInParent<VehicleStatus>();
        if (theirs && theirs != GetVehicleStatus())
            theirs->OnHit(character::damage::DamageType::Collision, driver, impact * DamagePerSpeed, first.Point,
                          glm::normalize(first.Point - Owner().Position()), 0);
    }
    // The vehicle's own damage comes only from static objects and terrain. It scales with the
    // whole impact, not the excess over the threshold: with the defaults, 8 m/s costs 80.
    if (DamagingFromCollision &&
        (layer == L.ComplexStaticObject || layer == L.SimpleStaticObject || layer == L.Terrain))
        if (VehicleStatus* mine = GetVehicleStatus())
            mine->OnHit(character::damage::DamageType::Collision, driver, impact * DamagePerSpeed, first.Point,
                        glm::normalize(first.Normal), 0);
    OnContactSpecific(contact);
}

}  // namespace game::vehicles
