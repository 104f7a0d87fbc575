/*
 * Plans a route over the world's NavMesh and keeps it as a Detour corridor, the chain of polygons
 * from the body to the goal. SetDestination goes through CalculatePath to SetPath, which loads the
 * corridor and lets Follow work out the corners; OnFrame then runs Follow again as the body moves.
 * Steering, distance and velocity are read from those corners, so they are as fresh as the last
 * Follow. The corridor's Active flag decides whether there is a path at all, and the mesh is
 * looked up again on each use because it may be gone or not baked.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <DetourPathCorridor.h>

#include <algorithm>

#include "engine/navigation/internal/nav_detail.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
using internal::Ptr;

namespace internal {
struct AgentCorridor {
    dtPathCorridor Corridor;
    // ResetPath leaves the old polygons in Corridor, so this flag alone tells whether they count.
    bool Active = false;
};
}  // namespace internal

namespace {
constexpr int MaxCorridor = 1024;
// Corners one Follow can list. With the corridor's own position in front, path.Corners holds at
// most 65 points.
constexpr int MaxCorners = 64;
// Larger than MaxCorners, as SamplePathPosition also gets a point at each change of area.
constexpr int MaxSampleCorners = 256;
// A body that jumps farther than this from its corridor in one frame gets a new plan.
constexpr float WarpDistance = 2.0f;
}  // namespace

NavMeshAgent::NavMeshAgent() : corridor(std::make_unique<internal::AgentCorridor>()) {
    corridor->Corridor.init(MaxCorridor);
}
// Defined here because unique_ptr needs the complete AgentCorridor to delete it.
NavMeshAgent::~NavMeshAgent() = default;

NavMesh* NavMeshAgent::Mesh() const {
    auto* mesh = TheWorld().Service<NavMesh>();
    return mesh && mesh->IsReady() ? mesh : nullptr;
}

void NavMeshAgent::OnEnable() {}
// The path is dropped and enabling does not plan again; a caller has to set the destination or a
// path anew.
void NavMeshAgent::OnDisable() { ResetPath(); }
void NavMeshAgent::OnFrame() { Follow(); }

bool NavMeshAgent::SetDestination(Vec3 target) {
    // Kept even when planning fails or the agent is disabled. On success SetPath replaces it with
    // the end of the path found.
    destination = target;
    if (!IsActiveAndEnabled()) return false;
    NavPath planned;
    if (!CalculatePath(target, planned)) {
        ResetPath();
        return false;
    }
    return SetPath(planned);
}

bool NavMeshAgent::CalculatePath(Vec3 target, NavPath& out) const {
    // Cleared first, so a failed call never leaves an older path in out.
    out.Clear();
    auto* mesh = Mesh();
    return mesh && IsActiveAndEnabled() && mesh->CalculatePath(Owner().Position(), target, AreaMask, out);
}

bool NavMeshAgent::SetPath(const NavPath& planned) {
    auto* mesh = Mesh();
    if (!mesh || planned.Polygons.empty() || planned.Corners.empty()) {
        ResetPath();
        return false;
    }
    std::vector<dtPolyRef> polygons(planned.Polygons.begin(), planned.Polygons.end());
    auto& c = corridor->Corridor;
    // reset places the corridor at the first corner; setCorridor then adds the goal and the
    // polygons but does not touch that position, so both calls are needed.
    c.reset(polygons.front(), Ptr(planned.Corners.front()));
    c.setCorridor(Ptr(planned.Corners.back()), polygons.data(),
                  std::min(static_cast<int>(polygons.size()), MaxCorridor));
    // Has to be set before Follow below, which returns at once on an inactive corridor.
    corridor->Active = true;
    // The last corner lies on the mesh, and for a partial path it is where that path stops. A new
    // plan after a jump aims here, not at the point first asked for.
    destination = planned.Corners.back();
    path.Status = planned.Status;
    // False keeps Follow from planning again, which would call SetPath from within SetPath.
    Follow(false);
    return true;
}

void NavMeshAgent::ResetPath() {
    corridor->Active = false;
    path.Clear();
}

void NavMeshAgent::Follow(bool mayReplan) {
    if (!corridor->Active) return;
    auto* mesh = Mesh();
    if (!mesh) {
        ResetPath();
        return;
    }
    auto& d = mesh->Detail();
    auto& c = corridor->Corridor;
    const dtQueryFilter filter = d.Filter(AreaMask);
    const Vec3 position = Owner().Position();
    const Vec3 was(c.getPos()[0], c.getPos()[1], c.getPos()[2]);
    // movePosition slides the corridor over nearby polygons and can't bridge a long jump. A body 3
    // m away from the corridor's position gets a new plan; one that moved 0.1 m goes on below.
    if (mayReplan && glm::length(position - was) > WarpDistance) {
        NavPath planned;
        if (!mesh->CalculatePath(position, destination, AreaMask, planned)) {
            ResetPath();
            return;
        }
        // SetPath has already refreshed the corners through Follow(false), so nothing is left to
        // do this frame.
        SetPath(planned);
        return;
    }
    // Moves the start of the corridor to the body and drops the polygons it has passed.
    c.movePosition(Ptr(position), d.Query, &filter);
    float corners[MaxCorners * 3];
    unsigned char flags[MaxCorners];
    dtPolyRef polys[MaxCorners];
    const int count = c.findCorners(corners, flags, polys, MaxCorners, d.Query, &filter);
    path.Corners.clear();
    // The corridor's position is always corner 0, which makes Corners[1] the point to steer for.
    // At the end of the path findCorners lists nothing, one corner remains and HasPath turns
    // false, while Active and PathStatus stay as they were.
    path.Corners.emplace_back(c.getPos()[0], c.getPos()[1], c.getPos()[2]);
    for (int i = 0; i < count; ++i) path.Corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.Polygons.assign(c.getPath(), c.getPath() + c.getPathCount());
}

bool NavMeshAgent::HasPath() const { return corridor->Active && path.Corners.size() >= 2; }

Vec3 NavMeshAgent::SteeringTarget() const { return HasPath() ? path.Corners[1] : Owner().Position(); }

float NavMeshAgent::RemainingDistance() const { return HasPath() ? path.Length() : 0.0f; }

NavPathStatus NavMeshAgent::PathStatus() const { return corridor->Active ? path.Status : NavPathStatus::Invalid; }

Vec3 NavMeshAgent::DesiredVelocity() const {
    if (!HasPath() || stopped || RemainingDistance() <= StoppingDistance) return Vec3(0);
    const Vec3 toward = SteeringTarget() - Owner().Position();
    const float length = glm::length(toward);
    // A corner at (3, 0, 4) from the body is 5 m away; at Speed 3.5 that gives (2.1, 0, 2.8). The
    // length test avoids dividing by zero when the body stands on the corner.
    return length > 1e-5f ? toward / length * Speed : Vec3(0);
}

bool NavMeshAgent::SamplePathPosition(int areaMask, float maxDistance, NavHit& hit) const {
    hit = NavHit{};
    // Set before the early returns, so without a path the hit is the agent itself.
    hit.Position = Owner().Position();
    auto* mesh = Mesh();
    if (!mesh || !corridor->Active) return false;
    auto& d = mesh->Detail();
    const auto& c = corridor->Corridor;
    float corners[MaxSampleCorners * 3];
    dtPolyRef refs[MaxSampleCorners];
    int count = 0;
    // Area crossings add a point wherever the area changes, so each segment lies in one area and
    // the polygon at its start speaks for all of it. The corridor is just read, never moved.
    d.Query->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), corners, nullptr, refs, &count,
                              MaxSampleCorners, DT_STRAIGHTPATH_AREA_CROSSINGS);
    if (count == 0) return false;
    auto areaOf = [&](dtPolyRef ref) {
        unsigned char area = 0;
        if (ref) d.Mesh->getPolyArea(ref, &area);
        return area;
    };
    float travelled = 0;
    int lastArea = areaOf(refs[0]);
    for (int i = 0; i + 1 < count; ++i) {
        const Vec3 a(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        const Vec3 b(corners[i * 3 + 3], corners[i * 3 + 4], corners[i * 3 + 5]);
        // Detour may give a point no polygon (ref 0); it then counts as the area before it.
        const int area = refs[i] ? areaOf(refs[i]) : lastArea;
        lastArea = area;
        // Tested before the distance, so an agent already standing in an excluded area gets a hit
        // at distance 0.
        if (!(areaMask & (1 << area))) {
            hit.Position = a;
            hit.Distance = travelled;
            hit.Mask = 1 << area;
            hit.Hit = true;
            return true;
        }
        const float length = glm::length(b - a);
        if (travelled + length >= maxDistance) {
            // With segments of 3 m and 4 m and maxDistance 5, the second is entered at 3 and left
            // at (5 - 3) / 4, half way along. A segment of zero length would divide by zero, so
            // its start is used.
            hit.Position = length > 0 ? a + (b - a) * ((maxDistance - travelled) / length) : a;
            hit.Distance = maxDistance;
            hit.Mask = 1 << area;
            return false;
        }
        travelled += length;
    }
    // The path ended before maxDistance: the hit is its last corner and Distance the length
    // walked.
    hit.Position = Vec3(corners[(count - 1) * 3], corners[(count - 1) * 3 + 1], corners[(count - 1) * 3 + 2]);
    hit.Distance = travelled;
    hit.Mask = 1 << lastArea;
    return false;
}

}  // namespace engine
