#pragma once
// The arithmetic of riding a two-wheeler, apart from the bodies so it can be checked alone: how fast
// the steering follows the stick, how far the front wheel turns and the bike leans at a speed, when
// a knock throws the rider off, and what pedalling stamina allows.

namespace game::vehicles::bikes {

/// Speeds are km/h, angles degrees, times seconds.
struct TwoWheelRules {
    static constexpr float LeanRate = 4;
    static constexpr float SteerSpeedRate = 0.25f;
    /// Below this a bicycle's rider has no breath left to push forward.
    static constexpr float MinStaminaToPedal = 10;

    /// The share of a frame by which the motorcycle's steering moves toward the stick: slower at
    /// speed, five times faster when the stick is let go (it returns to centre quickly).
    static float SteerFollowRate(float frameTime, float speed, float topSpeed, bool stickCentred);
    /// The front wheel's angle: full lock at standstill, three quarters of it at top speed.
    static float FrontSteerAngle(float maxAngle, float steer, float speed, float topSpeed);
    /// The roll the motorcycle leans into: a full lean past the first gear's speed, growing with speed
    /// below it. Negative rolls lean right.
    static float LeanRoll(float maxLean, float steer, float speed, float topSpeed, float firstGearSpeed);
    /// A knock along the contact normal (m/s) throws the rider off at `dropSpeed`, or whenever both
    /// wheels are off the ground.
    static bool ThrowsRider(float normalSpeed, float dropSpeed, bool bothWheelsAirborne);
    /// The forward push a cyclist can give: none at or below the stamina floor; braking and
    /// reversing are unaffected.
    static float PedalInput(float motorInput, float stamina);
};

}  // namespace game::vehicles::bikes
