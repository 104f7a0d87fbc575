/*
 * Stateless formulas that MotorcycleController feeds with its current speed, stick and top speed
 * on each frame or contact.
 */
#include "game/vehicles/bikes/two_wheel_rules.h"

#include <algorithm>
#include <cmath>

namespace game::vehicles::bikes {

namespace {
// Reversing counts like going forward, and a top speed of 0 yields 0 instead of a division by
// zero. The share is not capped at 1.
float SpeedShare(float speed, float topSpeed) { return topSpeed > 0 ? std::abs(speed) / topSpeed : 0.0f; }
}  // namespace

float TwoWheelRules::SteerFollowRate(float frameTime, float speed, float topSpeed, bool stickCentred) {
    const float rate = frameTime * LeanRate * (1 - SteerSpeedRate * SpeedShare(speed, topSpeed));
    return stickCentred ? 5 * rate : rate;
}

float TwoWheelRules::FrontSteerAngle(float maxAngle, float steer, float speed, float topSpeed) {
    return maxAngle * steer * (1 - SteerSpeedRate * SpeedShare(speed, topSpeed));
}

float TwoWheelRules::LeanRoll(float maxLean, float steer, float speed, float topSpeed, float firstGearSpeed) {
    // Speed keeps its sign below, so rolling backwards leans the other way. At 20 of 100 km/h,
    // full steer and a 35 degree limit give -7.
    if (speed > firstGearSpeed) return -maxLean * steer;
    return topSpeed > 0 ? -speed * maxLean * steer / topSpeed : 0.0f;
}

bool TwoWheelRules::ThrowsRider(float normalSpeed, float dropSpeed, bool bothWheelsAirborne) {
    return std::abs(normalSpeed) >= dropSpeed || bothWheelsAirborne;
}

float TwoWheelRules::PedalInput(float motorInput, float stamina) {
    return stamina <= MinStaminaToPedal && motorInput > 0 ? 0.0f : motorInput;
}

}  // namespace game::vehicles::bikes
