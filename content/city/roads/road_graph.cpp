#include "content/city/roads/road_graph.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/city/node.h"
#include "game/city/road_lanes.h"
#include "game/city/road_map_preprocessor.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using game::city::Node;

namespace {

struct NodeMaker {
    CityContext& City;
    engine::SceneObject& Parent;
    std::map<std::pair<int, int>, Node*> At;  // by position rounded to a decimetre
    std::vector<Node*> All;

    Node& Get(Vec2 p, int lanes, float y) {
        const std::pair<int, int> key{static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.y * 10))};
        if (auto it = At.find(key); it != At.end()) {
            it->second->LineCount = std::max(it->second->LineCount, lanes);
            return *it->second;
        }
        auto& object = City.World.CreateObject(fmt::format("Node {:.0f},{:.0f}", p.x, p.y));
        object.SetParent(&Parent, false);
        object.SetPosition({p.x, y, p.y});
        auto& node = object.Add<Node>();
        node.LineCount = lanes;
        At[key] = &node;
        All.push_back(&node);
        return node;
    }
};

void Link(Node& a, Node& b, float spacer) {
    if (&a == &b || game::city::NodeHelper::FindLink(a.NodeLinks, &b)) return;
    a.NodeLinks.push_back({engine::Ref<Node>(&b), spacer});
}

// A box collider of the city as it stands in the world, turned and tilted with its object.
struct WorldBox {
    const std::string* Name = nullptr;
    Vec3 Centre{0};
    glm::mat3 Axes{1};  ///< Its local x, y and z in world axes, of unit length.
    Vec3 Half{0};
    Vec3 Reach{0};  ///< Half the size of the world-axis box round it.
    bool Ground = false;
};

// The solid boxes under `parent`, or its triggers on the layer `triggerLayer`.
std::vector<WorldBox> BoxesUnder(const engine::SceneObject* parent, int triggerLayer = -1) {
    std::vector<WorldBox> boxes;
    if (!parent) return boxes;
    const int terrain = engine::Layers::NameToLayer("Terrain");
    for (const engine::SceneObject* object : parent->Children()) {
        const auto* collider = object->Get<engine::BoxCollider>();
        if (!collider || collider->IsTrigger() != (triggerLayer >= 0)) continue;
        if (triggerLayer >= 0 && object->Layer() != triggerLayer) continue;
        const engine::Mat4& pose = object->LocalToWorld();
        WorldBox box;
        box.Name = &object->Name();
        box.Centre = Vec3(pose * engine::Vec4(collider->Center(), 1));
        for (int i = 0; i < 3; ++i) {
            const Vec3 axis{pose[i]};
            const float length = glm::length(axis);
            box.Axes[i] = axis / length;
            box.Half[i] = collider->Size()[i] / 2 * length;
        }
        for (int i = 0; i < 3; ++i) box.Reach += glm::abs(box.Axes[i]) * box.Half[i];
        box.Ground = object->Layer() == terrain;
        boxes.push_back(box);
    }
    return boxes;
}

// The stretch [t0, t1] of the line o + t d (in the box's own axes) that lies inside a box of
// half size `half`; false when the line misses it.
bool Slab(Vec3 o, Vec3 d, Vec3 half, float& t0, float& t1) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        float u0 = (-half[i] - o[i]) / d[i], u1 = (half[i] - o[i]) / d[i];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        if (t0 > t1) return false;
    }
    return true;
}

Vec3 Local(const WorldBox& box, Vec3 v) { return glm::transpose(box.Axes) * v; }

// Whether a body 1.5 m tall, its feet 0.3 m over the lane's surface, meets the box anywhere between
// p and q: the segment at the body's middle against the box grown by half the body upwards.
bool BodyHitsBox(Vec3 p, Vec3 q, const WorldBox& box) {
    const Vec3 middle{0, 1.05f, 0};
    const Vec3 up = Local(box, {0, 1, 0});
    float t0 = 0, t1 = 1;
    return Slab(Local(box, p + middle - box.Centre), Local(box, q - p), box.Half + glm::abs(up) * 0.75f, t0, t1);
}

// The box's bottom and top on the vertical line through (x, z).
bool VerticalSpan(const WorldBox& box, Vec2 at, float& bottom, float& top) {
    float t0 = -1e6f, t1 = 1e6f;
    if (!Slab(Local(box, Vec3(at.x, 0, at.y) - box.Centre), Local(box, {0, 1, 0}), box.Half, t0, t1)) return false;
    bottom = t0, top = t1;
    return true;
}

