// NavMesh: position samples and paths.

#include <algorithm>

#include "engine/navigation/internal/nav_detail.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
using internal::Ptr;
namespace {
// How far from the mesh the ends of a path may lie (metres, half extents).
const Vec3 PathEndReach{2, 4, 2};
constexpr int MaxPathPolygons = 4096;
constexpr int MaxCorners = 512;
}  // namespace

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, int areaMask, NavHit& hit) const {
    hit = NavHit{};
    hit.Position = point;
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!IsReady() || !(maxDistance >= 0)) return false;
    const auto& d = *detail;
    const dtQueryFilter filter = d.Filter(areaMask);
    Vec3 onMesh{0};
    const dtPolyRef ref = d.Nearest(point, Vec3(maxDistance), filter, onMesh);
    if (!ref) return false;
    const float distance = glm::length(onMesh - point);
    // The search covers a box, whose corners lie farther out than maxDistance. With a distance of
    // 1, a hit offset by (0.9, 0.9, 0) is inside the box but about 1.27 away, so it is refused
    // here.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    d.Mesh->getPolyArea(ref, &area);
    hit.Position = onMesh;
    hit.Distance = distance;
    hit.Mask = 1 << area;
    hit.Hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask, NavPath& path) const {
    path.Clear();
    if (!IsReady()) return false;
    const auto& d = *detail;
    const dtQueryFilter filter = d.Filter(areaMask);
    Vec3 start{0}, end{0};
    const dtPolyRef startRef = d.Nearest(from, PathEndReach, filter, start);
    const dtPolyRef endRef = d.Nearest(to, PathEndReach, filter, end);
    if (!startRef || !endRef) return false;

    // Working buffers live in the shared detail and are written even though this method is const,
    // so two path queries on one mesh must not overlap.
    auto& polygons = d.PathPolygons;
    polygons.resize(MaxPathPolygons);
    int count = 0;
    const dtStatus status =
        d.Query->findPath(startRef, endRef, Ptr(start), Ptr(end), &filter, polygons.data(), &count, MaxPathPolygons);
    // From here back, every failure leaves the path cleared, with its status Invalid.
    if (dtStatusFailed(status) || count == 0) return false;
    Vec3 target = end;
    const bool reached = polygons[count - 1] == endRef;
    // A search that stopped short ends in another polygon than the goal's. The end point is then
    // pulled onto that last polygon, so that the corners stay within the polygons found.
    if (!reached) d.Query->closestPointOnPoly(polygons[count - 1], Ptr(end), &target.x, nullptr);

    auto& corners = d.PathCorners;
    corners.resize(MaxCorners * 3);
    int cornerCount = 0;
    d.Query->findStraightPath(Ptr(start), Ptr(target), polygons.data(), count, corners.data(), nullptr, nullptr,
                              &cornerCount, MaxCorners, 0);
    // Corners come as a flat array of three floats each: corner 2 starts at index 6.
    for (int i = 0; i < cornerCount; ++i)
        path.Corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.Polygons.assign(polygons.begin(), polygons.begin() + count);
    path.Status =
        reached && !dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavPathStatus::Complete : NavPathStatus::Partial;
    return true;
}

}  // namespace engine
