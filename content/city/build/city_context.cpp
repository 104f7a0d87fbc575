/*
 * Lays down the collision boxes and triggers of the city and works out where its ground and blocks
 * lie. The context creates its parent objects once, then hangs each solid under them and records
 * it in Boxes. Two pieces of plane geometry support this: rectangles are cut around holes for the
 * ground, and a district is split into a grid of blocks by removing road strips from each axis.
 */
#include "content/city/build/city_context.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

namespace {

engine::SceneObject& Child(engine::World& world, engine::SceneObject* parent, const char* name) {
    auto& object = world.CreateObject(name);
    if (parent) object.SetParent(parent, false);
    return object;
}

// The free intervals of [from, to] once the given strips are taken out.
std::vector<std::pair<float, float>> Free(float from, float to, std::vector<std::pair<float, float>> cuts) {
    // Sorting by start lets one sweep merge overlapping strips: 0 to 100 with cuts 40-50 and 45-60
    // leaves 0-40 and 60-100.
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<float, float>> free;
    float at = from;
    for (auto [a, b] : cuts) {
        if (b <= at) continue;
        if (a > at) free.push_back({at, std::min(a, to)});
        at = std::max(at, b);
        if (at >= to) break;
    }
    if (at < to) free.push_back({at, to});
    // A block loses a sidewalk of 4 m on both sides, so an interval under 8 m would give a lot
    // whose edges cross.
    std::erase_if(free, [](auto& i) { return i.second - i.first < 8; });
    return free;
}

}  // namespace

// Members initialise in their declared order, so Root must stay declared before the three parents
// created under it. The plan is kept by reference and must outlive the context.
CityContext::CityContext(const CityPlan& plan, engine::World& world, engine::SceneObject* root)
    : Plan(plan),
      World(world),
      Random(plan.Seed),
      Root(root ? *root : Child(world, nullptr, "City")),
      Solids(Child(world, &Root, "Solids")),
      Places(Child(world, &Root, "Places")),
      Markers(Child(world, &Root, "Markers")) {}

engine::SceneObject& CityContext::Solid(const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                                        const char* layer, float yaw) {
    auto& object = World.CreateObject(name);
    object.SetParent(&Solids, false);
    object.SetPose(centre, engine::Euler({0, yaw, 0}));
    object.SetLayer(engine::Layers::NameToLayer(layer));
    object.Add<engine::BoxCollider>(size);
    Boxes.push_back({name, centre, size, yaw, object.Layer()});
    return object;
}

// Each hole is applied to the pieces left by the one before, so the results never overlap. A hole
// that covers the whole area leaves an empty list, and one that only touches an edge changes
// nothing.
std::vector<PlanRect> CutAround(const PlanRect& area, const std::vector<PlanRect>& holes) {
    std::vector<PlanRect> pieces{area};
    for (const PlanRect& hole : holes) {
        std::vector<PlanRect> cut;
        for (const PlanRect& p : pieces) {
            if (hole.X0 >= p.X1 || hole.X1 <= p.X0 || hole.Z0 >= p.Z1 || hole.Z1 <= p.Z0) {
                cut.push_back(p);
                continue;
            }
            // Strips south and north of the hole, then west and east of it.
            if (hole.Z0 > p.Z0) cut.push_back({p.X0, p.Z0, p.X1, hole.Z0});
            if (hole.Z1 < p.Z1) cut.push_back({p.X0, hole.Z1, p.X1, p.Z1});
            // Limiting the side strips to the hole's own depth keeps them off the south and north
            // strips. A 10 by 10 area with a hole from 4 to 6 on both axes gives two 10 by 4
            // strips and two 4 by 2 ones.
            const float z0 = std::max(p.Z0, hole.Z0), z1 = std::min(p.Z1, hole.Z1);
            if (hole.X0 > p.X0) cut.push_back({p.X0, z0, hole.X0, z1});
            if (hole.X1 < p.X1) cut.push_back({hole.X1, z0, p.X1, z1});
        }
        pieces = std::move(cut);
    }
    return pieces;
}

// Reads Holes at the time of the call, so a hole added later does not open ground already laid.
// The pieces all share one name.
void CityContext::SolidGround(const std::string& name, const PlanRect& area, float y0, float y1) {
    for (const PlanRect& p : CutAround(area, Holes))
        Solid(name, {(p.X0 + p.X1) / 2, (y0 + y1) / 2, (p.Z0 + p.Z1) / 2}, {p.X1 - p.X0, y1 - y0, p.Z1 - p.Z0},
              "Terrain");
}

// Unlike Solid, this leaves Boxes alone, so a search for clear spots there does not see triggers.
engine::SceneObject& CityContext::Trigger(engine::SceneObject& parent, const std::string& name, engine::Vec3 centre,
                                          engine::Vec3 size, const char* layer) {
    auto& object = World.CreateObject(name);
    object.SetParent(&parent, false);
    object.SetPosition(centre);
    object.SetLayer(engine::Layers::NameToLayer(layer));
    object.Add<engine::BoxCollider>(size).SetTrigger(true);
    return object;
}

// Blocks are the product of the free x and z intervals, so a road that reaches only partway into
// the district still divides it from edge to edge.
std::vector<Block> BlocksOf(const CityPlan& plan, const PlanDistrict& district) {
    const PlanRect& area = district.Area;
    std::vector<std::pair<float, float>> xCuts, zCuts;
    for (const PlanRoad& road : plan.Roads) {
        // Lanes do not split a block; its raised ground runs on across them.
        if (road.Kind == RoadKind::Lane) continue;
        const float half = road.Width / 2;
        if (road.AlongZ()) {
            const float z0 = std::min(road.From.y, road.To.y), z1 = std::max(road.From.y, road.To.y);
            // The half width lets in a road whose centre lies just outside. With the area starting
            // at x = 0, a 12 m road centred on -4 cuts -10 to 2, and the first block starts at 2.
            if (z1 > area.Z0 && z0 < area.Z1 && road.From.x >= area.X0 - half && road.From.x <= area.X1 + half)
                xCuts.push_back({road.From.x - half, road.From.x + half});
        } else {
            const float x0 = std::min(road.From.x, road.To.x), x1 = std::max(road.From.x, road.To.x);
            if (x1 > area.X0 && x0 < area.X1 && road.From.y >= area.Z0 - half && road.From.y <= area.Z1 + half)
                zCuts.push_back({road.From.y - half, road.From.y + half});
        }
    }
    std::vector<Block> blocks;
    for (auto [x0, x1] : Free(area.X0, area.X1, xCuts))
        for (auto [z0, z1] : Free(area.Z0, area.Z1, zCuts)) {
            Block b;
            b.Raised = {x0, z0, x1, z1};
            b.Lot = {x0 + SidewalkWidth, z0 + SidewalkWidth, x1 - SidewalkWidth, z1 - SidewalkWidth};
            // Points at the caller's district, which must outlive the returned blocks.
            b.District = &district;
            b.Index = static_cast<int>(blocks.size());
            blocks.push_back(b);
        }
    return blocks;
}

}  // namespace content::city
