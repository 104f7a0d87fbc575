#pragma once
// The helicopter's flight arithmetic, apart from the body so it can be checked alone: the climb
// that follows the lift axis, the tilt and side push of the move stick, and the yaw toward where
// the camera aims.

#include "engine/math/types.h"

namespace game::vehicles::heli {

struct FlightTuning {
    float TiltAngleSpeed = 1;
    float MaxTiltAngle = 30;
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20;
    float VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    /// Above this height the helicopter is pushed down at the greatest vertical speed.
    float MaximumHelicopterY = 250;
};

/// What the stick has built up; it changes a step at a time.
struct FlightState {
    float verticalForce = 0;
    float xTiltAngle = 0, zTiltAngle = 0;
    float xForce = 0, zForce = 0;

    /// The climb (+) or sink (−) for one step with lift input `v` at `height`: it grows with the
    /// input, brakes toward 0 first when the input opposes it, and eases to 0 without input.
    void VerticalControl(const FlightTuning& tuning, float v, float height, float stepTime);
    /// Tilt and side push for one step with stick inputs `x` (forward) and `z` (side); each eases
    /// back to 0 without its input.
    void TiltControl(const FlightTuning& tuning, float x, float z, float stepTime);
    void Reset() { *this = FlightState{}; }
};

/// The yaw torque toward `aimLocal` (the aim point in the body's frame): |x / z| × TorqueForce,
/// negative when x / z ≤ 0.
float YawTorque(const FlightTuning& tuning, engine::Vec3 aimLocal);

}  // namespace game::vehicles::heli
