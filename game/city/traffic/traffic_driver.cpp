// The traffic driver's start, end, forms and the 1 s check (removal and the physics hold).
#include "game/city/traffic/traffic_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/city/road_lanes.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::city::traffic {

using engine::Vec3;

namespace {
// Shared fallback geometry for drivers whose Lanes is null. The static is built on the first call
// and lives until the program ends, so the returned reference stays valid.
const RoadLanes& DefaultLanes() {
    static const RoadLanes lanes;
    return lanes;
}
}  // namespace

void TrafficDriver::OnCreate() {
    // The three timers call back through this; OnStep advances them, so their callbacks run inside
    // the physics step.
    slowUpdateProc.emplace([this] { SlowUpdate(); }, 1.0f);
    CustomslowUpdateProc.emplace([this] { DriveLogic(); }, dT);
    CheckRoadSlowUpdateProc.emplace([this] { CheckRoadObstaclesUpdate(); }, RoadCheckTime);
    // The layer number is shared by all drivers, and a negative value means it has not been looked
    // up yet.
    if (PseudoObstacleLayerNumber < 0)
        PseudoObstacleLayerNumber = engine::Layers::NameToLayer(PseudoObstaclesLayerName);
    obstacleMask = engine::Layers::Mask({"BigDynamicOnly", "BigDynamic", PseudoObstaclesLayerName});
    if (!EngineAudioSource) EngineAudioSource = Owner().Get<engine::AudioSource>();
}

float TrafficDriver::LineSize() const { return (Lanes ? *Lanes : DefaultLanes()).RoadLineSize; }

engine::SceneObject& TrafficDriver::Model() const { return drivableVehicle->Owner(); }

void TrafficDriver::Init(const RoadMap& map, engine::Rigidbody& rb, engine::SceneObject* initialPoint,
                         const RoadMapPoint& from, const RoadMapPoint& to, int lane) {
    // The map and graph points are kept as raw pointers, so they must outlive the drive that
    // DeInit ends.
    m_Map = &map;
    fromPoint = &from;
    toPoint = &to;
    line = lane;
    IsControlled = true;
    initPoint = from.Point;
    stayTimeout = 0;
    initTime = engine::Time::GameTime();
    RootBody = rb;
    InitialPoint = initialPoint;
    if (initialPoint) Owner().SetPose(initialPoint->Position(), initialPoint->Rotation());

    // The front sensor ahead of the seat; the physics form stretches it with the speed.
    trigger = Owner().Get<engine::BoxCollider>();
    if (trigger) {
        const Vec3 size = trigger->Size();
        trigger->SetCenter(Vec3(0, 0.51f * size.y, 0.51f * size.z));
    }
    (Lanes ? *Lanes : DefaultLanes()).CalcTargetPoint(map, from, to, line, startPoint, targetPoint);

    drivableVehicle = rb.Owner().Get<vehicles::DrivableVehicle>();
    if (!drivableVehicle) throw engine::Error("traffic driver: the body carries no vehicle");
    steeringWheels = rb.Owner().Get<vehicles::SteeringWheels>();
    wheels.clear();
    for (auto* wheel : rb.Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(*wheel);
    drivableVehicle->ConstraintsSetup(true);
    drivableVehicle->td = *this;
    if (const vehicles::VehicleSpecific* part = drivableVehicle->SpecificPrototype()) {
        pullForce = part->PullForce;
        engineTorque = part->EngineTorque;
        rotateForce = part->RotateForce;
        brakeTorque = part->BrakeTorque;
        steerMaxAngle = part->SteerMaxAngle;
    }
    // The draw is a whole percentage: a top speed of 150 km/h with a draw of 50 gives 75, while
    // 200 with 55 gives 110, which SpeedLimit cuts to 100.
    cruiseVel = std::min(
        SpeedLimit, drivableVehicle->MaxSpeed * static_cast<float>(engine::Random::Source().Range(40, 60)) * 0.01f);

    roadBlocked = false;
    honks = 0;
    klaxonTimeout = KlaxonTimeoutMin;
    ReleaseWheels();
    if (EngineAudioSource && drivableVehicle->SoundsPrefab && !drivableVehicle->SoundsPrefab->EngineSounds.empty()) {
        EngineAudioSource->SetClip(drivableVehicle->SoundsPrefab->EngineSounds.front());
        EngineAudioSource->Loop = true;
        EngineAudioSource->Play();
    }
    // The far car's look-ahead starts at its nose: how far ahead of the seat that is.
    noseAhead = 0;
    if (auto* source = drivableVehicle->GetVehicleSource(); source && source->SourceCollider() && initialPoint) {
        const engine::BoxCollider& box = *source->SourceCollider();
        // The centre of the box's front face in world space. Its distance from the seat is
        // measured along the car's forward, and a nose behind the seat counts as 0.
        const Vec3 nose = box.Owner().TransformPoint(box.Center() + Vec3(0, 0, box.Size().z * 0.5f));
        noseAhead = std::max(0.0f, glm::dot(nose - initialPoint->Position(), rb.Owner().Forward()));
    }
    FakeWheels.clear();
    if (drivableVehicle->FakeWheels)
        for (auto& wheel : drivableVehicle->FakeWheels->FakeWheelsArray) FakeWheels.push_back(wheel);
    else
        engine::log::Error("There is no FakeWheels");
    if (SpawnedVehiclesList) SpawnedVehiclesList->Add(drivableVehicle);
    // The car starts physical with no hold time, so the first OnStep turns it kinematic unless
    // SetThisVehiclePhysicsActive has been called by then.
    isPhisicsActive = true;
    PhisicsCoolDownTime = 0;
    velocity = 0;
    checkRadius = 2;
    // The id is kept because the routine runs on for up to a second and DeInit has to be able to
    // stop it.
    startRoutine = StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
}

void TrafficDriver::DeInit() {
    // This must come before drivableVehicle is cleared, since SetPhisicsActive does nothing
    // without a vehicle.
    if (drivableVehicle && !isPhisicsActive) SetPhisicsActive(true);
    StopRoutine(startRoutine);
    // A routine stopped midway does not reach its own line that clears this flag.
    calculateStartSpeed = false;
    if (SpawnedVehiclesList && drivableVehicle) SpawnedVehiclesList->Remove(drivableVehicle);
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip(nullptr);
    }
    IsControlled = false;
    RootBody = nullptr;
    InitialPoint = nullptr;
    // The link is cut only while it still points here, so a driver that has since taken over the
    // vehicle keeps its own.
    if (drivableVehicle && drivableVehicle->td.Get() == this) drivableVehicle->td = nullptr;
    drivableVehicle = nullptr;
    fromPoint = toPoint = nullptr;
    m_Map = nullptr;
}

