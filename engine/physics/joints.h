#pragma once
// Joints tie the Rigidbody on their own object to ConnectedBody (or to the world when none). The
// frames are taken from the poses at the first solve after the joint is made and kept for good, so
// a ragdoll reused any number of times keeps its bind-pose joints. Angles are degrees.

#include <limits>
#include <memory>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointNative;
}

class Joint : public Component {
public:
    ~Joint() override;
    Ref<Rigidbody> ConnectedBody;
    /// Pivot in the own object's local space.
    Vec3 Anchor{0};
    /// Whether the two joined bodies still collide with each other.
    bool EnableCollision = false;
    /// Impulse per step (N·s) above which the joint breaks and destroys itself.
    float BreakImpulse = std::numeric_limits<float>::infinity();

    /// Call after changing an axis or limit of an enabled joint.
    void Rebuild();
    detail::JointNative* Native() const { return native.get(); }

protected:
    Joint();

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<detail::JointNative> native;
};

/// Holds the two bodies in their relative pose.
class FixedJoint final : public Joint {};

/// Turns about Axis (own local axes) through Anchor; with UseLimits, between Min and Max.
class HingeJoint final : public Joint {
public:
    Vec3 Axis{1, 0, 0};
    bool UseLimits = false;
    float Min = -160;
    float Max = 160;
};

/// A ball joint with limits for limbs: twist about Axis between LowTwist and HighTwist, swing
/// away from it up to Swing1 (towards SwingAxis) and Swing2 (the third axis). With a
/// ConnectedBody it is a limb of a ragdoll: after each step a limb left more than 2 cm off its
/// pivot is moved back (velocities kept), and a limb pushed through thin ground is sent back to
/// the side its ragdoll's root bone is on.
class CharacterJoint final : public Joint {
public:
    Vec3 Axis{0, 1, 0};
    Vec3 SwingAxis{1, 0, 0};
    float LowTwist = -20;
    float HighTwist = 20;
    float Swing1 = 40;
    float Swing2 = 40;
};

}  // namespace engine
