#pragma once
// Spring: a damped mass on a spring, stepped by hand. `distance` is the displacement from rest in
// metres; it starts where Setup puts it and swings back toward 0.
//
// A mass of 0 or less would divide by zero: such a spring gives no displacement at all (effects made
// at run time start with Mass 0 until their tuning is set).

namespace game::camera {

class Spring {
public:
    float mass = 0;
    float distance = 0;
    float springConstant = 0;
    float damping = 0;
    float acceleration = 0;
    float velocity = 0;
    float springForce = 0;

    void Setup(float mass, float distance, float springStrength, float damping);
    /// One step of `timeStep` seconds; the new displacement.
    float Calculate(float timeStep);
    void AddForce(float force) { velocity += force; }
};

}  // namespace game::camera
