/*
 * Moves a value toward a goal with a spring step solved in closed form, so a long time step does
 * not make it swing out. The scalar and vector forms take their decay factor and spring rate from
 * Decay. The caller keeps the velocity and passes the same variable on each call. The angle form
 * only picks a nearby goal and hands over to the scalar form.
 */
#include "game/camera/director/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace game::camera {
namespace {
float Decay(float smoothTime, float deltaTime, float& omega) {
    smoothTime = std::max(0.0001f, smoothTime);
    omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial stands in for e^x, so the result is close to e^-x: x = 1 gives 1 / 2.715,
    // about 0.368.
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime) {
    float omega = 0;
    const float e = Decay(smoothTime, deltaTime, omega);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = goal + (change + temp) * e;
    if ((goal - current > 0) == (result > goal)) {
        result = goal;
        velocity = 0;
    }
    return result;
}

engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 goal, engine::Vec3& velocity, float smoothTime,
                        float deltaTime) {
    float omega = 0;
    const float e = Decay(smoothTime, deltaTime, omega);
    const engine::Vec3 change = current - goal;
    const engine::Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    engine::Vec3 result = goal + (change + temp) * e;
    // A positive dot product means the result lies beyond the goal as seen from the start.
    if (glm::dot(goal - current, result - goal) > 0) {
        result = goal;
        velocity = engine::Vec3(0);
    }
    return result;
}

float SmoothDampAngle(float current, float goal, float& velocity, float smoothTime, float deltaTime) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 350 to 10 gives -340,
    // then 20, and the goal becomes 370. The result is not wrapped back into one turn.
    float delta = std::fmod(goal - current, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return SmoothDamp(current, current + delta, velocity, smoothTime, deltaTime);
}

}  // namespace game::camera
