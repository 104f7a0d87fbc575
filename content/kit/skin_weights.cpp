/*
 * Works out which bones move each vertex from its distance to the bones' segments.
 * AssignSkinWeights replaces the whole Skin list and gives each vertex one or two bones;
 * BindToBone fills the list with a single bone. Both should run once the positions are final, as
 * the entries match them by index.
 */
#include "content/kit/skin_weights.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace content::kit {

namespace {

float DistanceToSegment(engine::Vec3 p, const BoneSegment& s) {
    engine::Vec3 d = s.End - s.Start;
    float length2 = glm::dot(d, d);
    // Clamping measures from the nearer end when the point lies beyond the segment; a bone without
    // length counts as a point.
    float t = length2 > 1e-12f ? std::clamp(glm::dot(p - s.Start, d) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, s.Start + d * t);
}

}  // namespace

void AssignSkinWeights(engine::MeshData& mesh, std::span<const BoneSegment> bones, const SkinOptions& options) {
    if (bones.empty()) return;
    mesh.Skin.assign(mesh.Positions.size(), {});
    const float blend = std::max(options.Blend, 1e-4f);
    for (std::size_t v = 0; v < mesh.Positions.size(); ++v) {
        // The two nearest bones.
        int first = -1, second = -1;
        float d1 = 1e30f, d2 = 1e30f;
        for (std::size_t b = 0; b < bones.size(); ++b) {
            float d = DistanceToSegment(mesh.Positions[v], bones[b]);
            // The old nearest moves to second place; on a tie the bone listed first stays nearest.
            if (d < d1) {
                second = first;
                d2 = d1;
                first = static_cast<int>(b);
                d1 = d;
            } else if (d < d2) {
                second = static_cast<int>(b);
                d2 = d;
            }
        }
        engine::BoneWeights& w = mesh.Skin[v];
        w.Bones = {static_cast<std::uint8_t>(bones[static_cast<std::size_t>(first)].Bone), 0, 0, 0};
        w.Weights = {1, 0, 0, 0};
        // With distances 0.05 and 0.08 and a blend of 0.06, the share is 0.5 * (1 - 0.5), so the
        // weights are 0.75 and 0.25.
        if (second >= 0 && d2 - d1 < blend) {
            // Half and half where both are equally near, all to the nearest at `blend` apart.
            float share = 0.5f * (1 - (d2 - d1) / blend);
            w.Bones[1] = static_cast<std::uint8_t>(bones[static_cast<std::size_t>(second)].Bone);
            w.Weights = {1 - share, share, 0, 0};
        }
    }
}

void BindToBone(engine::MeshData& mesh, int bone) {
    engine::BoneWeights w;
    w.Bones = {static_cast<std::uint8_t>(bone), 0, 0, 0};
    mesh.Skin.assign(mesh.Positions.size(), w);
}

}  // namespace content::kit
