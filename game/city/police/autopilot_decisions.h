#pragma once
// The police car's decisions, free of the scene so that they can be checked alone: how long its
// five sensors reach, what the sensors make of throttle and steering, the stuck detection and the
// back-out manoeuvre, the chase toward the target, and which contacts count.
//
// Units: wanted and cruise speeds km/h; speeds, velocities and distances m/s and metres.

#include <array>

#include "engine/math/types.h"

namespace game::city::police {

/// The five box sensors around the car (values are the table index).
enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };
inline constexpr int SensorCount = 5;

struct AutopilotTuning {
    static constexpr float SteerMaxAngle = 60;
    static constexpr float RotateForce = 10000;
    static constexpr float PullForce = 300000;
    static constexpr float EngineTorque = 10000;
    static constexpr float BrakeTorque = 10;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float StabilizationForce = 1000000;
    static constexpr float CheckDistance = 10;
    static constexpr float SpeedLimit = 100;
    static constexpr float SpeedAccuracy = 5;
    static constexpr float CheckChaseDistance = 2;
    static constexpr float NavigatorToUseDistance = 30;
    static constexpr float TargetForwardShift = 5;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50;
    static constexpr float StackVelocity = 3;
    static constexpr float StackTimeToAction = 3;
    static constexpr float OneWayTime = 1;
    static constexpr float MaxTargetVelocityToDrop = 5;
    static constexpr float ExitBlockedCheckFreq = 2;
    static constexpr float MaxDistanceToDrop = 20;
    static constexpr float SlowCruiseShare = 0.1f;
    /// How far each sensor stretches with the speed, and what it always reaches.
    static constexpr std::array<float, SensorCount> SensorsExpanders{2, 1, 1, 1, 1};
    static constexpr std::array<float, SensorCount> SensorsShift{0, 0, 0, 3, 3};
};

/// The contacts of one physics step.
struct SensorFlags {
    bool Front = false, Right = false, Left = false, RightBlocking = false, LeftBlocking = false;
    void Set(Sensor sensor);
    void Clear() { *this = {}; }
};

/// Length (local z size) of a sensor at forward speed `speed` (m/s); its centre lies at half of it.
float SensorLength(Sensor sensor, float speed);

/// The box of one sensor on a car `width` wide and `height` tall: local centre and size.
struct SensorBox {
    engine::Vec3 Center{0};
    engine::Vec3 Size{0};
};
/// The five boxes' side layout: the front one over the middle half, the side ones beside it, the
/// blocking ones beyond the car's sides; `lift` keeps their floor clear of kerbs.
std::array<SensorBox, SensorCount> LayoutSensors(float width, float height, float lift);

struct Drive {
    float Throttle = 0;
    float Steer = 0;
};

/// What the sensors make of a wanted speed (km/h) and a steer at forward speed `speed` (m/s).
/// While backing out the throttle is 0 and the steer stays.
Drive ProceedSensors(const SensorFlags& flags, float wanted, float steer, float speed, bool backingOut);

/// Stuck detection and the back-out manoeuvre.
struct StackState {
    float Timer = 0;  ///< seconds spent nearly still, then the length of the back-out
    bool IsStacked = false;
    int SteerSign = 0;

    /// One step's stuck check: `speed` m/s below 3 km/h adds `dt`, and above 3 s in total the car
    /// starts backing out. The timer is not cleared when the car moves again.
    void Accumulate(float speed, float dt);
    /// While backing out: full reverse with the opposite lock, forward with the first lock in the
    /// last second; ends when the timer has run out.
    void Proceed(Drive& drive, float dt);
};

/// What the chase step sees.
struct ChaseView {
    engine::Vec3 CarPosition{0};
    engine::Vec3 CarForward{0, 0, 1};
    engine::Vec3 CarRight{1, 0, 0};
    float Speed = 0;  ///< forward, m/s
    float CruiseVel = 20;
    engine::Vec3 TargetPosition{0};
    engine::Vec3 TargetForward{0, 0, 1};
    engine::Vec3 TargetVelocity{0};
    /// The navigation agent's wish, when it has one.
    engine::Vec3 PathVelocity{0};
    /// Nothing solid stands between the car and the point ahead of the target: only then does the
    /// car leave the path for the straight line when near.
    bool StraightLineClear = true;
};

struct ChaseDecision {
    /// Near a target that stands nearly still: align with it and stop (wanted 0).
    bool Halt = false;
    /// Farther than the path distance, or a wall or building in the straight line: the path steers
    /// (and a new one is due toward Aim).
    bool UsePath = false;
    engine::Vec3 Aim{0};
    float Steer = 0;
    float Wanted = 0;
};

/// Horizontal distance.
float FlatDistance(engine::Vec3 a, engine::Vec3 b);

ChaseDecision DecideChase(const ChaseView& view);

/// A contact with a moving body counts only while it closes in on the car fast enough: the
/// relative velocity along the car's forward is at most 5 − the distance.
bool SensorContactCounts(bool hasBody, engine::Vec3 otherVelocity, engine::Vec3 carVelocity, engine::Vec3 carForward,
                         float distance);

/// Angle (degrees) of the steering wheels at forward speed `speed` (m/s) for a car of top speed
/// `maxSpeed` (km/h).
float SteerAngle(float steer, float speed, float maxSpeed);

}  // namespace game::city::police
