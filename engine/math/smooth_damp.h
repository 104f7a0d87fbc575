#pragma once
// Critically damped smoothing toward a moving goal, as the cameras and followers use it. The caller
// keeps `velocity` between calls (start it at zero) and passes the frame time (Time::DeltaTime(),
// which inside a physics step is the step). With deltaTime 0 nothing moves.
//
// smoothTime is roughly the time to reach the goal, in seconds, and is taken as at least 0.0001.
// maxSpeed (units a second) limits how far the goal is allowed to pull. Landing on or past the goal
// snaps to it and stops the velocity, so the value never oscillates around it.

#include "engine/math/scalar.h"
#include "engine/math/types.h"

namespace engine {

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);
/// Degrees: smooths along the shortest turn. The result is not wrapped into [0, 360).
float SmoothDampAngle(float current, float goal, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

}  // namespace engine