// Boxes by the 25 m cells their outlines touch, so that a spot asks only the few about it.
class BoxGrid {
public:
    static constexpr float Cell = 25;

    explicit BoxGrid(const std::vector<const WorldBox*>& boxes) {
        if (boxes.empty()) return;
        for (const WorldBox* b : boxes) {
            lo = glm::min(lo, Vec2(b->Centre.x - b->Reach.x, b->Centre.z - b->Reach.z));
            hi = glm::max(hi, Vec2(b->Centre.x + b->Reach.x, b->Centre.z + b->Reach.z));
        }
        columns = CellOf(hi.x, lo.x) + 1;
        cells.resize(Index(CellOf(hi.y, lo.y) + 1, 0));
        for (const WorldBox* b : boxes)
            for (int x = CellOf(b->Centre.x - b->Reach.x, lo.x); x <= CellOf(b->Centre.x + b->Reach.x, lo.x); ++x)
                for (int z = CellOf(b->Centre.z - b->Reach.z, lo.y); z <= CellOf(b->Centre.z + b->Reach.z, lo.y); ++z)
                    cells[Index(z, x)].push_back(b);
    }

    const std::vector<const WorldBox*>& At(Vec2 p) const {
        static const std::vector<const WorldBox*> none;
        if (cells.empty() || p.x < lo.x || p.y < lo.y || p.x > hi.x || p.y > hi.y) return none;
        return cells[Index(CellOf(p.y, lo.y), CellOf(p.x, lo.x))];
    }

private:
    static int CellOf(float v, float from) { return static_cast<int>((v - from) / Cell); }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
    Vec2 lo{1e9f}, hi{-1e9f};
    int columns = 0;
    std::vector<std::vector<const WorldBox*>> cells;
};

// What a lane's surface has under it at one spot.
struct Footing {
    float Ground = -1e9f;  ///< The top of the highest ground that starts below the knees.
    const WorldBox* GroundBox = nullptr;
    const WorldBox* Water = nullptr;  ///< Water whose surface lies over that ground.
};

Footing FootingAt(const BoxGrid& ground, const BoxGrid& water, Vec2 p, float surface) {
    Footing f;
    float bottom = 0, top = 0;
    for (const WorldBox* b : ground.At(p))
        if (VerticalSpan(*b, p, bottom, top) && bottom < surface + 0.3f && top > f.Ground)
            f.Ground = top, f.GroundBox = b;
    for (const WorldBox* w : water.At(p))
        if (VerticalSpan(*w, p, bottom, top) && top > f.Ground + 0.05f) f.Water = w;
    return f;
}

// The street (and district) of the plan at a spot: the road whose strip, with its sidewalks,
// holds it, the nearest centre line first.
std::string PlaceOnPlan(const CityPlan& plan, Vec2 p) {
    const PlanRoad* street = nullptr;
    float best = 1e9f;
    for (const PlanRoad& road : plan.Roads) {
        const float d = glm::distance(p, glm::clamp(p, glm::min(road.From, road.To), glm::max(road.From, road.To)));
        if (d <= road.Width / 2 + SidewalkWidth + 1 && d < best) best = d, street = &road;
    }
    const PlanDistrict* district = plan.DistrictAt(p);
    if (street && district) return fmt::format("on {} in {}", street->Name, district->Name);
    if (street) return fmt::format("on {}", street->Name);
    if (district) return fmt::format("in {}", district->Name);
    return "off the plan's streets";
}

}  // namespace

float SpeedLimitOf(RoadKind kind) {
    switch (kind) {
        case RoadKind::Ring:
            return 70;
        case RoadKind::Avenue:
            return 60;
        case RoadKind::Street:
        case RoadKind::Lane:
            break;
    }
    return 50;
}

void CheckConnected(const game::city::RoadMap& map, const CityPlan& plan, const char* what) {
    if (map.Count() == 0) throw engine::Error(fmt::format("{}: the graph has no points", what));
    std::vector<char> seen(static_cast<std::size_t>(map.Count()), 0);
    std::vector<int> todo{0};
    seen[0] = 1;
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        for (const auto& link : map[i].links)
            if (!seen[static_cast<std::size_t>(link.index)])
                seen[static_cast<std::size_t>(link.index)] = 1, todo.push_back(link.index);
    }
    for (int i = 0; i < map.Count(); ++i)
        if (!seen[static_cast<std::size_t>(i)]) {
            const Vec3 at = map[i].Point;
            throw engine::Error(fmt::format("{} is not connected: point {} {} at ({:.1f}, {:.1f}) cannot be reached",
                                            what, i, PlaceOnPlan(plan, {at.x, at.z}), at.x, at.z));
        }
}