// Clearing IsControlled makes both drive methods and the look-ahead return early, but OnStep goes
// on, so the 1 s check can still hand the car back.
void TrafficDriver::DisableControll() {
    IsControlled = false;
    for (auto& wheel : wheels)
        if (wheel) {
            wheel->MotorTorque = 0;
            wheel->BrakeTorque = brakeTorque;
        }
}

void TrafficDriver::ReleaseWheels() {
    for (auto& wheel : wheels)
        if (wheel) wheel->MotorTorque = wheel->BrakeTorque = 0;
    // With the flag down, the next blocked stop in DriveLogic applies the brakes again.
    isBreakeOn = false;
}

void TrafficDriver::SetThisVehiclePhysicsActive() {
    if (!drivableVehicle || !IsControlled) return;
    // The switch happens only once the hold time has run out, because SetPhisicsActive overwrites
    // the body's velocity. Calls during the hold merely extend it.
    if (PhisicsCoolDownTime <= 0) SetPhisicsActive(true);
    // Near the player the car stays physical.
    PhisicsCoolDownTime = std::max(PhisicsCoolDownTime, 3.0f);
}

void TrafficDriver::SetThisVehiclePhysicsActiveByEvent() {
    if (!drivableVehicle) return;
    auto* camera = camera::CameraManager::Instance();
    engine::SceneObject* eye = TheWorld().Find("MainCamera");
    if (!camera || !eye) return;
    const Vec3 at = Model().Position();
    const float distance = glm::length(at - eye->Position());
    if (distance < CameraNearDistance ||
        (distance < CameraViewDistance && camera->IsInCameraFrustrum(at + Vec3(0, 1, 0))))
        SetThisVehiclePhysicsActive();
}

// The kinematic form keeps the whole car but makes its body follow its pose: the wheel colliders
// rest and the still wheels show. The physics form gives the body the lane speed.
void TrafficDriver::SetPhisicsActive(bool active) {
    if (!drivableVehicle) return;
    auto* body = drivableVehicle->MainRigidbody();
    if (drivableVehicle->Wheels) drivableVehicle->Wheels->SetActive(active);
    drivableVehicle->SetFakeWheelsActive(!active);
    if (trigger) trigger->SetEnabled(active);
    // Done in both directions, so neither form begins with torque or brakes left from the other.
    ReleaseWheels();
    isPhisicsActive = active;
    // SimpleDriveLogic leaves these wheels rolled and turned, so each change of form sets them
    // straight.
    for (auto& wheel : FakeWheels)
        if (wheel) wheel->SetLocalRotation(engine::IdentityQuat());
    if (!body) return;
    if (active) {
        PhisicsCoolDownTime = 3;
        body->SetKinematic(false);
        // The velocity field carries the speed between the forms: at 10 the body leaves the
        // kinematic form moving at 10 m/s along the car's forward.
        body->SetVelocity(Model().Forward() * velocity);
    } else {
        // Only the body is stopped. The velocity field keeps its last value, and SimpleDriveLogic
        // drives on from it.
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        body->SetKinematic(true);
    }
}

