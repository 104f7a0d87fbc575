// The road graphs: lane lines, route steps, closest points and the bake of authoring nodes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/city/node.h"
#include "game/city/road_lanes.h"
#include "game/city/road_map_preprocessor.h"
#include "game/city/traffic_aids.h"

namespace {

using engine::Vec3;
using game::city::RoadLanes;
using game::city::RoadMap;
using game::city::RoadMapPoint;

// Builds small road graphs, by hand or from Node objects, and compares lane lines, route steps,
// closest points and baked points with values worked out beforehand. The lane tests fill a RoadMap
// with Point and read it through RoadLanes; the bake tests lay out Nodes in a world with Make and
// Link and let RoadMapPreprocessor turn them into points. Links in a map name their target by
// index, so a point may link to one that is added later. Routes hold addresses of points, so a map
// is filled completely before they are taken.
RoadMapPoint Point(Vec3 at, std::vector<int> links, int lanes = 1) {
    RoadMapPoint p;
    p.Point = at;
    p.LineCount = lanes;
    for (int i : links) p.links.push_back({i, 0});
    return p;
}

// Compares each axis by itself, so a failure names the axis; the small tolerance allows for the
// roots in the bend calculations.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A straight road along +z: 0 - 1 - 2 - 3, points 20 m apart, two lanes.
RoadMap Straight() {
    // The order of the links matters to the tests: on the inner points links[0] leads back and
    // links[1] leads on. The two ends have a single link and are dead ends.
    RoadMap map;
    map.Add(Point({0, 0, -20}, {1}, 2));
    map.Add(Point({0, 0, 0}, {0, 2}, 2));
    map.Add(Point({0, 0, 20}, {1, 3}, 2));
    map.Add(Point({0, 0, 40}, {2}, 2));
    return map;
}

TEST(CityRoadLanes, StraightLanesLieRightOfTravel) {
    RoadMap map = Straight();
    RoadLanes lanes;
    Vec3 a, b;
    // Travelling along +z, right is +x. Lanes are 3 wide, so the middle of lane 1 lies at 1.5 and
    // that of lane 2 at 1.5 + 3 = 4.5, both raised by 0.5.
    lanes.CalcTargetPoint(map, map[1], map[2], 1, a, b);
    ExpectNear(a, {1.5f, 0.5f, 0});
    ExpectNear(b, {1.5f, 0.5f, 20});
    lanes.CalcTargetPoint(map, map[1], map[2], 2, a, b);
    ExpectNear(a, {4.5f, 0.5f, 0});
    ExpectNear(b, {4.5f, 0.5f, 20});
    // Coming back the other way the lane is on the other side.
    lanes.CalcTargetPoint(map, map[2], map[1], 1, a, b);
    ExpectNear(a, {-1.5f, 0.5f, 20});
    // The walkers' line keeps much closer to the link, at 0.15, and is not raised.
    lanes.CalcTargetSidewalkPoint(map, map[1], map[2], 1, a, b);
    ExpectNear(a, {0.15f, 0, 0});
    ExpectNear(b, {0.15f, 0, 20});
}

TEST(CityRoadLanes, MedianWidensAndCrossingPullsBack) {
    RoadMap map = Straight();
    map[2].links.push_back({3, 0});  // a third link makes point 2 a crossing
    map[2].links[0].SpacerLineWidth = 1;
    map[1].links[1].SpacerLineWidth = 3;
    // Each direction stores a median width of its own and the two are averaged: (3 + 1) / 2 = 2.
    // Points 0 and 2 share no link, which gives 0.
    EXPECT_FLOAT_EQ(RoadLanes::CalculateSpacerLineWidth(map, map[1], map[2]), 2);
    EXPECT_FLOAT_EQ(RoadLanes::CalculateSpacerLineWidth(map, map[0], map[2]), 0);
    // The widths go back to zero so that the lanes checked next are shifted by the crossing alone.
    map[1].links[1].SpacerLineWidth = 0;
    map[2].links[0].SpacerLineWidth = 0;
    RoadLanes lanes;
    lanes.OffsetFromCrossRoadPoint = 1;
    Vec3 a, b;
    lanes.CalcTargetPoint(map, map[1], map[2], 1, a, b);
    ExpectNear(b, {1.5f, 0.5f, 12});  // 2 lanes x (3 + 1) short of the crossing
    // Point 1 has only two links and is no crossing, so this end is not pulled back.
    ExpectNear(a, {1.5f, 0.5f, 0});
}

TEST(CityRoadLanes, BendFollowsBisectorAndGrows) {
    RoadMap map;
    map.Add(Point({0, 0, 0}, {1}));
    map.Add(Point({0, 0, 20}, {0, 2}));
    map.Add(Point({20, 0, 20}, {1}));
    float corner = 0;
    // At a right angle the side runs along the bisector, and the offset has to grow by 1 / cos 45°
    // = 1.414 for the lane to keep its distance from both arms. 1.5 x 1.414 along (0.707, 0,
    // -0.707) is (1.5, 0, -1.5), hence the corner at (1.5, 0.5, 18.5).
    Vec3 side = RoadLanes::LineNormal(map, map[1], map[0], corner);
    EXPECT_NEAR(corner, std::sqrt(2.0f), 1e-4f);
    ExpectNear(side, Vec3(std::sqrt(0.5f), 0, -std::sqrt(0.5f)));
    RoadLanes lanes;
    Vec3 a, b;
    // Into the bend: the end is 1.5 x 1.414 along the bisector's right.
    lanes.CalcTargetPoint(map, map[0], map[1], 1, a, b);
    ExpectNear(a, {1.5f, 0.5f, 0});
    ExpectNear(b, {1.5f, 0.5f, 18.5f});
    // Out of it: the start point's side is the same bisector's right, seen from the new way.
    lanes.CalcTargetPoint(map, map[1], map[2], 1, a, b);
    // The start of this link is exactly the end of the one before, so a car passes the corner
    // without a jump.
    ExpectNear(a, {1.5f, 0.5f, 18.5f});
    ExpectNear(b, {20, 0.5f, 18.5f});
}

TEST(CityRoadLanes, NextRouteNeverTurnsBackButAtADeadEnd) {
    RoadMap map = Straight();
    engine::RandomSource random(3);
    bool drewAnew = false;
    for (int run = 0; run < 20; ++run) {
        const RoadMapPoint* from = &map[0];
        const RoadMapPoint* to = &map[1];
        int line = 2;
        // GetNextRoute moves from and to one link on in place. Point 1 leads to 0 and 2, and since
        // 0 is where the route came from, only 2 remains.
        RoadLanes::GetNextRoute(map, from, to, line, random);
        EXPECT_EQ(from, &map[1]);
        EXPECT_EQ(to, &map[2]);
        EXPECT_EQ(line, 2);
        from = &map[2];
        to = &map[3];
        line = 2;
        RoadLanes::GetNextRoute(map, from, to, line, random);
        EXPECT_EQ(to, &map[2]);  // the dead end sends the route back
        EXPECT_GE(line, 1);
        EXPECT_LE(line, 2);
        // Both ends have two lanes, so only a fresh draw leaves lane 2.
        drewAnew |= line == 1;
    }
    // With two lanes to draw from, twenty fresh draws that all give lane 2 are a chance of one in
    // about a million, so seeing lane 1 once tells a draw from a lane that was merely kept.
    EXPECT_TRUE(drewAnew);
}

TEST(CityRoadLanes, LaneCarriesOverOrIsDrawnAnew) {
    RoadMap map;
    map.Add(Point({0, 0, 0}, {1}, 2));
    map.Add(Point({0, 0, 20}, {0, 2}, 2));
    map.Add(Point({0, 0, 40}, {1, 3}, 1));
    map.Add(Point({0, 0, 60}, {2, 4}, 3));
    map.Add(Point({0, 0, 80}, {3}, 3));
    engine::RandomSource random(9);
    const RoadMapPoint* from = &map[0];
    const RoadMapPoint* to = &map[1];
    int line = 2;
    RoadLanes::GetNextRoute(map, from, to, line, random);
    // Point 2 has a single lane, so the car in lane 2 has to move into lane 1.
    EXPECT_EQ(line, 1);  // min(2, 1)
    bool sawHigh = false;
    for (int run = 0; run < 40; ++run) {
        from = &map[1];
        to = &map[2];
        line = 1;
        // From the one lane of point 2 the road widens to three at point 3, and the lane is drawn
        // from 1 to 3. A lane that was simply kept would stay at 1 and satisfy both bounds, which
        // is why sawHigh is needed.
        RoadLanes::GetNextRoute(map, from, to, line, random);
        ASSERT_EQ(to, &map[3]);
        EXPECT_GE(line, 1);
        EXPECT_LE(line, 3);
        sawHigh |= line > 1;
    }
    EXPECT_TRUE(sawHigh);
}

TEST(CityRoadLanes, ClosestPointKeepsTheFirstOfEquals) {
    RoadMap map = Straight();
    // z = 10 lies 10 m from both point 1 and point 2, and the lower index wins the tie.
    EXPECT_EQ(RoadLanes::FindClosestRoadPointFullSearch(&map, {0, 0, 10}), &map[1]);
    EXPECT_EQ(RoadLanes::FindClosestRoadPointFullSearch(&map, {5, 0, 33}), &map[3]);
    EXPECT_EQ(RoadLanes::FindClosestRoadPointFullSearch(nullptr, {0, 0, 0}), nullptr);
    // Only the listed indices are searched: point 1 stands right at the origin but is not in the
    // list, so point 2 wins, and its place behind 3 in the list does not matter.
    const int sector[] = {3, 2};
    EXPECT_EQ(RoadLanes::FindClosestPedestrianPoint(map, sector, {0, 0, 0}), &map[2]);
    EXPECT_EQ(RoadLanes::FindClosestPedestrianPoint(map, {}, {0, 0, 0}), nullptr);
    // A point without links leads nowhere, and that is an error rather than a null result.
    EXPECT_THROW(RoadLanes::BestDestinationPoint(map, Point({0, 0, 0}, {})), engine::Error);
}

class CityRoadBake : public ::testing::Test {
protected:
    // The world is built from the clock, so the clock has to be declared first: members are built
    // in this order and torn down in reverse.
    engine::SimulatedClock clock;
    engine::World world{clock};
    game::city::RoadMapPreprocessor* bake = nullptr;

