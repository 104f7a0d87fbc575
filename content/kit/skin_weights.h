#pragma once
// Skin weights: which bones move each vertex of a body, worked from the bones' segments (hip to
// knee, knee to ankle...). Each vertex takes its nearest bone and, within `Blend` metres of the
// next nearest, shares with it, so joints bend softly instead of tearing.

#include <span>

#include "engine/math/mesh_data.h"

namespace content::kit {

struct BoneSegment {
    engine::Vec3 Start;  ///< The joint the bone turns about, in the mesh's space.
    engine::Vec3 End;    ///< Where its child starts (or its tip).
    int Bone = 0;        ///< Index into the renderer's bone list, 0..255.
};

struct SkinOptions {
    float Blend = 0.06f;  ///< Metres over which two bones share a vertex.
};

/// Fills mesh.Skin, one entry a position; weights sum to 1. An empty bone list leaves the mesh alone.
void AssignSkinWeights(engine::MeshData& mesh, std::span<const BoneSegment> bones, const SkinOptions& options = {});

/// Binds the whole mesh to one bone (a hat, a satchel, a weapon in the hand).
void BindToBone(engine::MeshData& mesh, int bone);

}  // namespace content::kit
