/*
 * Steps a damped spring by updating the velocity first and then moving the distance with that new
 * velocity.
 */
#include "game/camera/effects/spring.h"

namespace game::camera {

void Spring::Setup(float newMass, float newDistance, float springStrength, float newDamping) {
    mass = newMass;
    distance = newDistance;
    springConstant = springStrength;
    damping = newDamping;
    velocity = 0;
}

float Spring::Calculate(float timeStep) {
    if (mass <= 0) return 0;
    springForce = -springConstant * distance - velocity * damping;
    acceleration = springForce / mass;
    // From distance 1 with mass 1, constant 100, no damping and a 0.01 s step: force -100,
    // velocity -1, distance 0.99.
    velocity += acceleration * timeStep;
    distance += velocity * timeStep;
    return distance;
}

}  // namespace game::camera
