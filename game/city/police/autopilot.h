#pragma once
// Autopilot: drives a police car at the player. Whoever lends the police car (the population
// director, or the scene's traffic starter until it exists) parents a pooled autopilot under it
// and calls InitChase; DeInit stops it before it goes back to its pool.
//
// The autopilot ignores the road graph: farther than 30 m from its target it follows the path of
// its navigation agent (a new path at most once a second), nearer it heads straight for a point
// 5 m ahead of the target, unless a wall or building stands in that line (then the path goes on). Five box sensors
// (CollisionTrigger children, layer "ChaseSensor") slow it behind whatever is in front and steer it off whatever is
// beside it; a car that spent 3 s in total nearly still backs out with full lock. Stopped near a target that stands
// nearly still, it lets the officers out (DropPassangers): the seated figure gets out and turns on the player. Deep
// water ends its work.
//
// Units: cruiseVel km/h; speed m/s.

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "game/city/police/autopilot_decisions.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class NavMeshAgent;
class Rigidbody;
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::vehicles {
class DrivableVehicle;
class SteeringWheels;
}  // namespace game::vehicles

namespace game::city::police {

class Autopilot;

/// One sensor box: reports what stays in it to the autopilot among its parents.
class CollisionTrigger final : public engine::Component {
public:
    Sensor SensorType = Sensor::Front;

private:
    void OnStart() override { FindAutopilot(); }
    void OnFrame() override {
        if (!autopilot) FindAutopilot();
    }
    void OnTriggerStay(engine::Collider& other) override;
    void FindAutopilot();

    engine::Ref<Autopilot> autopilot;
};

class Autopilot : public engine::Component {
public:
    enum class Tactic { Chase = 0, WaypointTour = 1 };
    static constexpr const char* WaterAreaName = "Water";

    /// Parent of the five sensor objects.
    engine::Ref<engine::SceneObject> Triggers;
    /// The agent that plans the car's paths (on a child object).
    engine::Ref<engine::NavMeshAgent> NavMeshAgent;
    /// Layers that keep the car's doors shut.
    engine::LayerMask DropPassengersBlockingLayer = 0;
    bool DriverExit = false;
    bool DriverWasKilled = false;
    /// The director's police count goes down by one (its FreeCopVehicleSlot). Empty: nothing.
    std::function<void()> FreeCopVehicleSlot;
    /// Whom to chase: the player's car while the player drives, else the player's body. Tests
    /// and scenes without a player may set their own.
    std::function<engine::Rigidbody*()> ChaseTarget;

    void InitChase(engine::Rigidbody& vehicleBody);
    void InitWaypointTour(std::vector<engine::Ref<engine::SceneObject>> waypoints, engine::Rigidbody& vehicleBody);
    void DeInit();
    void OnSensorStay(engine::Collider& otherCollider, Sensor sensor);

    virtual void DropPassangers();
    virtual void DropedCopKillEvent();
    virtual void ChangeDropedCopKillEvent();

    // --- Read by tests and the director.
    bool IsWorking() const { return isWorking; }
    Tactic CurrentTactic() const { return tactic; }
    float Speed() const { return speed; }
    float CruiseVel() const { return cruiseVel; }
    const StackState& Stack() const { return stack; }
    const SensorFlags& Flags() const { return flags; }
    Drive LastDrive() const { return lastDrive; }
    const ChaseDecision& LastChase() const { return lastChase; }
    vehicles::DrivableVehicle* Vehicle() const { return drivableVehicle.Get(); }
    engine::SceneObject* InstanceDriver() const { return instanceDriver.Get(); }
    int PathRequests() const { return pathRequests; }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    void Init(Tactic newTactic, engine::Rigidbody& vehicleBody);
    void RegisterSensors();
    void InitSensors();
    void UpdateSensors();
    void StopInWater();
    void ChaseStep(float dt);
    void TourStep(float dt);
    bool DoorsLetOfficersOut();
    bool StraightLineClear(engine::Vec3 aim) const;
    void SetDestination(engine::Vec3 point, float timeOut);
    void ThrottleFixedUpdate(float throttle, float dt);
    void SteeringFixedUpdate(float steer, float dt);
    void BrakeAll(float torque);
    void StopAgent();
    engine::Rigidbody* FindTarget() const;
    engine::SceneObject& Car() const;

    std::optional<core::SlowUpdateProc> slowUpdateProc;
    float lastTimeSetDestination = -1000;
    int waterMask = 0;
    std::vector<engine::Ref<engine::SceneObject>> waypoints;
    int waypointIndex = 0;
    Tactic tactic = Tactic::Chase;
    engine::Ref<engine::Rigidbody> target;
    engine::Ref<vehicles::DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    engine::Ref<vehicles::SteeringWheels> steeringWheels;
    engine::Ref<engine::Rigidbody> rootBody;
    engine::Ref<engine::AudioSource> engineAudioSource;
    engine::Ref<engine::SceneObject> instanceDriver;
    engine::Ref<character::damage::HitEntity> instanceDriverStatus;
    float speed = 0;
    float cruiseVel = 20;
    SensorFlags flags;
    StackState stack;
    bool isWorking = false;
    float exitBlockTime = 0;
    std::vector<std::pair<Sensor, engine::Ref<engine::BoxCollider>>> sensors;
    Drive lastDrive;
    ChaseDecision lastChase;
    int pathRequests = 0;
};

}  // namespace game::city::police
