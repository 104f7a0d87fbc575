#pragma once
// TrafficDriver: the invisible driver of a civil traffic car. Whoever lends the car (the population
// director, or the scene's traffic starter until it exists) parents a driver under it and starts it
// on a lane of the car graph with Init. The driver follows lane lines from point to point, picks a
// random next link at every point, cruises at 40-59 % of the car's top speed, keeps to speed limits
// near graph points, stops behind obstacles and at red lights (stop boxes on the layer
// "TrafficPseudoObstacles"), honks while blocked, and hands its car back once it has left the
// active sectors unseen.
//
// A stop box holds only cars heading its way (within 45 degrees of its forward), so a car turning
// in a crossing is not held by the boxes of the cross road. The far form steers at a point of its
// lane 8 m ahead rather than at the lane's far end, so it keeps right after a turn.
//
// Two forms. Far from the player the car is kinematic: its wheel colliders are off, the still
// wheels of its FakeWheels part show, and the driver sets its pose along the lane every physics
// step and looks ahead with two box queries every 0.1 s. Near the player (and, while the player
// flies, shoots the rope or drives, near or in view of the camera) the car turns physical: its body
// takes the kinematic speed and the driver steers it with forces, torques and wheel angles, sensing
// ahead with its stretched front box. Physics lasts at least 3 s, longer while the car is tilted or
// off its lane.
//
// Units: cruiseVel and graph speed limits km/h; speed and velocity m/s.

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/city/road_map.h"
#include "game/core/objects/list_asset.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class Rigidbody;
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {
class DrivableVehicle;
class DummyDriver;
class SteeringWheels;
}  // namespace game::vehicles

namespace game::city {
class RoadLanes;
}

namespace game::city::traffic {

class TrafficDriver;

/// The cars driven by traffic drivers (shared with the population director).
using VehicleListScriptable = core::BaseListScriptable<engine::Ref<vehicles::DrivableVehicle>>;

class TrafficDriver final : public engine::Component {
public:
    static constexpr float ReturnToLineSpeed = 3;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float SpeedAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.02f;
    static constexpr float StayTimeout = 0.5f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2;
    static constexpr float KlaxonTimeoutMax = 15;
    static constexpr float KlaxonTimeoutMin = 3;
    static constexpr float SpeedLimitDistance = 30;
    static constexpr float SpeedLimit = 100;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float AccelerationImitationRate = 0.8f;
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 1;
    /// Within this of the camera a car near the flying player turns physical; within the farther
    /// one only when in view.
    static constexpr float CameraNearDistance = 15;
    static constexpr float CameraViewDistance = 50;
    static inline int PseudoObstacleLayerNumber = -1;
    /// The far form steers at the lane this far ahead of the car, metres.
    static constexpr float LaneAimDistance = 8;

    /// Hands the car back when it has left the active sectors unseen (the director's
    /// TrafficVehicleOutOfRange). Empty: the car goes back to its pool.
    std::function<void(vehicles::DrivableVehicle& vehicle, TrafficDriver& driver)> OutOfRange;
    /// The list the car joins while driven; none keeps no list.
    VehicleListScriptable* SpawnedVehiclesList = nullptr;
    /// The lane geometry of the car graph (its lane width and set-backs); the defaults without it.
    const RoadLanes* Lanes = nullptr;

    engine::Ref<engine::Rigidbody> RootBody;
    engine::Ref<engine::SceneObject> InitialPoint;
    engine::Ref<engine::AudioSource> EngineAudioSource;
    bool IsControlled = true;
    engine::Ref<vehicles::DummyDriver> DummyDriver;
    float dT = 0.1f;
    float RoadCheckTime = 0.1f;