void CheckLanesClear(const game::city::RoadMap& map, const CityPlan& plan, const engine::SceneObject& city,
                     bool sidewalk, const char* what) {
    game::city::RoadLanes lanes;
    const std::vector<WorldBox> solids = BoxesUnder(city.FindChild("Solids"));
    const std::vector<WorldBox> waters = BoxesUnder(city.FindChild("Markers"), engine::Layers::NameToLayer("Water"));
    std::vector<const WorldBox*> standing, groundBoxes, waterBoxes;
    for (const WorldBox& box : solids) (box.Ground ? groundBoxes : standing).push_back(&box);
    for (const WorldBox& box : waters) waterBoxes.push_back(&box);
    const BoxGrid ground(groundBoxes), sea(waterBoxes);
    // A car lane keeps to the road's own level; a walk may step down a kerb onto a zebra.
    const float lift = sidewalk ? 0.0f : lanes.LinePointUpShift;
    const float below = sidewalk ? KerbHeight + 0.05f : 0.05f, above = 0.05f;
    auto fail = [&](int line, Vec3 a, Vec3 b, Vec2 at, const std::string& why) {
        throw engine::Error(
            fmt::format("{}: lane {} {}, from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}), {} at ({:.1f}, {:.1f})", what, line,
                        PlaceOnPlan(plan, at), a.x, a.z, b.x, b.z, why, at.x, at.y));
    };
    for (int i = 0; i < map.Count(); ++i)
        for (const auto& link : map[i].links) {
            const auto& from = map[i];
            const auto& to = map.Target(link);
            // A car spawned at either end may take any lane up to that end's own count.
            for (int line = 1; line <= std::max(from.LineCount, to.LineCount); ++line) {
                Vec3 a, b;
                if (sidewalk)
                    lanes.CalcTargetSidewalkPoint(map, from, to, line, a, b);
                else
                    lanes.CalcTargetPoint(map, from, to, line, a, b);
                a.y -= lift, b.y -= lift;  // the surface the lane lies on
                const Vec3 lo = glm::min(a, b), hi = glm::max(a, b);
                for (const WorldBox* box : standing) {
                    const Vec3 c = box->Centre, r = box->Reach;
                    if (c.x + r.x < lo.x || c.x - r.x > hi.x || c.z + r.z < lo.z || c.z - r.z > hi.z ||
                        c.y + r.y < lo.y + 0.3f || c.y - r.y > hi.y + 1.8f || !BodyHitsBox(a, b, *box))
                        continue;
                    const float t =
                        glm::clamp(glm::dot(c - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
                    const Vec3 at = a + (b - a) * t;
                    fail(line, a, b, {at.x, at.z}, fmt::format("runs through \"{}\"", *box->Name));
                }
                // The surface under the lane, a metre at a time.
                const int steps =
                    std::max(1, static_cast<int>(std::ceil(glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)))));
                for (int k = 0; k <= steps; ++k) {
                    const Vec3 at = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
                    const Vec2 p{at.x, at.z};
                    const Footing f = FootingAt(ground, sea, p, at.y);
                    if (f.Water) fail(line, a, b, p, fmt::format("runs out over \"{}\"", *f.Water->Name));
                    if (f.Ground > at.y + above)
                        fail(line, a, b, p,
                             fmt::format("runs onto \"{}\" {:.2f} m over its surface", *f.GroundBox->Name,
                                         f.Ground - at.y));
                    if (f.Ground < at.y - below)
                        fail(line, a, b, p,
                             f.GroundBox ? fmt::format("runs off its surface down onto \"{}\"", *f.GroundBox->Name)
                                         : std::string("runs off the ground"));
                }
            }
        }
}

