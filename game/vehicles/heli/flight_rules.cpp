/*
 * Steps the helicopter's built-up lift, tilt and side push from the stick inputs and turns an aim
 * point into a yaw torque. The two control methods change only the state they are called on, so
 * each result depends on the calls before it. YawTorque keeps nothing between calls.
 */
#include "game/vehicles/heli/flight_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace game::vehicles::heli {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

void FlightState::VerticalControl(const FlightTuning& tuning, float v, float height, float stepTime) {
    if (v != 0) {
        const bool opposing = Sign(v) != Sign(verticalForce);
        // A force under 0.05 rounds to 0 here and counts as stopped. Braking only closes part of
        // the gap to 0 each step, so without this cutoff an opposing input would be very slow to
        // change the direction.
        const bool moving = std::round(verticalForce * 10) != 0;
        if (opposing && moving)
            verticalForce = Lerp(verticalForce, 0, stepTime * tuning.VerticalMovementBrakeForce);
        else
            verticalForce += tuning.VerticalMovementVelocity * v;
    } else {
        verticalForce = Lerp(verticalForce, 0, stepTime);
    }
    verticalForce = std::clamp(verticalForce, -tuning.MaxVerticalVelocity, tuning.MaxVerticalVelocity);
    // Comes last so that it overrides both the input and the clamp.
    if (height >= tuning.MaximumHelicopterY) verticalForce = -tuning.MaxVerticalVelocity;
}

void FlightState::TiltControl(const FlightTuning& tuning, float x, float z, float stepTime) {
    xTiltAngle = std::clamp(xTiltAngle + tuning.TiltAngleSpeed * x, -tuning.MaxTiltAngle, tuning.MaxTiltAngle);
    zTiltAngle = std::clamp(zTiltAngle + tuning.TiltAngleSpeed * z, -tuning.MaxTiltAngle, tuning.MaxTiltAngle);
    zForce = std::clamp(zForce + tuning.SideMovementForce * x, -tuning.MaximumSideForce, tuning.MaximumSideForce);
    // The controller passes its horizontal axis negated, so the minus makes a positive axis a
    // positive xForce.
    xForce = std::clamp(xForce - tuning.SideMovementForce * z, -tuning.MaximumSideForce, tuning.MaximumSideForce);
    if (x == 0) {
        xTiltAngle = engine::LerpAngle(xTiltAngle, 0, stepTime);
        zForce = Lerp(zForce, 0, stepTime);
    }
    if (z == 0) {
        zTiltAngle = engine::LerpAngle(zTiltAngle, 0, stepTime);
        xForce = Lerp(xForce, 0, stepTime);
    }
}

float YawTorque(const FlightTuning& tuning, engine::Vec3 aimLocal) {
    // Avoids dividing by zero when the aim point lies exactly sideways.
    if (aimLocal.z == 0) return aimLocal.x > 0 ? tuning.TorqueForce : -tuning.TorqueForce;
    const float ratio = aimLocal.x / aimLocal.z;
    const float torque = std::abs(ratio) * tuning.TorqueForce;
    return ratio <= 0 ? -torque : torque;
}

}  // namespace game::vehicles::heli
