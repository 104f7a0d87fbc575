/*
 * Builds a sprite's quad in world space for a given eye, either in the object's own plane or
 * turned to the viewer. Size, scale and pivot are already applied to the vertices, so no model
 * matrix may be applied again.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/geometric.hpp>

#include "engine/math/mesh_data.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const {
    out = {};
    const SceneObject& self = Owner();
    Vec3 scale = self.LossyScale();
    const Vec3 at = self.DrawnPosition();
    const Quat rotation = self.DrawnRotation();
    Vec3 right = rotation * VecRight * scale.x, top = rotation * VecUp * scale.y;
    if (Billboard) {
        Vec3 toEye = glm::normalize(eye - at);
        Vec3 side = glm::cross(up, toEye);
        // Seen straight along up, the cross product vanishes and cannot be normalised, so the
        // object's own right is used.
        right = (glm::length(side) > 1e-6f ? glm::normalize(side) : rotation * VecRight) * scale.x;
        top = glm::cross(toEye, right / scale.x) * scale.y;
    }
    // A pivot of (0.5, 0) puts the middle of the bottom edge on the object's position.
    Vec3 origin = at - right * (Size.x * Pivot.x) - top * (Size.y * Pivot.y);
    const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vec2 c : corners) {
        out.Positions.push_back(origin + right * (Size.x * c.x) + top * (Size.y * c.y));
        out.Normals.push_back(glm::normalize(glm::cross(top, right)));
        out.Colors.push_back(Color);
        out.Uvs.push_back({c.x, 1 - c.y});  // pictures are stored top row first
    }
    out.Indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace engine
