// The autopilot's start, end, sensors and the officers' way out.
#include "game/city/police/autopilot.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/flow/game_manager.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/driver/dummy_driver.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::city::police {

using engine::Vec3;

// Climbs from the parent, so the nearest autopilot above wins. If none is found, the reference
// stays empty and OnFrame tries again.
void CollisionTrigger::FindAutopilot() {
    for (engine::SceneObject* at = Owner().Parent(); at; at = at->Parent())
        if (auto* found = at->Get<Autopilot>()) {
            autopilot = *found;
            return;
        }
}

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

void Autopilot::OnCreate() {
    if (auto* mesh = TheWorld().Service<engine::NavMesh>()) {
        const int area = mesh->AreaFromName(WaterAreaName);
        // Area index to mask bit: area 3 gives 8. A negative index means no such area, and the
        // mask then stays 0.
        if (area >= 0) waterMask = 1 << area;
    }
    if (!NavMeshAgent)
        if (auto* agent = Owner().GetInChildren<engine::NavMeshAgent>(true)) NavMeshAgent = *agent;
    if (!NavMeshAgent && core::GameManager::ShowDebugs) engine::log::Info("NavMeshAgent not found");
    if (auto* source = Owner().Get<engine::AudioSource>()) engineAudioSource = *source;
    slowUpdateProc.emplace([this] { UpdateSensors(); }, 0.5f);
    RegisterSensors();
}

// Starts from an empty list, so a repeated call from Init adds no duplicates. A trigger without a
// box collider is left out.
void Autopilot::RegisterSensors() {
    sensors.clear();
    if (!Triggers) return;
    for (auto* trigger : Triggers->GetAllInChildren<CollisionTrigger>(true))
        if (auto* box = trigger->Owner().Get<engine::BoxCollider>()) sensors.emplace_back(trigger->SensorType, *box);
}

// Needs a vehicle: callers must run between Init and DeInit or check drivableVehicle first.
engine::SceneObject& Autopilot::Car() const { return drivableVehicle->Owner(); }

