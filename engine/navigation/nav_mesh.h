#pragma once
// NavMesh: a tiled navigation mesh baked from triangles, with named areas and box obstacles that
// are added, switched and removed at run time. Queries are synchronous and run on the main thread.
//
// Attach it to a world to offer it to the agents (World::Service<NavMesh>) and to have obstacle
// changes rebuilt at the start of every frame. A failed bake is logged and leaves the mesh empty;
// queries on an empty mesh answer false.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/navigation/nav_types.h"

namespace engine {

class World;
namespace internal {
struct NavDetail;
}

class NavMesh final : public Object {
public:
    NavMesh();
    ~NavMesh() override;

    /// Replaces the mesh. False (logged) when nothing walkable came out or the input is bad.
    bool Bake(const NavMeshBuild& build);
    bool IsReady() const;
    void Clear();

    /// Offers this mesh to the world's agents and rebuilds obstacle changes every frame.
    void Attach(World& world);

    /// The area named so, or -1.
    int AreaFromName(std::string_view name) const;
    const std::string& AreaName(int area) const;
    /// The cost of crossing a metre of the area (1 by default).
    void SetAreaCost(int area, float cost);

    /// The nearest point on the mesh within `maxDistance`, in one of the areas of `areaMask`.
    bool SamplePosition(Vec3 point, float maxDistance, int areaMask, NavHit& hit) const;
    /// A path between the mesh points nearest to `from` and `to`. True for a complete or partial
    /// path (see path.Status).
    bool CalculatePath(Vec3 from, Vec3 to, int areaMask, NavPath& path) const;

    /// A box obstacle (metres, yaw in degrees) that carves the mesh; an id for the calls below,
    /// or -1 when the obstacle table is full.
    int AddBoxObstacle(Vec3 center, Vec3 halfExtents, float yaw = 0);
    void RemoveObstacle(int id);
    /// Rebuilds the tiles that obstacle changes touched; the attached world calls it each frame.
    void UpdateObstacles();

    int TileCount() const;
    int PolygonCount() const;
    std::size_t DataSize() const;

    internal::NavDetail& Detail() const { return *detail; }

private:
    std::unique_ptr<internal::NavDetail> detail;
    Ref<World> attached;
};

}  // namespace engine
