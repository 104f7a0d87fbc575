/*
 * Holds the GL context that the tests of a suite share and builds the unit cube they draw, with 24
 * corners and 12 triangles.
 */
#include "engine/render/render_fixture.h"

std::unique_ptr<engine::OffscreenContext> RenderFixture::context;

std::shared_ptr<engine::Mesh> RenderFixture::Cube() {
    // Corners clockwise seen from outside, one quad a face.
    engine::MeshData data;
    const engine::Vec3 faces[6][4] = {
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},     {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
        {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}, {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}},
        {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}};
    for (const auto& face : faces) {
        auto base = static_cast<std::uint32_t>(data.Positions.size());
        // The clockwise winding makes this product point outwards; the first face gives +y.
        // Corners are repeated for each face because neighbouring faces need different normals.
        engine::Vec3 normal = glm::normalize(glm::cross(face[1] - face[0], face[3] - face[0]));
        for (const auto& corner : face) {
            data.Positions.push_back(corner * 0.5f);
            data.Normals.push_back(normal);
        }
        data.Indices.insert(data.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return engine::Mesh::Create(std::move(data));
}
