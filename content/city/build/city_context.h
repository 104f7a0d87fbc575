#pragma once
// What every part of the city generator shares while it builds: the plan, the world, the chunked
// mesh, one seeded random stream (so the same plan always gives the same city), the parents of
// the city's objects, and the solid and trigger shapes it lays down.

#include <cstdint>
#include <string>
#include <vector>

#include "content/city/build/city_mesh.h"
#include "content/city/plan/city_plan.h"
#include "engine/math/random_source.h"
#include "engine/math/types.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace content::city {

/// A box the city is solid in, kept so that later props can find a spot clear of it.
struct SolidBox {
    std::string Name;
    engine::Vec3 Centre{0};
    engine::Vec3 Size{1};
    float Yaw = 0;
    int Layer = 0;
};

/// A block: the raised ground between roads, and the lot inside its sidewalks.
struct Block {
    PlanRect Raised;
    PlanRect Lot;
    const PlanDistrict* District = nullptr;
    int Index = 0;  ///< Within its district, for variety.
};

class CityContext {
public:
    /// `root` is the object the city is built under; nullptr makes one named "City".
    CityContext(const CityPlan& plan, engine::World& world, engine::SceneObject* root = nullptr);

    const CityPlan& Plan;
    engine::World& World;
    CityMesh Mesh;
    engine::RandomSource Random;
    engine::SceneObject& Root;     ///< "City"
    engine::SceneObject& Solids;   ///< colliders
    engine::SceneObject& Places;   ///< named places
    engine::SceneObject& Markers;  ///< ambience areas, water, sea level
    std::vector<SolidBox> Boxes;
    /// Places where the ground goes down (the park's lake): solid ground is laid round them.
    std::vector<PlanRect> Holes;

    float Range(float a, float b) { return Random.Range(a, b); }
    int Pick(int count) { return Random.Range(0, count); }

    /// A static box collider on the named layer (a building, a wall, a kerb), turned by `yaw`
    /// degrees about y; kept in Boxes.
    engine::SceneObject& Solid(const std::string& name, engine::Vec3 centre, engine::Vec3 size, const char* layer,
                               float yaw = 0);
    /// Solid ground from y0 to y1 over `area`, left open over every hole.
    void SolidGround(const std::string& name, const PlanRect& area, float y0, float y1);
    /// A trigger box on the named layer under `parent`.
    engine::SceneObject& Trigger(engine::SceneObject& parent, const std::string& name, engine::Vec3 centre,
                                 engine::Vec3 size, const char* layer);
};

/// The pieces of `area` left once the holes are taken out.
std::vector<PlanRect> CutAround(const PlanRect& area, const std::vector<PlanRect>& holes);
/// The blocks of a district: its area less the roads that bound and cross it.
std::vector<Block> BlocksOf(const CityPlan& plan, const PlanDistrict& district);
/// Metres of sidewalk round every block.
inline constexpr float SidewalkWidth = 4;
/// Height of sidewalks and block ground above the roads.
inline constexpr float KerbHeight = 0.15f;
/// The sea's surface and floor.
inline constexpr float SeaLevel = -1.2f;
inline constexpr float SeaFloor = -7.0f;

}  // namespace content::city