void TrafficDriver::OnStep() {
    if (!drivableVehicle) return;
    const float dt = engine::Time::FixedDeltaTime();
    // The 1 s check runs first because it may give the car away and leave drivableVehicle empty,
    // which is why it is tested again below.
    slowUpdateProc->ProceedOnFixedUpdate();
    if (isPhisicsActive) CustomslowUpdateProc->ProceedOnFixedUpdate();
    CheckRoadSlowUpdateProc->ProceedOnFixedUpdate();
    if (!drivableVehicle) return;  // handed back by the 1 s check
    if (!isPhisicsActive) SimpleDriveLogic(dt);
    // The hold time runs down first, and the form changes on a later step that finds it used up.
    if (PhisicsCoolDownTime > 0)
        PhisicsCoolDownTime -= dt;
    else if (isPhisicsActive)
        SetPhisicsActive(false);
}

void TrafficDriver::SlowUpdate() {
    if (!drivableVehicle) return;
    engine::SceneObject& car = Model();
    // This can only prolong a running hold, not begin one, so a kinematic car is left alone.
    if (PhisicsCoolDownTime > 0) {
        Vec3 angles = car.EulerAngles();
        // Angles above 180 are read as turns the other way, so 350 degrees counts as a tilt of 10.
        for (int i = 0; i < 3; ++i) angles[i] = std::abs(angles[i] > 180 ? 360 - angles[i] : angles[i]);
        if (angles.z > 5 || angles.x > 45 ||
            FindDistanceFromPointToLine(Owner().Position(), targetPoint, startPoint) > 5)
            PhisicsCoolDownTime = 3;
    }
    auto* sectors = core::SectorManager::InstanceOrNull();
    if (!sectors) return;
    // In the first 2 s the car is also kept while its start point lies in an active sector, even
    // if the car itself does not.
    const bool spawnedLongAgo = engine::Time::GameTime() - initTime > 2;
    if (sectors->IsInActiveSector(car.Position())) return;
    if (!spawnedLongAgo && sectors->IsInActiveSector(initPoint)) return;
    if (auto* camera = camera::CameraManager::Instance(); camera && camera->IsInCameraFrustrum(car.Position())) return;
    // The car is handed back in its physics form, with its wheel colliders on and its body no
    // longer kinematic.
    if (!isPhisicsActive) SetPhisicsActive(true);
    Owner().SetParent(&car);
    // The reference is taken before the callback, which may clear drivableVehicle by calling
    // DeInit.
    vehicles::DrivableVehicle& vehicle = *drivableVehicle;
    if (OutOfRange)
        OutOfRange(vehicle, *this);
    else if (auto* pool = core::PoolManager::InstanceOrNull())
        pool->ReturnToPool(&vehicle.Owner());
}

// The distance is to the endless line through both points, not to the segment. For the point (3,
// 0, 4) and a line from the origin to (0, 0, 10), a is 5, the cosine 0.8 and the result 5 * 0.6 =
// 3.
float TrafficDriver::FindDistanceFromPointToLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const Vec3 toPoint = point - lineStart;
    const Vec3 along = lineEnd - lineStart;
    const float a = glm::length(toPoint);
    const float b = glm::length(along);
    // With no usable direction the distance to lineStart is returned, which also avoids dividing
    // by zero.
    if (a < 1e-6f || b < 1e-6f) return a;
    const float cosine = std::clamp(glm::dot(toPoint, along) / (a * b), -1.0f, 1.0f);
    return a * std::sqrt(std::max(0.0f, 1 - cosine * cosine));
}

// Climbs from the collider to the root of its tree, so parts at any depth under the car count as
// its own, as does this driver's sensor while parented there.
bool TrafficDriver::IsOwnCollider(const engine::Collider& collider) const {
    if (!drivableVehicle) return false;
    for (const engine::SceneObject* at = &collider.Owner(); at; at = at->Parent())
        if (at == &drivableVehicle->Owner()) return true;
    return false;
}

// The sensing of the physics form: SetPhisicsActive switches the front box off for the kinematic
// one, which uses CheckIsRoadFree instead.
void TrafficDriver::OnTriggerStay(engine::Collider& other) {
    if (!IsControlled || !drivableVehicle || IsOwnCollider(other) || !HoldsThisCar(other)) return;
    if (!engine::Layers::Contains(obstacleMask, other.Owner().Layer())) return;
    // Each contact restarts the timeout, so the road stays blocked until contacts have ceased for
    // StayTimeout and a drive method has counted it down.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    // While the start routine runs, it reads what was met here to choose the start speed.
    if (calculateStartSpeed) {
        lastVehicle = other.Owner().GetInParent<vehicles::DrivableVehicle>();
        if (other.Owner().Layer() == PseudoObstacleLayerNumber)
            pseudoObsacleObject = other.Owner();
        else
            pseudoObsacleObject = nullptr;
    }
}

}  // namespace game::city::traffic