    void SetUp() override { bake = &world.CreateObject("Traffic").Add<game::city::RoadMapPreprocessor>(); }

    game::city::Node& Make(const char* name, Vec3 at, int lanes = 1) {
        auto& object = world.CreateObject(name);
        object.SetPosition(at);
        auto& node = object.Add<game::city::Node>();
        node.LineCount = lanes;
        return node;
    }
    // Makes a one-way link. A test wanting a two-way road calls it twice or leaves the way back to
    // CureNodes.
    static void Link(game::city::Node& a, game::city::Node& b, float spacer = 0) {
        a.NodeLinks.push_back({engine::Ref<game::city::Node>(&b), spacer});
    }
};

TEST_F(CityRoadBake, CureMakesLinksTwoWayAndDropsBadOnes) {
    auto& a = Make("A", {0, 0, 0});
    auto& b = Make("B", {0, 0, 10});
    Link(a, b, 2);
    Link(a, a);
    a.NodeLinks.push_back({nullptr, 0});
    game::city::Node* nodes[] = {&a, &b};
    // B had no link of its own and gets one back to A with the same median width of 2, while A's
    // link to itself and its empty link are dropped.
    game::city::RoadMapPreprocessor::CureNodes(nodes);
    ASSERT_EQ(a.NodeLinks.size(), 1u);
    ASSERT_EQ(b.NodeLinks.size(), 1u);
    EXPECT_EQ(b.NodeLinks[0].Link.Get(), &a);
    EXPECT_FLOAT_EQ(b.GetSpaceLineWidthToNode(&a), 2);
    EXPECT_FLOAT_EQ(b.GetSpaceLineWidthToNode(&b), 0);
    // FindLink returns the address of the entry inside the list, not a copy.
    EXPECT_EQ(game::city::NodeHelper::FindLink(a.NodeLinks, &b), &a.NodeLinks[0]);
}

TEST_F(CityRoadBake, LongLinksSplitEvenly) {
    struct Case {
        float Length;
        int Extra;
        float Step;
    };
    // A link of 50 stays whole, but 100 becomes three pieces of 33.3 rather than two of 50, and
    // 120 becomes three of 40.
    for (Case c : {Case{120, 2, 40}, Case{100, 2, 100.0f / 3}, Case{50, 0, 50}}) {
        auto& a = Make("A", {0, 0, 0}, 2);
        auto& b = Make("B", {0, 0, c.Length});
        Link(a, b, 1);
        Link(b, a, 3);
        // Nodes of earlier cases are still in the world; only those passed in this array are
        // baked.
        game::city::Node* nodes[] = {&a, &b};
        std::vector<RoadMapPoint> points = bake->PrebuildRoadPoints(nodes);
        ASSERT_EQ(points.size(), 2 + static_cast<std::size_t>(c.Extra)) << c.Length;
        // The nodes keep the first indices and the points between them are appended from 2 on. For
        // 120 the road reads 0 - 2 - 3 - 1, so A's link now leads to 2 instead of 1.
        EXPECT_EQ(points[0].links[0].index, c.Extra ? 2 : 1);
        for (int k = 0; k < c.Extra; ++k) {
            const RoadMapPoint& split = points[2 + static_cast<std::size_t>(k)];
            EXPECT_NEAR(split.Point.z, c.Step * static_cast<float>(k + 1), 1e-3f);
            EXPECT_EQ(split.LineCount, 2);
            // A split point gets the average of both directions' widths, (1 + 3) / 2 = 2.
            EXPECT_FLOAT_EQ(split.links[0].SpacerLineWidth, 2);
            // On a split point links[0] leads back toward A and links[1] on toward B: point 2
            // links to 0 and 3, point 3 to 2 and 1.
            EXPECT_EQ(split.links[0].index, k == 0 ? 0 : 2 + k - 1);
            EXPECT_EQ(split.links[1].index, k + 1 < c.Extra ? 2 + k + 1 : 1);
        }
        EXPECT_EQ(points[1].links[0].index, c.Extra ? 1 + c.Extra : 0);
        // A node on which no speed limit was set bakes to the largest float, so no car is held
        // back by it.
        EXPECT_EQ(points[1].SpeedLimit, std::numeric_limits<float>::max());
    }
}

TEST_F(CityRoadBake, DepthFirstOrderAndAMissingPointFails) {
    // A's first link leads on through C to D before its second reaches B: in array order B would
    // come second, depth first it comes last.
    auto& a = Make("A", {0, 0, 0});
    auto& b = Make("B", {10, 0, 0});
    auto& c = Make("C", {0, 0, 10});
    auto& d = Make("D", {0, 0, 20});
    Link(a, c);
    Link(a, b);
    Link(b, a);
    Link(c, a);
    Link(c, d);
    Link(d, c);
    game::city::Node* nodes[] = {&a, &b, &c, &d};
    std::vector<RoadMapPoint> points = bake->PrebuildRoadPoints(nodes);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].Point, a.Position());
    EXPECT_EQ(points[1].Point, c.Position());
    EXPECT_EQ(points[2].Point, d.Position());
    EXPECT_EQ(points[3].Point, b.Position());
    // A link carries the target's place in the baked order, not in the array: C is 1, and B,
    // second in the array, is 3.
    EXPECT_EQ(points[0].links[0].index, 1);
    EXPECT_EQ(points[0].links[1].index, 3);
    EXPECT_TRUE(bake->PrebuildRoadPoints({}).empty());
    auto& lonely = Make("Lonely", {5, 0, 5});
    Link(a, lonely);  // lonely has no links of its own, and no cure ran
    try {
        // The array still holds only the four nodes, so Lonely is met just as the target of A's
        // link. With no index to write there the bake fails, and it names the node so that it can
        // be found in the scene.
        bake->PrebuildRoadPoints(nodes);
        FAIL() << "the bake went through";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Lonely"), std::string::npos);
    }
}

