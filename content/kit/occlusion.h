#pragma once
// Baked occlusion: darkens each vertex by how much of the sky above it its own model hides, and by
// the ground it stands on. The model is cut into a grid of small cells, and rays march through it,
// so a street block bakes in a fraction of a second. Shade is tinted blue, like sky-lit shadow.

#include "engine/math/mesh_data.h"

namespace content::kit {

struct OcclusionOptions {
    float Cell = 0.08f;     ///< Metres a side of the grid.
    float Reach = 0.8f;     ///< Rays stop after this many metres.
    int Rays = 12;          ///< Over the hemisphere round each normal.
    float Strength = 0.7f;  ///< 0 does nothing, 1 makes a fully hidden vertex black.
    /// Height of the ground (y) that also hides the sky; below it rays count as blocked.
    float Ground = 0;
    bool UseGround = true;
};

/// Multiplies mesh.Colors by the baked openness (and fills them with white first if empty).
void BakeOcclusion(engine::MeshData& mesh, const OcclusionOptions& options = {});

}  // namespace content::kit