// Common start of both tactics. It binds the car's parts, clears what the last run left and sets
// isWorking last, so sensor contacts are ignored until everything is in place.
void Autopilot::Init(Tactic newTactic, engine::Rigidbody& vehicleBody) {
    tactic = newTactic;
    rootBody = vehicleBody;
    drivableVehicle = vehicleBody.Owner().Get<vehicles::DrivableVehicle>();
    if (!drivableVehicle) throw engine::Error("police autopilot: the body carries no vehicle");
    steeringWheels = vehicleBody.Owner().Get<vehicles::SteeringWheels>();
    wheels.clear();
    for (auto* wheel : vehicleBody.Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(*wheel);
    // The autopilot's own audio source plays the engine loop, and just for vehicles whose
    // prototype is a CarSpecific with at least one engine sound.
    if (engineAudioSource)
        if (auto* sound = vehicleBody.Owner().GetInChildren<vehicles::VehicleSound>(true);
            sound && !sound->EngineSounds.empty() &&
            dynamic_cast<const vehicles::CarSpecific*>(drivableVehicle->SpecificPrototype())) {
            engineAudioSource->SetClip(sound->EngineSounds.front());
            engineAudioSource->Loop = true;
            engineAudioSource->Play();
        }
    // Zero torque releases brakes that DropPassangers may have left on.
    BrakeAll(0);
    stack = {};
    flags.Clear();
    DriverExit = false;
    DriverWasKilled = false;
    if (sensors.empty()) RegisterSensors();
    InitSensors();
    if (NavMeshAgent) {
        NavMeshAgent->Owner().SetActive(true);
        NavMeshAgent->Owner().SetLocalPosition(Vec3(0));
        NavMeshAgent->Resume();
    }
    // Far in the past, so the first path request of this run is not held back by the last one.
    lastTimeSetDestination = -1000;
    isWorking = true;
}

// Fits the boxes to this vehicle's width and height, with default sizes when it has no prototype.
// The depth of 0.1 is a placeholder that UpdateSensors replaces at once.
void Autopilot::InitSensors() {
    const vehicles::VehicleSpecific* part = drivableVehicle ? drivableVehicle->SpecificPrototype() : nullptr;
    const float width = part ? part->MaxWidth : 2.0f, height = part ? part->MaxHeight : 1.5f;
    // The boxes' floor stands clear of kerbs and the road's own bumps.
    const auto boxes = LayoutSensors(width, height, 0.4f);
    for (auto& [sensor, box] : sensors)
        if (box) {
            const SensorBox& layout = boxes[static_cast<std::size_t>(sensor)];
            box->Owner().SetLocalPosition(Vec3(layout.Center.x, 0, 0));
            box->SetCenter(Vec3(0, layout.Center.y, 0));
            box->SetSize(Vec3(layout.Size.x, layout.Size.y, 0.1f));
        }
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    for (auto& [sensor, box] : sensors)
        if (box) {
            // The reach depends on the speed, hence the periodic refresh; the floor of 0.1 keeps
            // the box from becoming flat.
            const float length = std::max(SensorLength(sensor, speed), 0.1f);
            Vec3 size = box->Size();
            size.z = length;
            box->SetSize(size);
            Vec3 centre = box->Center();
            // Half the length forward keeps the rear face at the sensor's origin: a length of 10
            // puts the centre at 5 and covers 0 to 10.
            centre.z = length / 2;
            box->SetCenter(centre);
        }
}

void Autopilot::InitChase(engine::Rigidbody& vehicleBody) {
    Init(Tactic::Chase, vehicleBody);
    cruiseVel = drivableVehicle->MaxSpeed;
    // A rolling start at the capped cruise speed, converted from km/h to m/s: 72 km/h becomes 20
    // m/s. cruiseVel itself keeps the uncapped maximum.
    vehicleBody.SetVelocity(vehicleBody.Owner().Forward() * std::min(cruiseVel, AutopilotTuning::SpeedLimit) / 3.6f);
}

void Autopilot::InitWaypointTour(std::vector<engine::Ref<engine::SceneObject>> tour, engine::Rigidbody& vehicleBody) {
    Init(Tactic::WaypointTour, vehicleBody);
    waypoints = std::move(tour);
    if (waypoints.size() >= 2) {
        float best = 0;
        waypointIndex = 0;
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            if (!waypoints[i]) continue;
            const float d = glm::length(waypoints[i]->Position() - vehicleBody.Owner().Position());
            if (i == 0 || d < best) {
                best = d;
                waypointIndex = static_cast<int>(i);
            }
        }
        if (waypoints[static_cast<std::size_t>(waypointIndex)])
            SetDestination(waypoints[static_cast<std::size_t>(waypointIndex)]->Position(), 0);
    }
    auto& random = engine::Random::Source();
    // The roll is a percentage of the top speed: 40 on a 150 km/h car gives 60 km/h, unless the
    // limit is lower.
    cruiseVel = std::min(drivableVehicle->MaxSpeed * static_cast<float>(random.Range(20, 70)) * 0.01f,
                         AutopilotTuning::SpeedLimit);
}

// Undoes Init and DropPassangers so that the pooled autopilot can serve another car. References
// are dropped last, since the steps before still work through them.
void Autopilot::DeInit() {
    isWorking = false;
    if (NavMeshAgent) {
        NavMeshAgent->ResetPath();
        NavMeshAgent->Owner().SetLocalPosition(Vec3(0));
        NavMeshAgent->Owner().SetActive(false);
    }
    speed = 0;
    stack = {};
    exitBlockTime = 0;
    if (engineAudioSource) {
        engineAudioSource->Stop();
        engineAudioSource->SetClip(nullptr);
    }
    // The wheels belong to the car, which outlives this run; torque or steering left on them would
    // go on acting.
    for (auto& wheel : wheels)
        if (wheel) {
            wheel->BrakeTorque = 0;
            wheel->MotorTorque = 0;
            wheel->SteerAngle = 0;
        }
    target = nullptr;
    waypoints.clear();
    // Must come before instanceDriverStatus is cleared, because the listener is removed through
    // that reference.
    ChangeDropedCopKillEvent();
    instanceDriver = nullptr;
    instanceDriverStatus = nullptr;
    DriverExit = false;
    DriverWasKilled = false;
    drivableVehicle = nullptr;
    wheels.clear();
    rootBody = nullptr;
    steeringWheels = nullptr;
    flags.Clear();
}

