#include "content/city/roads/road_graph.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/error.h"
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

// Crossing of the segment p-q with a box turned by yaw, in the xz plane.
bool SegmentHitsBox(Vec2 p, Vec2 q, const SolidBox& box) {
    const float yaw = glm::radians(box.Yaw), c = std::cos(yaw), s = std::sin(yaw);
    auto local = [&](Vec2 v) {
        const Vec2 d = v - Vec2(box.Centre.x, box.Centre.z);
        return Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    };
    const Vec2 a = local(p), b = local(q), half{box.Size.x / 2, box.Size.z / 2};
    float t0 = 0, t1 = 1;
    const Vec2 d = b - a;
    for (int i = 0; i < 2; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        float u0 = (-half[i] - a[i]) / d[i], u1 = (half[i] - a[i]) / d[i];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0);
        t1 = std::min(t1, u1);
        if (t0 > t1) return false;
    }
    return true;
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

void CheckConnected(const game::city::RoadMap& map, const char* what) {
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
        if (!seen[static_cast<std::size_t>(i)])
            throw engine::Error(fmt::format("{} is not connected: point {} at ({:.1f}, {:.1f}) cannot be reached", what,
                                            i, map[i].Point.x, map[i].Point.z));
}

void CheckLanesClear(const game::city::RoadMap& map, const std::vector<SolidBox>& boxes, bool sidewalk,
                     const char* what) {
    game::city::RoadLanes lanes;
    const int terrain = engine::Layers::NameToLayer("Terrain");
    // Only what stands in the way of a body on the lane: boxes reaching from its feet to its head.
    std::vector<const SolidBox*> standing;
    for (const SolidBox& box : boxes)
        if (box.Layer != terrain && box.Centre.y - box.Size.y / 2 < 1.8f && box.Centre.y + box.Size.y / 2 > 0.3f)
            standing.push_back(&box);
    for (int i = 0; i < map.Count(); ++i)
        for (const auto& link : map[i].links) {
            const auto& from = map[i];
            const auto& to = map.Target(link);
            for (int line = 1; line <= std::min(from.LineCount, to.LineCount); ++line) {
                Vec3 a, b;
                if (sidewalk)
                    lanes.CalcTargetSidewalkPoint(map, from, to, line, a, b);
                else
                    lanes.CalcTargetPoint(map, from, to, line, a, b);
                const Vec2 p{a.x, a.z}, q{b.x, b.z};
                const Vec2 lo = glm::min(p, q), hi = glm::max(p, q);
                for (const SolidBox* box : standing) {
                    const float reach = std::max(box->Size.x, box->Size.z);
                    if (box->Centre.x + reach < lo.x || box->Centre.x - reach > hi.x || box->Centre.z + reach < lo.y ||
                        box->Centre.z - reach > hi.y)
                        continue;
                    if (SegmentHitsBox(p, q, *box))
                        throw engine::Error(
                            fmt::format("{}: lane {} from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) runs through \"{}\" at "
                                        "({:.1f}, {:.1f})",
                                        what, line, p.x, p.y, q.x, q.y, box->Name, box->Centre.x, box->Centre.z));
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
        // Walk the ring anticlockwise so that lane 1 keeps to the kerb side.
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
    CheckConnected(*bake.m_RoadMapCars, "the car road graph");
    CheckConnected(*bake.m_RoadMapPedestrians, "the sidewalk graph");
    CheckLanesClear(*bake.m_RoadMapCars, city.Boxes, false, "the car road graph");
    CheckLanesClear(*bake.m_RoadMapPedestrians, city.Boxes, true, "the sidewalk graph");
    return {bake.m_RoadMapCars, bake.m_RoadMapPedestrians};
}

}  // namespace content::city
