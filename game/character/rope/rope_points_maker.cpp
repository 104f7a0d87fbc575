/*
 * Computes the rope's corkscrew as points given by length z, radius and angle, and turns them into
 * vectors. The curve of the last CreateCurve is kept, and straighteningPoints works from it, so
 * CreateCurve has to come first.
 */
#include "game/character/rope/rope_points_maker.h"

#include <algorithm>
#include <cmath>

namespace game::character::rope {

float CPoint::x() const { return r * std::cos(phi); }
float CPoint::y() const { return r * std::sin(phi); }

RopePointsMaker::RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
    : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}

const std::vector<engine::Vec3>& RopePointsMaker::CreateCurve(float distance) {
    // The radius falls in a straight line towards the far end. With maxR 0.1 and maxL 20 the slope
    // is about 0.005, so a 10 m rope is about 5 cm wide in radius near the hand.
    const float k = std::tan(maxR / maxL);
    // Beyond maxL the rest is straight: at 35 m the corkscrew covers 20 m and one segment spans
    // the other 15.
    const float length = std::min(distance, maxL);
    const int n = dz > 0 ? static_cast<int>(length / dz) : 0;
    curR = curPhi = curZ = 0;
    list.clear();
    list.push_back({0, 0, 0});
    for (int i = 0; i < n; ++i) {
        curZ += dz;
        curPhi += phiSpeed;
        curR = curR < 0 ? 0 : k * (length - curZ);
        list.push_back({curZ, curR, curPhi});
    }
    list.push_back({distance, 0, 0});
    points.clear();
    for (const auto& point : list) points.push_back(point.ToVector3());
    return points;
}

// The stored curve is not changed, so progress counts from the full corkscrew and not from the
// previous call.
std::vector<engine::Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<engine::Vec3> out;
    out.reserve(list.size());
    for (const auto& point : list) out.push_back(point.decreaseR(progress).ToVector3());
    return out;
}

}  // namespace game::character::rope
