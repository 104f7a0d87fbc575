/*
 * Darkens vertex colours where nearby geometry or the ground hides the sky. The mesh is first
 * sampled into a grid of filled cells, built once; each vertex then sends the same set of rays,
 * turned to its normal, through that grid and counts the blocked ones. Only the colours change,
 * and they are multiplied, so a second bake darkens the mesh again.
 */
#include "content/kit/occlusion.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

#include "content/kit/colour.h"

namespace content::kit {

using engine::Vec3;

namespace {

class Grid {
public:
    Grid(const engine::MeshData& mesh, float cellSize) : cell(cellSize) {
        Vec3 low(1e30f), high(-1e30f);
        for (const Vec3& p : mesh.Positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        origin = low - Vec3(cell);
        // A 1 m side at cell 0.08 gives 12.5 + 3, rounded up to 16 cells, which leaves an empty
        // margin round the mesh.
        Vec3 span = (high - low) / cell + 3.0f;
        size = glm::ivec3(glm::ceil(span));
        // Geometry beyond the cap is not marked and counts as open.
        size = glm::min(size, glm::ivec3(512));
        filled.assign(static_cast<std::size_t>(size.x) * size.y * size.z, 0);
        // Mark the cells each triangle passes through by sampling it at half-cell steps.
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            Vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
                 c = mesh.Positions[mesh.Indices[i + 2]];
            float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
            // At cell 0.08 a longest edge of 0.9 m gives 22 + 1 steps. The cap of 400 bounds the
            // work, so very large triangles are sampled more coarsely.
            int steps = std::clamp(static_cast<int>(longest / (cell * 0.5f)) + 1, 1, 400);
            for (int u = 0; u <= steps; ++u)
                for (int v = 0; v <= steps - u; ++v) {
                    float s = static_cast<float>(u) / steps, t = static_cast<float>(v) / steps;
                    Mark(a + (b - a) * s + (c - a) * t);
                }
        }
    }

    bool Solid(Vec3 p) const {
        glm::ivec3 q = glm::ivec3(glm::floor((p - origin) / cell));
        if (glm::any(glm::lessThan(q, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(q, size))) return false;
        return filled[Index(q)] != 0;
    }

private:
    std::size_t Index(glm::ivec3 q) const { return (static_cast<std::size_t>(q.z) * size.y + q.y) * size.x + q.x; }
    void Mark(Vec3 p) {
        glm::ivec3 q = glm::ivec3(glm::floor((p - origin) / cell));
        if (glm::all(glm::greaterThanEqual(q, glm::ivec3(0))) && glm::all(glm::lessThan(q, size))) filled[Index(q)] = 1;
    }

    float cell;
    Vec3 origin;
    glm::ivec3 size;
    std::vector<std::uint8_t> filled;
};

}  // namespace

void BakeOcclusion(engine::MeshData& mesh, const OcclusionOptions& options) {
    if (mesh.Positions.empty()) return;
    if (mesh.Colors.size() != mesh.Positions.size()) mesh.Colors.assign(mesh.Positions.size(), engine::Vec4(1));
    // A cell of zero would divide by zero in the grid and never advance the rays.
    const float cell = std::max(options.Cell, 0.01f);
    Grid grid(mesh, cell);
    // Directions spread over a hemisphere about +y by a golden-angle spiral, cosine weighted.
    std::vector<Vec3> hemisphere;
    const int rays = std::max(options.Rays, 1);
    for (int i = 0; i < rays; ++i) {
        // With 12 rays the first has r 0.20 and height 0.98, and the last has r 0.98 and height
        // 0.20.
        float r = std::sqrt((static_cast<float>(i) + 0.5f) / rays);
        float a = static_cast<float>(i) * 2.39996323f;
        hemisphere.push_back({r * std::cos(a), std::sqrt(std::max(0.0f, 1 - r * r)), r * std::sin(a)});
    }
    const engine::Vec4 shade = Rgb(0x6F7F9A);
    for (std::size_t v = 0; v < mesh.Positions.size(); ++v) {
        Vec3 n = v < mesh.Normals.size() ? mesh.Normals[v] : engine::VecUp;
        // The helper axis changes for steep normals, because a cross product with a parallel axis
        // has no length to normalise.
        Vec3 side =
            glm::normalize(std::abs(n.y) < 0.9f ? glm::cross(n, engine::VecUp) : glm::cross(n, engine::VecRight));
        Vec3 other = glm::cross(n, side);
        // Start past the vertex's own cells, so a face does not hide itself.
        Vec3 start = mesh.Positions[v] + n * (cell * 1.5f);
        int blocked = 0;
        for (const Vec3& h : hemisphere) {
            Vec3 dir = side * h.x + n * h.y + other * h.z;
            for (float d = 0; d < options.Reach; d += cell * 0.7f) {
                Vec3 p = start + dir * d;
                if ((options.UseGround && p.y < options.Ground) || grid.Solid(p)) {
                    ++blocked;
                    break;
                }
            }
        }
        // With Strength 0.7 and 6 of 12 rays blocked, open is 0.65, and the brightness factor
        // below is 0.35 + 0.65 * 0.65, about 0.77. Even at open 0 the factor stays at 0.35.
        float open = 1 - options.Strength * static_cast<float>(blocked) / static_cast<float>(rays);
        engine::Vec4& c = mesh.Colors[v];
        // Dark corners lean towards the blue of the sky light rather than to grey.
        engine::Vec3 tinted = glm::mix(Vec3(c) * Vec3(shade), Vec3(c), open);
        c = engine::Vec4(tinted * (0.35f + 0.65f * open), c.w);
    }
}

}  // namespace content::kit
