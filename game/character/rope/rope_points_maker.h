#pragma once
// The rope's corkscrew: points in cylinder coordinates round the rope's axis (local z toward the
// target), turning by phiSpeed each dz along it on a radius that shrinks to 0 at maxL (or at the
// target when nearer), then one straight segment to the target. Straightening scales every radius
// down by the progress.

#include <vector>

#include "engine/math/types.h"

namespace game::character::rope {

/// A point round the rope's axis: radius r, angle phi (radians) and z along it (metres).
struct CPoint {
    float z = 0;
    float r = 0;
    float phi = 0;

    float x() const;
    float y() const;
    engine::Vec3 ToVector3() const { return {x(), y(), z}; }
    /// The same point with its radius scaled by (1 - progress).
    CPoint decreaseR(float progress) const { return {z, r * (1 - progress), phi}; }
};

class RopePointsMaker {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz);

    /// The corkscrew to a target `distance` metres ahead; also kept in `points`.
    const std::vector<engine::Vec3>& CreateCurve(float distance);
    std::vector<engine::Vec3> straighteningPoints(float progress) const;

    float phiSpeed;
    float maxR;
    float maxL;  ///< Longest corkscrew, metres.
    float dz;    ///< Spacing along the rope, metres.
    std::vector<engine::Vec3> points;

private:
    std::vector<CPoint> list;
    float curR = 0;
    float curPhi = 0;
    float curZ = 0;
};

}  // namespace game::character::rope
