/*
 * Turns a list of points into a flat strip facing the eye. Points are brought into world space
 * first, because the eye is given there; BuildRibbon then places two vertices at each point and
 * joins neighbouring pairs with triangles.
 */
#include "engine/render/line_renderer.h"

#include <glm/geometric.hpp>

#include "engine/math/mesh_data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

void LineRenderer::SetPositions(std::span<const Vec3> points) {
    // Points past the first MaxPoints are dropped.
    Points.assign(points.begin(), points.begin() + std::min<std::size_t>(points.size(), MaxPoints));
}

void LineRenderer::BuildFacing(Vec3 eye, Vec3, MeshData& out) const {
    std::vector<Vec3> world(Points.size());
    for (std::size_t i = 0; i < Points.size(); ++i)
        world[i] = UseWorldSpace ? Points[i] : Owner().TransformPoint(Points[i]);
    BuildRibbon(world, eye, StartWidth, EndWidth, StartColor, EndColor, out);
}

void BuildRibbon(std::span<const Vec3> world, Vec3 eye, float startWidth, float endWidth, Vec4 startColor,
                 Vec4 endColor, MeshData& out) {
    out = {};
    const std::size_t count = world.size();
    if (count < 2) return;
    std::vector<float> along(count, 0);
    // Distance, not index, drives u, width and colour: points at 0, 1 and 4 metres get t = 0, 0.25
    // and 1.
    for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::distance(world[i - 1], world[i]);
    const float total = std::max(along.back(), 1e-6f);
    for (std::size_t i = 0; i < count; ++i) {
        // Spans both neighbours to smooth corners; the end points use their single segment.
        Vec3 tangent = world[std::min(i + 1, count - 1)] - world[i == 0 ? 0 : i - 1];
        Vec3 side = glm::cross(tangent, eye - world[i]);
        float length = glm::length(side);
        // The cross product vanishes when the line points straight at the eye or the neighbours
        // coincide.
        side = length > 1e-9f ? side / length : VecUp;
        float t = along[i] / total;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        Vec4 color = startColor + (endColor - startColor) * t;
        for (float s : {-1.0f, 1.0f}) {
            out.Positions.push_back(world[i] + side * (half * s));
            out.Normals.push_back(glm::normalize(eye - world[i]));
            out.Colors.push_back(color);
            out.Uvs.push_back({t, s < 0 ? 0.0f : 1.0f});
        }
    }
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        // Point i owns vertices 2i and 2i + 1, so three points give six vertices and twelve
        // indices.
        std::uint32_t a = i * 2;
        // Both windings are fine: lines draw with culling off.
        out.Indices.insert(out.Indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
}

}  // namespace engine
