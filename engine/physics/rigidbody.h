#pragma once
// Rigidbody: makes its object (and the colliders on it and below it, up to the next body) a
// simulated body. Units: kg, m, s, N, radians per second. Poses are the object's: writing the
// object's transform teleports the body and keeps its velocities, also while paused.
//
// Forces of every mode are queued and applied at the next solve, after any velocity write, and
// then cleared; a non-finite force, velocity or pose is refused with a log line naming the object.
// Values written while the component is disabled or its object inactive survive activation.

#include <cstdint>
#include <memory>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyNative;
}

enum class ForceMode : std::uint8_t {
    Force,           ///< N, over one step.
    Impulse,         ///< N·s, at once.
    Acceleration,    ///< m/s², over one step, mass ignored.
    VelocityChange,  ///< m/s, at once, mass ignored.
};

/// Freezes, as bit flags. Positions freeze along world axes; rotations about the body's own axes.
namespace Freeze {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t PositionX = 1, PositionY = 2, PositionZ = 4;
inline constexpr std::uint8_t RotationX = 8, RotationY = 16, RotationZ = 32;
inline constexpr std::uint8_t Position = 7, Rotation = 56, All = 63;
}  // namespace Freeze

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Linear and angular drag, rates per second: v ÷ (1 + drag × dt) each step.
    float Drag = 0;
    float AngularDrag = 0.05f;
    /// Angular speed cap in rad/s.
    float MaxAngularVelocity = 7;
    /// Swept collision when moving fast. Bodies thinner than 0.5 m always have it; this turns it
    /// on for larger ones too.
    bool Continuous = false;
    /// The player's body sets this so that it never sleeps.
    bool NeverSleep = false;

    float Mass() const { return mass; }
    void SetMass(float kilograms);  ///< Values at or below 0 are refused.
    /// Local position of the centre of mass (object axes, unscaled).
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    /// Back to the centroid of the colliders.
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;
    /// Diagonal inertia about the centre of mass in object axes (kg·m²). Explicit values survive
    /// colliders coming and going; Reset recomputes from the colliders.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(Vec3 diagonal);
    void ResetInertiaTensor();

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Velocity of the body's material at a world point.
    Vec3 PointVelocity(Vec3 worldPoint) const;

    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return kinematic; }
    /// Cheap when unchanged. A kinematic body follows its object's pose and pushes others.
    void SetKinematic(bool on);
    std::uint8_t Constraints() const { return constraints; }
    void SetConstraints(std::uint8_t freezeFlags);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// A push away from `point` that falls off linearly to zero at `radius` (measured to the
    /// centre of mass); `upwards` lifts the apparent origin by that many metres below the body.
    void AddExplosionForce(float strength, Vec3 point, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    /// Pose for drawing: between the last two steps, at the world's interpolation point. The object
    /// itself keeps the simulated pose; renderers and the camera read the drawn one through
    /// SceneObject::DrawnLocalToWorld.
    Vec3 DrawPosition() const;
    Quat DrawRotation() const;

    detail::BodyNative* Native() const { return native.get(); }

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;
    bool Refuse(const char* what, Vec3 value) const;
    void Queue(int bucket, Vec3 linear, Vec3 angular);

    std::unique_ptr<detail::BodyNative> native;
    float mass = 1;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Vec3 explicitCom{0};
    Vec3 explicitInertia{1};
    bool hasExplicitCom = false;
    bool hasExplicitInertia = false;
    bool useGravity = true;
    bool kinematic = false;
    std::uint8_t constraints = Freeze::None;
};

}  // namespace engine
