// The bake's lane check on a small hand-made street: a lane must keep to its own surface, clear of
// solids, raised ground, drops and water, and the error names the street and district of the plan.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/city/build/city_context.h"
#include "content/city/roads/road_graph.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using content::city::CityContext;
using content::city::CityPlan;
using engine::Vec3;

// Quay runs north from (0, 0) to (0, 80) through the Harbour: a two-lane end at the south, then
// one lane on to a dead end. Its road ground is two slabs with their tops at 0, split at z = 50.
struct Street {
    CityPlan Plan;
    engine::SimulatedClock Clock;
    engine::World World{Clock};
    game::city::RoadMap Map;

    Street() {
        Plan.Districts.push_back({"Harbour", "港口", content::city::DistrictStyle::Harbour, {-100, -100, 100, 100}});
        Plan.Roads.push_back({"Quay", content::city::RoadKind::Street, {0, 0}, {0, 80}, 14, 0});
    }

    // One point every 40 m along Quay at height y, each linked to the next both ways.
    void Points(float y, int southLanes) {
        for (int i = 0; i < 3; ++i) {
            game::city::RoadMapPoint p;
            p.Point = {0, y, 40.0f * static_cast<float>(i)};
            p.LineCount = i == 0 ? southLanes : 1;
            if (i > 0) p.links.push_back({i - 1, 0});
            if (i < 2) p.links.push_back({i + 1, 0});
            Map.m_Details->push_back(p);
        }
    }

    // The message of the check, or "" when it passes.
    std::string Check(bool sidewalk, float northTop, const std::function<void(CityContext&)>& add) {
        CityContext city(Plan, World);
        city.Solid("Road ground south", {0, -0.5f, 20}, {60, 1, 60}, "Terrain");
        city.Solid("Road ground north", {0, northTop - 0.5f, 70}, {60, 1, 40}, "Terrain");
        if (add) add(city);
        try {
            content::city::CheckLanesClear(Map, Plan, city.Root, sidewalk, "the car road graph");
        } catch (const engine::Error& e) {
            return e.what();
        }
        return "";
    }
};

TEST(RoadGraphCheck, ALaneMustKeepToItsSurfaceAndTheErrorNamesTheStreet) {
    struct Case {
        const char* Name;
        float NorthTop;  // the north slab's top
        std::function<void(CityContext&)> Add;
        const char* Says;  // "" when the lanes are clear
    };
    const Case cases[] = {
        {"the street as it is", 0, nullptr, ""},
        // A post beside lane 1 but on lane 2, which only the south end has: a car spawned there
        // drives into it.
        {"a post on the wider end's lane", 0,
         [](CityContext& c) { c.Solid("Post", {4.5f, 1, 20}, {0.3f, 2, 0.3f}, "SimpleStaticObject"); },
         "lane 2 on Quay in Harbour, from (4.5, 0.0) to (4.5, 40.0), runs through \"Post\" at (4.5, 20.0)"},
        {"a post a lane too far out", 0,
         [](CityContext& c) { c.Solid("Post", {7.5f, 1, 20}, {0.3f, 2, 0.3f}, "SimpleStaticObject"); }, ""},
        {"a block raised a kerb high", 0,
         [](CityContext& c) { c.Solid("Ground block", {0, 0.075f, 60}, {20, 0.15f, 6}, "Terrain"); },
         "on Quay in Harbour, from (1.5, 40.0) to (1.5, 80.0), runs onto \"Ground block\" 0.15 m over its surface"},
        {"a ramp tilted up across the lane", 0,
         [](CityContext& c) {
             c.Solid("Scrap ramp", {1.5f, -0.25f, 30}, {4, 0.4f, 10}, "Terrain").SetRotation(engine::Euler({-8, 0, 0}));
         },
         "runs onto \"Scrap ramp\""},
        {"a high bridge overhead", 0,
         [](CityContext& c) { c.Solid("Bridge deck", {0, 6, 60}, {20, 0.5f, 6}, "Terrain"); }, ""},
        {"the north slab sunk into a hole", -3, nullptr,
         "lane 1 on Quay in Harbour, from (1.5, 40.0) to (1.5, 80.0), runs off its surface down onto \"Road ground "
         "north\" at (1.5, 51.0)"},
        {"the north slab under water", -3,
         [](CityContext& c) { c.Trigger(c.Markers, "Lake water", {0, -1.75f, 70}, {60, 2.5f, 40}, "Water"); },
         "runs out over \"Lake water\" at (1.5, 51.0)"},
        {"deep water under a road that stands over it", 0,
         [](CityContext& c) { c.Trigger(c.Markers, "Sea water", {0, -4, 70}, {60, 5, 40}, "Water"); }, ""},
    };
    for (const Case& c : cases) {
        Street street;
        street.Points(0, 2);
        const std::string what = street.Check(false, c.NorthTop, c.Add);
        if (std::string(c.Says).empty())
            EXPECT_EQ(what, "") << c.Name;
        else
            EXPECT_NE(what.find(c.Says), std::string::npos) << c.Name << ": " << what;
    }
}

TEST(RoadGraphCheck, ASidewalkMayStepDownAKerbButNotOffAnEdge) {
    const struct {
        float NorthTop;
        bool Clear;
    } cases[] = {{0, true}, {content::city::KerbHeight, true}, {-1, false}};
    for (const auto& c : cases) {
        Street street;
        street.Points(content::city::KerbHeight, 1);
        const std::string what = street.Check(true, c.NorthTop, nullptr);
        EXPECT_EQ(what.empty(), c.Clear) << c.NorthTop << ": " << what;
    }
}

}  // namespace
