#pragma once
// The tank's track arithmetic, apart from the body: the torque each side's wheels get from the
// stick (the sides drive against each other to turn on the spot) and the brakes.

namespace game::vehicles::tank {

struct TankRules {
    static constexpr float MaxWheelRpm = 1000;
    static constexpr float SmoothBrakeTorqueReducer = 5;
    static constexpr float SmoothBrakeSpeed = 25;
    static constexpr float SpeedToReversing = 50;
    /// Below this speed value reversing still drives.
    static constexpr float ReverseSpeedLimit = 30;

    /// The motor torque of one wheel on `side` (+1 left, −1 right). `torqueFactor` is the engine
    /// curve at the current speed value.
    static float WheelTorque(float engineTorque, float motorInput, float steerInput, float side, bool reversing,
                             float speed, bool grounded, float wheelRpm, float torqueFactor);
    /// The brake of one wheel: a soft hold when coasting straight at low speed, a full brake for
    /// reverse throttle while still rolling forward.
    static float WheelBrake(float brakeTorque, float motorInput, float steerInput, float speed, float firstWheelRpm);
};

}  // namespace game::vehicles::tank
