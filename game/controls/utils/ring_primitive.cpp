/*
 * Builds a flat ring mesh and puts it on a scene object. Create makes the object, material and
 * mesh, while Generate computes new geometry and hands it to the existing mesh, leaving object and
 * material as they were. Both get their vertices from GenerateGeometry, which clamps its inputs
 * itself, so callers may pass raw values.
 */
#include "game/controls/utils/ring_primitive.h"

#include <cmath>
#include <numbers>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace game::controls {

engine::SceneObject& RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments,
                                           engine::Vec4 color) {
    engine::SceneObject& ring = engine::World::Current().CreateObject("DebugRing");
    auto material = engine::Material::Create("VertexLit");
    material->SetColor(color);
    engine::MeshData data;
    GenerateGeometry(data, radiusA, radiusB, thickness, segments);
    ring.Add<engine::MeshRenderer>(engine::Mesh::Create(std::move(data)), material);
    // The geometry is built with its front and normals along the object's up axis; this half turn
    // points them the opposite way.
    ring.SetRotation(engine::AngleAxis(180, ring.Right()) * ring.Rotation());
    return ring;
}

void RingPrimitive::Generate(engine::SceneObject& object, float radiusA, float radiusB, float thickness, int segments) {
    auto* renderer = object.Get<engine::MeshRenderer>();
    if (!renderer || !renderer->Mesh) return;
    engine::MeshData data;
    GenerateGeometry(data, radiusA, radiusB, thickness, segments);
    renderer->Mesh->SetData(std::move(data));
}

void RingPrimitive::GenerateGeometry(engine::MeshData& mesh, float radiusA, float radiusB, float thickness,
                                     int segments) {
    radiusA = engine::Clamp(radiusA, 0.0f, 100.0f);
    radiusB = engine::Clamp(radiusB, 0.0f, 100.0f);
    thickness = engine::Clamp(thickness, 0.0f, 100.0f);
    // Three is the fewest segments that enclose an area, and the lower bound also keeps the
    // division by `segments` valid.
    segments = engine::Clamp(segments, 3, 100);
    // Starting from an empty mesh matters because the indices below count from vertex 0.
    mesh = engine::MeshData{};
    // A radius of zero pins that texture coordinate to the middle, 0.5.
    const float outerU = radiusA > 0 ? 0.5f : 0, outerV = radiusB > 0 ? 0.5f : 0;
    for (int i = 0; i < segments; ++i) {
        // The angle starts on the z axis and turns toward x: with 4 segments, i = 0 lies at +z and
        // i = 1 at +x.
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const float s = std::sin(a), c = std::cos(a);
        mesh.Positions.emplace_back(radiusA * s, 0, radiusB * c);
        mesh.Positions.emplace_back((radiusA - thickness) * s, 0, (radiusB - thickness) * c);
        mesh.Normals.emplace_back(engine::VecUp);
        mesh.Normals.emplace_back(engine::VecUp);
        // The inner edge as a share of the outer radius: radius 2 and thickness 0.5 give 0.75, so
        // at s = 1 the inner u is 0.5 + 0.5 × 0.75 = 0.875. The test avoids dividing by zero.
        const float inner = radiusA > 0 ? (radiusA - thickness) / radiusA : 0;
        mesh.Uvs.emplace_back(0.5f + outerU * s, 0.5f + outerV * c);
        mesh.Uvs.emplace_back(0.5f + outerU * inner * s, 0.5f + outerV * inner * c);
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices come in pairs, the even index outside and the odd one inside. The modulo closes
        // the band: with 4 segments, i = 3 has outer 6 and next 0, giving triangles 6, 0, 7 and 7,
        // 0, 1.
        const auto outer = static_cast<std::uint32_t>(2 * i),
                   next = static_cast<std::uint32_t>(2 * ((i + 1) % segments));
        // Clockwise seen from above, as the engine's front faces are.
        mesh.Indices.insert(mesh.Indices.end(), {outer, next, outer + 1, outer + 1, next, next + 1});
    }
}

}  // namespace game::controls
