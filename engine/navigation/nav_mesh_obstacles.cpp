// NavMesh: box obstacles carved into the tiles they touch.

#include "engine/base/log.h"
#include "engine/navigation/internal/nav_detail.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
using internal::Ptr;

int NavMesh::AddBoxObstacle(Vec3 center, Vec3 halfExtents, float yaw) {
    auto& d = *detail;
    if (!d.Cache) return -1;
    dtObstacleRef ref = 0;
    dtStatus status = d.Cache->addBoxObstacle(Ptr(center), Ptr(halfExtents), glm::radians(yaw), &ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        // Too many changes queued in one frame: build what is waiting, then try again.
        UpdateObstacles();
        status = d.Cache->addBoxObstacle(Ptr(center), Ptr(halfExtents), glm::radians(yaw), &ref);
    }
    if (dtStatusFailed(status)) {
        log::Warn("navigation: no room for another obstacle ({} in use)", d.Obstacles.size());
        return -1;
    }
    for (std::size_t i = 0; i < d.Obstacles.size(); ++i)
        if (d.Obstacles[i] == 0) {
            d.Obstacles[i] = ref;
            return static_cast<int>(i);
        }
    d.Obstacles.push_back(ref);
    return static_cast<int>(d.Obstacles.size()) - 1;
}

void NavMesh::RemoveObstacle(int id) {
    auto& d = *detail;
    if (!d.Cache || id < 0 || id >= static_cast<int>(d.Obstacles.size()) || d.Obstacles[id] == 0) return;
    dtStatus status = d.Cache->removeObstacle(d.Obstacles[id]);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        UpdateObstacles();
        d.Cache->removeObstacle(d.Obstacles[id]);
    }
    d.Obstacles[id] = 0;
}

void NavMesh::UpdateObstacles() {
    auto& d = *detail;
    if (!d.Cache || !d.Mesh) return;
    bool upToDate = false;
    // Each call builds a bounded number of tiles; a frame finishes what was asked in it.
    for (int i = 0; i < 256 && !upToDate; ++i)
        if (dtStatusFailed(d.Cache->update(0, d.Mesh, &upToDate))) break;
}

}  // namespace engine