CityRoadMaps BuildRoadGraphs(CityContext& city, const std::vector<Block>& blocks) {
    const CityPlan& plan = city.Plan;
    auto& vehicles = city.World.CreateObject("VehicleNodes");
    vehicles.SetParent(&city.Root, false);
    auto& walkers = city.World.CreateObject("PedestrianNodes");
    walkers.SetParent(&city.Root, false);
    NodeMaker cars{city, vehicles, {}, {}};
    NodeMaker people{city, walkers, {}, {}};

    // Car nodes: the ends of every road and every point where another road's centre line meets it.
    for (const PlanRoad& road : plan.Roads) {
        if (road.Kind == RoadKind::Lane) continue;
        const Vec2 u = glm::normalize(road.To - road.From);
        const float length = glm::distance(road.From, road.To);
        std::vector<float> stops{0, length};
        for (const PlanRoad& other : plan.Roads) {
            if (&other == &road || other.Kind == RoadKind::Lane || other.AlongX() == road.AlongX()) continue;
            // The other road's line, x = c or z = c, meets this one at s.
            const float s = road.AlongX() ? (other.From.x - road.From.x) * u.x : (other.From.y - road.From.y) * u.y;
            const float o0 = other.AlongX() ? std::min(other.From.x, other.To.x) : std::min(other.From.y, other.To.y);
            const float o1 = other.AlongX() ? std::max(other.From.x, other.To.x) : std::max(other.From.y, other.To.y);
            const float here = road.AlongX() ? road.From.y : road.From.x;
            if (s > 0.5f && s < length - 0.5f && here >= o0 - 0.5f && here <= o1 + 0.5f) stops.push_back(s);
        }
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end(), [](float a, float b) { return b - a < 0.5f; }),
                    stops.end());
        // The median sets the lanes apart: lane 1 lies half a lane plus this past the centre line.
        const float spacer = road.Median / 2;
        const float limit = SpeedLimitOf(road.Kind);
        Node* previous = nullptr;
        for (float s : stops) {
            Node& node = cars.Get(road.From + u * s, road.LanesEachWay(), 0);
            // Where two kinds of road meet the slower one's limit holds.
            node.SpeedLimit = std::min(node.SpeedLimit, limit);
            if (previous) Link(*previous, node, spacer);
            previous = &node;
        }
    }

    // Sidewalk nodes: round each block, halfway across its sidewalk, and over every zebra.
    std::vector<Node*> corners;
    const float in = SidewalkWidth / 2;
    for (const Block& block : blocks) {
        const PlanRect& r = block.Raised;
        const Vec2 c[4] = {
            {r.X0 + in, r.Z0 + in}, {r.X1 - in, r.Z0 + in}, {r.X1 - in, r.Z1 - in}, {r.X0 + in, r.Z1 - in}};
        Node* ring[4];
        for (int i = 0; i < 4; ++i) ring[i] = &people.Get(c[i], 1, KerbHeight), corners.push_back(ring[i]);
        // Round the block; the bake makes every link two-way, so walkers go either way round,
        // each keeping to the right of its way.
        for (int i = 0; i < 4; ++i) Link(*ring[i], *ring[(i + 1) % 4], 0);
    }
    for (Node* a : corners)
        for (Node* b : corners) {
            const Vec3 pa = a->Position(), pb = b->Position();
            const float dx = std::abs(pa.x - pb.x), dz = std::abs(pa.z - pb.z);
            const bool across = (dx < 0.5f && dz > 6 && dz < 34) || (dz < 0.5f && dx > 6 && dx < 34);
            if (across && a != b) Link(*a, *b, 0);
        }

    auto& traffic = city.World.CreateObject("RoadMaps");
    traffic.SetParent(&city.Root, false);
    auto& bake = traffic.Add<game::city::RoadMapPreprocessor>();
    bake.m_RoadMapCars = std::make_shared<game::city::RoadMap>();
    bake.m_RoadMapPedestrians = std::make_shared<game::city::RoadMap>();
    game::city::RoadMapPreprocessor::CureNodes(cars.All);
    game::city::RoadMapPreprocessor::CureNodes(people.All);
    *bake.m_RoadMapCars->m_Details = bake.PrebuildRoadPoints(cars.All);
    *bake.m_RoadMapPedestrians->m_Details = bake.PrebuildRoadPoints(people.All);
    CheckConnected(*bake.m_RoadMapCars, plan, "the car road graph");
    CheckConnected(*bake.m_RoadMapPedestrians, plan, "the sidewalk graph");
    CheckLanesClear(*bake.m_RoadMapCars, plan, city.Root, false, "the car road graph");
    CheckLanesClear(*bake.m_RoadMapPedestrians, plan, city.Root, true, "the sidewalk graph");
    return {bake.m_RoadMapCars, bake.m_RoadMapPedestrians};
}

}  // namespace content::city