// Filters one contact and raises the sensor's flag. Contacts are ignored unless the autopilot is
// working with a car and a body.
void Autopilot::OnSensorStay(engine::Collider& other, Sensor sensor) {
    if (!isWorking || !drivableVehicle || !rootBody) return;
    // The car's own colliders and whatever it carries (its driver, the player in it) never count.
    for (const engine::SceneObject* at = &other.Owner(); at; at = at->Parent())
        if (at == &Car()) return;
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (body == rootBody.Get()) return;
    // Measured between the two objects' origins, not from the point of contact.
    const float distance = glm::length(other.Owner().Position() - Car().Position());
    // Colliders with no body or a kinematic one are passed as not dynamic; with no body the
    // velocity is zero.
    if (!SensorContactCounts(body != nullptr && !body->IsKinematic(), body ? body->Velocity() : Vec3(0),
                             rootBody->Velocity(), Car().Forward(), distance))
        return;
    flags.Set(sensor);
}

void Autopilot::BrakeAll(float torque) {
    for (auto& wheel : wheels)
        if (wheel) {
            wheel->BrakeTorque = torque;
            // Braking also cuts the motor so the two don't work against each other; releasing the
            // brake leaves the motor torque alone.
            if (torque > 0) wheel->MotorTorque = 0;
        }
}

void Autopilot::StopAgent() {
    if (NavMeshAgent) NavMeshAgent->Stop();
}

// Ends the drive and turns the seated figure into a person outside the car. Without a figure that
// has a driver, the car still stops and brakes. The references kept here are released by DeInit.
void Autopilot::DropPassangers() {
    isWorking = false;
    DriverExit = true;
    if (rootBody) rootBody->SetVelocity(Vec3(0));
    vehicles::DummyDriver* figure = drivableVehicle ? drivableVehicle->DummyDriver.Get() : nullptr;
    if (figure && figure->HaveDriver()) {
        DriverWasKilled = figure->DriverDead;
        // A driver already dead at the wheel gives up the police slot now; a living one gives it
        // up when its person returns to the pool, so the two cases don't both count.
        if (DriverWasKilled && FreeCopVehicleSlot) FreeCopVehicleSlot();
        character::damage::HitEntity* player = nullptr;
        // A ChaseTarget set from outside takes precedence over the autopilot's own search. With no
        // target, the officer gets out with a null opponent.
        if (auto body = ChaseTarget ? ChaseTarget() : FindTarget())
            player = body->Owner().GetInParent<character::damage::HitEntity>();
        figure->InitOutOfVehicle(false, player, false);
        drivableVehicle->OpenVehicleDoor(vehicles::VehicleDoor::LeftDoor, false);
        if (engine::SceneObject* npc = figure->InitedStatusNPC()) {
            instanceDriver = *npc;
            if (auto* status = npc->GetInChildren<character::damage::HitEntity>(true)) {
                instanceDriverStatus = *status;
                status->DiedEvent.Add(*this, &Autopilot::DropedCopKillEvent);
            }
            if (auto* pool = core::PoolManager::InstanceOrNull()) {
                if (!DriverWasKilled)
                    pool->AddBeforeReturnEvent(npc, {engine::Ref<engine::Object>(*this), this,
                                                     [free = FreeCopVehicleSlot](engine::SceneObject&) {
                                                         if (free) free();
                                                     }});
                // An officer still parented to the car when the car is returned goes back to the
                // pool in its own right instead of vanishing with the car. One that has left the
                // car, or no longer exists, is skipped.
                engine::Ref<engine::SceneObject> officer(*npc);
                pool->AddBeforeReturnEvent(
                    &Car(), {engine::Ref<engine::Object>(*this), npc, [officer](engine::SceneObject& car) {
                                 auto* p = core::PoolManager::InstanceOrNull();
                                 if (p && officer && officer->Parent() == &car) p->ReturnToPool(officer.Get());
                             }});
            }
        }
    }
    BrakeAll(AutopilotTuning::BrakeTorque);
    StopAgent();
}

void Autopilot::DropedCopKillEvent() { DriverWasKilled = true; }

// Counterpart of the Add in DropPassangers; without it, a late death of the officer would set
// DriverWasKilled during the autopilot's next run.
void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriverStatus) instanceDriverStatus->DiedEvent.Remove(*this, &Autopilot::DropedCopKillEvent);
}

}  // namespace game::city::police
