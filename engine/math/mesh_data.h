#pragma once
// MeshData: triangles on the CPU, as the modelling kit makes them. The renderer uploads it, the
// physics builds mesh colliders from it, the navigation bakes from it. Every array but Positions
// and Indices may be empty; a non-empty one has one entry per position.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct BoneWeights {
    std::array<std::uint8_t, 4> Bones{0, 0, 0, 0};
    std::array<float, 4> Weights{1, 0, 0, 0};  ///< Sums to 1.
};

struct MeshData {
    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Colors;  ///< Linear RGBA; alpha 1 unless the material blends.
    std::vector<Vec2> Uvs;
    std::vector<BoneWeights> Skin;
    std::vector<std::uint32_t> Indices;  ///< Triangles, clockwise seen from the front (left-handed).

    std::size_t TriangleCount() const { return Indices.size() / 3; }
    bool Empty() const { return Indices.empty(); }
};

}  // namespace engine
