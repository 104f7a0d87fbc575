#pragma once
// WheelCollider: a ray-cast wheel with suspension, spin and tyre grip. It sits on a child object
// of a vehicle and acts on the nearest Rigidbody above it; activation switches it. Any number of
// wheels per body works. Wheels raise no events and rays do not see them.
//
// The wheel object's position is the top of the travel: the hub sits at position − body up ×
// extension, where the extension runs from 0 (fully compressed) to SuspensionDistance (airborne).
// Pose, contact and grounded are recomputed after each step's integration.
//
// Written values persist until rewritten and may be set at any time, also while inactive.

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Rigidbody;

class WheelCollider final : public Component {
public:
    // Shape and suspension
    float Radius = 0.35f;             ///< m
    float SuspensionDistance = 0.3f;  ///< m of travel
    float Spring = 30000;             ///< N/m
    float Damper = 4000;              ///< N·s/m
    float WheelInertia = 1.2f;        ///< kg·m² about the axle
    // Tyre: traction is load × grip; each saturates on its own.
    float ForwardGrip = 1.0f;
    float SidewaysGrip = 1.0f;
    float MaxRpm = 2500;

    // Driving
    float MotorTorque = 0;  ///< N·m, + drives forward.
    float BrakeTorque = 0;  ///< N·m, ≥ 0; never reverses the spin.
    float SteerAngle = 0;   ///< Degrees, + turns right.

    /// Touches ground; false while inactive.
    bool IsGrounded() const { return grounded && IsActiveAndEnabled(); }
    /// Signed spin, + forward, also airborne or slipping.
    float Rpm() const;
    /// Hub position and rotation, with steer and spin.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    /// 0 (compressed) to SuspensionDistance (airborne).
    float Extension() const { return extension; }
    Vec3 HitPoint() const { return hitPoint; }
    Vec3 HitNormal() const { return hitNormal; }
    Collider* HitCollider() const { return hitCollider.Get(); }
    /// Suspension load in N at the last step.
    float Load() const { return load; }
    /// Slip speeds (m/s) at the last step: spin minus ground along the tyre, and across it.
    float ForwardSlip() const { return forwardSlip; }
    float SidewaysSlip() const { return sidewaysSlip; }
    /// Zeroes the spin and the parking anchor.
    void ResetWheel();

private:
    friend struct WheelSolver;
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    float spin = 0;  // rad/s
    float spinAngle = 0;
    float extension = 0;
    float load = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    bool grounded = false;
    bool holding = false;
    Vec3 holdAnchor{0};
    Vec3 hitPoint{0};
    Vec3 hitNormal{0, 1, 0};
    Ref<Collider> hitCollider;
    Rigidbody* body = nullptr;
};

}  // namespace engine