TEST_F(CityRoadBake, ProblemFixerCopiesOldLinks) {
    auto& a = Make("A", {0, 0, 0});
    auto& b = Make("B", {0, 0, 10});
    a.Links.push_back(&b);
    Link(a, b, 4);
    game::city::Node* nodes[] = {&a};
    RoadLanes::ProblemFixer(nodes);
    // The entry copied from Links goes behind the present ones with no median, and the copy does
    // not look for duplicates, so B is now linked twice.
    ASSERT_EQ(a.NodeLinks.size(), 2u);
    EXPECT_FLOAT_EQ(a.NodeLinks[1].SpacerLineWidth, 0);
    EXPECT_EQ(a.GetLinkedNodesList(), (std::vector<game::city::Node*>{&b, &b}));
}

}  // namespace

namespace {

TEST_F(CityRoadBake, LinkingAidsAddUndoAndDelete) {
    auto& vehicles = world.CreateObject("VehicleNodes");
    auto& a = Make("A", {0, 0, 0});
    auto& b = Make("B", {0, 0, 10});
    auto& c = Make("C", {0, 0, 20});
    for (auto* n : {&a, &b, &c}) n->Owner().SetParent(&vehicles);
    auto& linker = world.CreateObject("Aids").Add<game::city::TrafficNodeClick>();
    linker.Source = &a;
    linker.Target = &b;
    linker.CreateLink();
    ASSERT_EQ(a.NodeLinks.size(), 1u);
    EXPECT_EQ(a.NodeLinks[0].Link.Get(), &b);
    // Creating a link clears Source, so it has to be set again before each further step; Target
    // stays on B and serves the deletion below.
    EXPECT_TRUE(linker.Source.IsNone());
    linker.Source = &a;
    linker.DeleteLink();
    EXPECT_TRUE(a.NodeLinks.empty());
    linker.DeleteLink();  // none left: only a log line

    EXPECT_EQ(game::city::TrafficPointClick::Instance(), nullptr);
    auto& placer = world.CreateObject("Placer").Add<game::city::TrafficPointClick>();
    EXPECT_EQ(game::city::TrafficPointClick::Instance(), &placer);
    placer.tmpArray = {&a, &b, &c};
    // This handle tells when its object is gone, while the plain reference c must not be used once
    // the frame below has run.
    const engine::Ref<game::city::Node> last(&c);
    placer.CtrlZ();
    // The removal takes effect with the frame, so the world has to run one before the node can be
    // looked for in vain.
    world.RunFrame(0.02f);
    EXPECT_TRUE(last.IsNone());  // the last placed node is gone
    EXPECT_EQ(world.Find("VehicleNodes/C"), nullptr);
    EXPECT_EQ(placer.tmpArray.size(), 2u);
    // After the undo the node placed before the removed one is current again, and it is the one
    // whose links ClearLastLinks empties.
    EXPECT_EQ(placer.CarsNode.Get(), &b);
    b.NodeLinks.push_back({&a, 0});
    placer.ClearLastLinks();
    EXPECT_TRUE(b.NodeLinks.empty());
}

}  // namespace