    /// Starts driving from `fromPoint` toward `toPoint` on lane `line` (from 1).
    void Init(const RoadMap& map, engine::Rigidbody& rb, engine::SceneObject* initialPoint,
              const RoadMapPoint& fromPoint, const RoadMapPoint& toPoint, int line);
    /// Stops driving: the car is physical again and leaves the list.
    void DeInit();
    /// To the physics form when active and the physics time has run out.
    void SetThisVehiclePhysicsActive();
    /// The same when, in addition, the car is within 15 m of the camera, or within 50 m and in view.
    void SetThisVehiclePhysicsActiveByEvent();
    void DisableControll();
    static float FindDistanceFromPointToLine(engine::Vec3 point, engine::Vec3 lineStart, engine::Vec3 lineEnd);

    // --- Read by tests and the director.
    bool IsPhisicsActive() const { return isPhisicsActive; }
    bool RoadBlocked() const { return roadBlocked; }
    float CruiseVel() const { return cruiseVel; }
    float Velocity() const { return velocity; }
    float KlaxonTimeout() const { return klaxonTimeout; }
    int Line() const { return line; }
    const RoadMapPoint* FromPoint() const { return fromPoint; }
    const RoadMapPoint* ToPoint() const { return toPoint; }
    engine::Vec3 TargetPoint() const { return targetPoint; }
    engine::Vec3 StartPoint() const { return startPoint; }
    vehicles::DrivableVehicle* Vehicle() const { return drivableVehicle.Get(); }
    /// Horns sounded since Init.
    int Honks() const { return honks; }
    /// The cruise speed of the moment in m/s (0 while blocked).
    float CalcCurrentCruiseVel() const;
    /// The box test of the kinematic look-ahead: true when something blocks it.
    bool CheckIsRoadFree(engine::Vec3 position1, engine::Vec3 dR, float stopTime, float width);
    /// The horn while blocked, and its timeout.
    void Klaxon(float dt);

private:
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerStay(engine::Collider& other) override;

    void SetPhisicsActive(bool active);
    void SlowUpdate();
    void SimpleDriveLogic(float dt);
    void DriveLogic();
    void CheckRoadObstaclesUpdate();
    void AdvanceRoute(engine::Vec3 position);
    void ReleaseWheels();
    void ProceedEnginePitchSound();
    engine::Routine CalculateSpeedForwardVehicles(float time);
    bool IsOwnCollider(const engine::Collider& collider) const;
    bool HoldsThisCar(const engine::Collider& collider) const;
    engine::Vec3 LaneAim(engine::Vec3 position) const;
    engine::SceneObject& Model() const;
    float LineSize() const;

    std::optional<core::SlowUpdateProc> slowUpdateProc;
    std::optional<core::SlowUpdateProc> CustomslowUpdateProc;
    std::optional<core::SlowUpdateProc> CheckRoadSlowUpdateProc;

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;
    const RoadMap* m_Map = nullptr;
    const RoadMapPoint* fromPoint = nullptr;
    const RoadMapPoint* toPoint = nullptr;
    engine::Vec3 targetPoint{0};
    engine::Vec3 startPoint{0};
    int line = 1;
    float cruiseVel = 20;
    engine::Ref<vehicles::DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    engine::Ref<vehicles::SteeringWheels> steeringWheels;
    float speed = 0;
    float stayTimeout = 0;
    engine::Ref<engine::BoxCollider> trigger;
    float klaxonTimeout = 0;
    double initTime = 0;
    engine::Vec3 initPoint{0};
    bool roadBlocked = false;
    float accelerationImitation = 1;
    float steer = 0;
    engine::Ref<vehicles::DrivableVehicle> lastVehicle;
    engine::Ref<engine::SceneObject> pseudoObsacleObject;
    bool calculateStartSpeed = false;
    float onBrakeForceMultiplier = 3;
    float velocity = 0;
    bool isPhisicsActive = true;
    bool isBreakeOn = false;
    std::vector<engine::Ref<engine::SceneObject>> FakeWheels;
    engine::Ref<engine::SceneObject> closestObsacle;
    float checkRadius = 3;
    float PhisicsCoolDownTime = 0;
    engine::LayerMask obstacleMask = 0;
    engine::RoutineId startRoutine{};
    int honks = 0;
    float wheelSpin = 0;
    float noseAhead = 0;  ///< metres from the seat to the car's nose
};

}  // namespace game::city::traffic
