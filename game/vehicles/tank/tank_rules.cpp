/*
 * Computes torque and brake for one wheel from its arguments alone, keeping no state between
 * calls.
 */
#include "game/vehicles/tank/tank_rules.h"

#include <algorithm>
#include <cmath>

namespace game::vehicles::tank {

float TankRules::WheelTorque(float engineTorque, float motorInput, float steerInput, float side, bool reversing,
                             float speed, bool grounded, float wheelRpm, float torqueFactor) {
    if (reversing) return speed < ReverseSpeedLimit ? engineTorque * motorInput : 0.0f;
    if (!grounded || std::abs(wheelRpm) >= MaxWheelRpm) return 0;
    // Full throttle with steer 0.5 gives the left side 1 (clamped from 1.5) and the right 0.5;
    // without throttle they get 0.5 and -0.5.
    const float drive =
        std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::clamp(steerInput * side, -1.0f, 1.0f), -1.0f, 1.0f);
    return engineTorque * drive * torqueFactor;
}

float TankRules::WheelBrake(float brakeTorque, float motorInput, float steerInput, float speed, float firstWheelRpm) {
    if (motorInput == 0)
        return speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f ? brakeTorque / SmoothBrakeTorqueReducer : 0.0f;
    // Reverse input brakes only above this wheel rpm, in proportion to the stick.
    if (motorInput < -0.1f && firstWheelRpm > SpeedToReversing) return brakeTorque * std::abs(motorInput);
    return 0;
}

}  // namespace game::vehicles::tank
