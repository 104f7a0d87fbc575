#pragma once
// BodyMotor: what a humanoid body asks of the locomotion motor on its object. The motor
// implements it; the body finds it on its own object (none is legal: a body without a motor
// neither walks nor swims, and a knock-down just skips the motor's reset).

namespace game::character::sensors {
class SurfaceSensor;
}

namespace game::character::body {

class BodyMotor {
public:
    virtual ~BodyMotor() = default;

    /// Back to standing: clears aiming, crouch, jump, speeds and the flight (AnimationController's
    /// Reset).
    virtual void Reset() = 0;
    /// Forgets the wall normal that the flight slides along.
    virtual void ResetCollisionNormal() = 0;
    /// This step's input along the body's forward and right, -1..1.
    virtual float ForwardAmount() const = 0;
    virtual float StrafeAmount() const = 0;
    /// The ground and water ray of the body; may be none.
    virtual sensors::SurfaceSensor* Surface() const = 0;
};

}  // namespace game::character::body
