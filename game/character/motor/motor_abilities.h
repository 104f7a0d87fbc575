#pragma once
// MotorAbilities: the wall climb, the vault, the glide, the rope and the flight's steering, which
// the motor asks for at fixed points of its step. A component on the motor's object implements it;
// the motor finds it at initialization. Without one these moves are absent: the body never climbs,
// vaults, glides or ropes, and in super-flight it hovers where it is.

#include "engine/math/types.h"

namespace engine {
struct Contact;
}

namespace game::character::motor {

class AnimationController;

class MotorAbilities {
public:
    virtual ~MotorAbilities() = default;

    /// The wall-climb check of a player step (enabled, not in flight, not swimming).
    virtual void WallClimbCheck(AnimationController& motor) = 0;
    /// The rope stage of a player step, when the rope may be used.
    virtual void RopeStage(AnimationController& motor) = 0;
    /// On a jump request on the ground, before the ordinary jump: true when a vault started.
    virtual bool CheckForObstacles(AnimationController& motor) = 0;
    /// The glide switch: on while a fast fall has free height below, off otherwise.
    virtual void SetGliding(AnimationController& motor, bool on) = 0;
    virtual bool EnoughHeightForGlide(const AnimationController& motor) const = 0;
    /// Root motion in flight; `lookDelta` is the look point in the body's axes.
    virtual void SuperFlyMovement(AnimationController& motor, engine::Vec3 lookDelta) = 0;
    /// Root motion on a wall and during a vault.
    virtual void WallClimbRootMotion(AnimationController& motor) = 0;
    virtual void ObstacleRootMotion(AnimationController& motor) = 0;
    /// Contact hooks (the wall alignment, the rope's finish, the near-wall direction in flight).
    virtual void ContactBegin(AnimationController& motor, const engine::Contact& contact) = 0;
    virtual void ContactStay(AnimationController& motor, const engine::Contact& contact) = 0;
    virtual void ContactEnd(AnimationController& motor, const engine::Contact& contact) = 0;
};

}  // namespace game::character::motor
