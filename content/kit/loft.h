#pragma once
// Loft: a skin through rings of points, ring after ring (a limb, a torso, a car body, a lamp post).
// Every ring has the same number of points and is closed. Faces are oriented outward whichever way
// the rings run (by the sign of the enclosed volume), so callers never think about winding.

#include <functional>
#include <vector>

#include "content/kit/mesh_builder.h"

namespace content::kit {

using Ring = std::vector<engine::Vec3>;

struct LoftOptions {
    /// Colour of the face between ring `band` and `band + 1`, segment `segment`.
    std::function<engine::Vec4(int band, int segment)> Color;
    /// Faces meeting at less than this angle in degrees share a smoothed normal; 0 keeps all flat.
    float Crease = 0;
    bool CapStart = true;
    bool CapEnd = true;
    /// Occlusion per ring, 0 (dark) .. 1 (open); empty means 1. Multiplies the ring's colours.
    std::vector<float> Occlusion;
};

void Loft(MeshBuilder& builder, const std::vector<Ring>& rings, const LoftOptions& options);

/// A closed superellipse in the xy plane: |x/a|^p + |y/b|^p = 1, `points` of them, starting at +x
/// and running clockwise seen from +z. p = 2 is an ellipse; larger is squarer.
Ring Superellipse(float halfWidth, float halfHeight, float power, int points);
/// `ring` moved by `offset` (and turned by `transform` first).
Ring Place(const Ring& ring, const engine::Mat4& transform);

}  // namespace content::kit
