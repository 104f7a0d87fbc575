#pragma once
// Critically damped smoothing toward a goal, with a stored velocity, a smoothing time (seconds,
// floored at 0.0001) and a time step; no speed limit. A step that would pass the goal lands on it
// and stops. The angle form works in degrees along the shortest way round.

#include "engine/math/types.h"

namespace game::camera {

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime);
engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 goal, engine::Vec3& velocity, float smoothTime,
                        float deltaTime);
float SmoothDampAngle(float current, float goal, float& velocity, float smoothTime, float deltaTime);

}  // namespace game::camera
