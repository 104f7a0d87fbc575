#include <cmath>

#include "engine/math/types.h"

namespace engine {
namespace {
float Wrap360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // A tiny negative angle wraps to 359.99999..., which rounds to 360 in float.
    if (result >= 360.0f) result = 0;
    return result;
}
}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat x = glm::angleAxis(r.x, VecRight);
    const Quat y = glm::angleAxis(r.y, VecUp);
    const Quat z = glm::angleAxis(r.z, VecForward);
    return y * x * z;
}

Vec3 ToEuler(const Quat& rotation) {
    // The inverse of y * x * z, read off the rotation's matrix. Worked in double: near straight up or
    // down the yaw and roll come from small differences that floats would blur.
    const glm::dquat q = glm::normalize(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z));
    const glm::dmat3 m = glm::mat3_cast(q);
    // m[column][row]. Column 2 is the forward (cx sy, -sx, cx cy); row 1 holds (cx sz, cx cz, -sx).
    const double sinX = -m[2][1];
    const double cosX = std::hypot(m[2][0], m[2][2]);
    double x, y, z;
    // The input is only float-precise, so within a thousandth of a degree of straight up or down the
    // split between yaw and roll is noise.
    if (cosX < 1e-5) {
        // Yaw and roll turn about the same axis there; put it all in yaw.
        x = sinX > 0 ? glm::half_pi<double>() : -glm::half_pi<double>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    } else {
        x = std::atan2(sinX, cosX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
