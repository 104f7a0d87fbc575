/*
 * Moves a value toward a goal like a damped spring, one step per call. The scalar and vector forms
 * share the same steps: limit the distance to the goal, advance position and velocity with
 * DampingFor's factors, then snap if the goal was passed. The only memory between calls is the
 * caller's velocity, so each smoothed value needs its own.
 */
#include "engine/math/smooth_damp.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"

namespace engine {
namespace {
struct Damping {
    float Omega;
    float Decay;
};

Damping DampingFor(float smoothTime, float deltaTime) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, stable stand-in for exp(-x).
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

template <class V>
V SmoothDampVector(V current, V goal, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division in DampingFor finite for a zero or negative smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    const Damping d = DampingFor(smoothTime, deltaTime);
    V change = current - goal;
    const float maxChange = maxSpeed * smoothTime;
    const float squared = glm::dot(change, change);
    // Shortens the offset but keeps its direction; clamping each component would bend the path.
    // With an infinite maxSpeed the test is false and change stays whole.
    if (squared > maxChange * maxChange) change = change / std::sqrt(squared) * maxChange;
    const V pulledGoal = current - change;
    const V temp = (velocity + d.Omega * change) * deltaTime;
    velocity = (velocity - d.Omega * temp) * d.Decay;
    V result = pulledGoal + (change + temp) * d.Decay;
    // A positive dot product means the result lies beyond the goal as seen from current.
    if (glm::dot(goal - current, result - goal) > 0) {
        result = goal;
        velocity = V(0);
    }
    return result;
}
}  // namespace

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const Damping d = DampingFor(smoothTime, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    // From 0 toward 10 with maxSpeed 2 and smoothTime 1, change is -2, so this step aims at 2.
    const float change = Clamp(current - goal, -maxChange, maxChange);
    const float pulledGoal = current - change;
    // With no limit, velocity 0, smoothTime 1 and deltaTime 0.5, going from 0 to 10 gives temp -10
    // and Decay 0.368, so velocity becomes 7.37 and the result 2.63.
    const float temp = (velocity + d.Omega * change) * deltaTime;
    velocity = (velocity - d.Omega * temp) * d.Decay;
    float result = pulledGoal + (change + temp) * d.Decay;
    // Passed (or reached from above) the goal: stop there.
    if ((goal - current > 0) == (result > goal)) {
        result = goal;
        velocity = 0;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return SmoothDampVector(current, goal, velocity, smoothTime, deltaTime, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return SmoothDampVector(current, goal, velocity, smoothTime, deltaTime, maxSpeed);
}

float SmoothDampAngle(float current, float goal, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The goal is restated relative to current: from 350 to 10 it becomes 370, so the value climbs
    // 20 degrees instead of falling 340.
    return SmoothDamp(current, current + DeltaAngle(current, goal), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
