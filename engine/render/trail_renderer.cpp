/*
 * Keeps a queue of recent positions, oldest at the front, and turns it into a ribbon turned to the
 * eye. OnAfterFrame expires and adds points after the frame's movement; BuildFacing only reads
 * them.
 */
#include "engine/render/trail_renderer.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/math/mesh_data.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

void TrailRenderer::Clear() { points.clear(); }

void TrailRenderer::OnAfterFrame() {
    // Qualified, because the member Time hides the class of that name.
    const double now = engine::Time::GameTime();
    while (!points.empty() && now - points.front().Born > Time) points.pop_front();
    // Expiry has already run, so a trail that stops emitting still shrinks from its old end.
    if (!Emitting) return;
    Vec3 here = Owner().Position();
    if (points.empty() || glm::distance(points.back().Position, here) >= MinVertexDistance)
        points.push_back({here, now});
}

void TrailRenderer::BuildFacing(Vec3 eye, Vec3, MeshData& out) const {
    // Newest first, so u = 0 is at the object and the start width and colour are there.
    std::vector<Vec3> path;
    path.reserve(points.size() + 1);
    // The newest stored point may lag behind by nearly MinVertexDistance; the live position closes
    // that gap.
    if (Emitting) path.push_back(Owner().Position());
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        if (path.empty() || glm::distance(path.back(), it->Position) > 1e-4f) path.push_back(it->Position);
    BuildRibbon(path, eye, StartWidth, EndWidth, StartColor, EndColor, out);
}

}  // namespace engine
