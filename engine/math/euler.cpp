#include <cmath>

#include "engine/math/types.h"

namespace engine {
namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat x = glm::angleAxis(r.x, VecRight);
    const Quat y = glm::angleAxis(r.y, VecUp);
    const Quat z = glm::angleAxis(r.z, VecForward);
    return y * x * z;
}

Vec3 ToEuler(const Quat& q) {
    // The inverse of y * x * z: read the matrix of the rotation.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the rotation maps forward to column 2 and up to column 1.
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) > 0.99999f) {
        // Looking straight up or down: yaw and roll share an axis; put it all in yaw.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    } else {
        x = std::asin(glm::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
