#pragma once
// Gaits: walk, run, sprint, crouch, strafe and back-pedal cycles made from a few numbers. Each
// foot is planted for `Stance` of the cycle and travels back under the body at exactly the root
// speed, rolling from heel to ball, so the feet never slide; in the swing it lifts and reaches
// ahead for the next step. The left heel strikes at the start of every cycle, so gaits of any speed
// blend in step.

#include "content/people/pose.h"
#include "engine/math/types.h"

namespace content::people {

struct Gait {
    float Speed = 2;               ///< m/s, the root's speed along Direction.
    engine::Vec2 Direction{0, 1};  ///< Body x and z (unit).
    float Cycle = 1;               ///< Seconds for two steps.
    float Stance = 0.6f;           ///< Share of the cycle each foot is on the ground.
    float Land = 0.45f;            ///< Share of the planted travel ahead of the hip at touch-down.
    float Lift = 0.12f;            ///< Metres of foot clearance in the swing.
    float Width = 0.1f;            ///< Half the distance between the feet.
    float Low = 0.03f;             ///< Metres the hips sit below standing.
    float Bob = 0.03f;             ///< Metres of up and down.
    float LowAt = 0;               ///< Share of the cycle at which the hips are lowest (0: heel strike).
    float Sway = 0.02f;            ///< Metres of side shift over the planted foot.
    float Lean = 4;                ///< Degrees of forward lean.
    float Twist = 5;               ///< Degrees the pelvis turns with the stride.
    float Roll = 3;                ///< Degrees the free hip drops.
    float ArmSwing = 20;           ///< Degrees forward and back.
    float ArmSpread = 8;           ///< Degrees out from the body.
    float Elbow = 20;              ///< Degrees of elbow bend.
    float ElbowSwing = 10;         ///< Extra bend when the arm swings forward.
    float Strike = 14;             ///< Degrees the toes are up at heel strike.
    float ToeOff = 32;             ///< Degrees the heel is up when the foot leaves.
    /// Share of the cycle by which the right foot follows the left: 0.5 for walking; a side step
    /// swings the leading foot and brings the other after it (0.25 stepping right, 0.75 left),
    /// so the legs never cross.
    float Offset = 0.5f;
};

/// The pose at `phase` (0..1) of the cycle.
KeyPose GaitPose(const Gait& gait, float phase);

/// The baked cycle with its root motion.
engine::AnimationClip GaitClip(std::string name, const Gait& gait);

/// The common gaits. Walk, run and sprint are what Forward 0.4, 0.8 and 1 ask for.
Gait WalkGait();
Gait RunGait();
Gait SprintGait();
Gait CrouchWalkGait();
/// Aiming steps toward `direction` (body x, z), facing forward.
Gait StrafeGait(engine::Vec2 direction);

}  // namespace content::people
