// The designed plan and the city built from it: the real plan parses and names every place the
// story needs; malformed plans and bad road graphs fail naming the line or the place.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/city/build_city.h"
#include "content/city/plan/city_plan.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using content::city::CityPlan;
using content::city::ParseCityPlan;

// A small island: the ring road, one Old Town district cut by one street.
const std::string SmallPlan = R"(
island half=150 seed=7
ring half=110 width=16
district name=OldTown x0=-110 z0=-110 x1=110 z1=110 style=oldtown label=老城
street name=Main x0=0 z0=-110 x1=0 z1=110 width=14
landmark name=Gate kind=gate x=0 z=60
place name=HeroFlat x=-9.5 z=12
place name=HeroFlatDoor x=-8.6 z=0 yaw=90
)";

std::string ErrorOf(const std::string& text) {
    try {
        ParseCityPlan(text, "plan");
    } catch (const engine::Error& e) {
        return e.what();
    }
    return "";
}

TEST(CityPlan, TheDesignedPlanHoldsEveryDistrictAndPlace) {
    const CityPlan plan = content::city::LoadCityPlan();
    EXPECT_EQ(plan.Districts.size(), 8u);
    for (const char* name :
         {"HeroFlat", "HeroFlatDoor", "Garage", "Hospital", "PoliceStation", "PortRespawn", "ShipBerth",
          "ShipPirateStop", "LockedWarehouse", "MafiaHideout", "YakuzaHideout", "GangHideout", "RednecksHideout",
          "MilitaryBase", "BossYard", "MetroOldTown", "MetroDowntown", "SeaLevel", "ShipMooring"})
        EXPECT_NO_THROW(plan.Place(name)) << name;
    EXPECT_EQ(plan.Roads.front().Kind, content::city::RoadKind::Ring);
    EXPECT_EQ(plan.DistrictAt({-250, 40})->Name, "OldTown");
    EXPECT_THROW(plan.Place("Nowhere"), engine::Error);
}

TEST(CityPlan, MalformedLinesNameTheLine) {
    struct Case {
        const char* Text;
        const char* Says;
    };
    const Case cases[] = {
        {"island half=100\nring half=90 width=16\ntower x=1", "line 3: unknown record \"tower\""},
        {"island half=100\nring half=90 width=16\nstreet name=A x0=0 z0=0 x0=1 z1=5 width=12", "line 3: repeats x0="},
        {"island half=100\nring half=90 width=16\nstreet name=A x0=0 z0=0 z1=5 width=12", "line 3: street lacks x1="},
        {"island half=100\nring half=90 width=16\nplace name=P x=ten z=0", "line 3: x=ten is not a number"},
        {"island half=100\nring half=90 width=16\ndistrict name=D x0=0 z0=0 x1=9 z1=9 style=moon label=x",
         "line 3: unknown district style \"moon\""},
        {"island half=100\nring half=90 width=16\nstreet name=A x0=0 z0=0 x1=5 z1=5 width=12", "must run along x or z"},
        {"island half=100\nring half=90 width=16\nstreet name=A x0=0 z0=0 x1=0 z1=0 width=12", "has no length"},
        {"island half=100\nring half=90 width=16\nplace name=P x=0 z=0\nplace name=P x=1 z=0",
         "line 4: a second thing named \"P\""},
        {"island half=100\nring half=90 width=16\nplace name=P x=900 z=0", "lies out of the world"},
        {"island half=100\nring half=90 width=16\nplace name=P x", "\"x\" is not key=value"},
        {"ring half=90 width=16", "needs an island and a ring record"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorOf(c.Text).find(c.Says), std::string::npos) << c.Text << " -> " << ErrorOf(c.Text);
    EXPECT_EQ(ErrorOf(SmallPlan), "");
}

class CityBuildTest : public ::testing::Test {
protected:
    engine::SimulatedClock clock;
    engine::World world{clock};
};

TEST_F(CityBuildTest, BuildsPlacesSolidsAndConnectedGraphs) {
    const content::city::CityBuild built = content::city::BuildCity(world, ParseCityPlan(SmallPlan));
    EXPECT_GT(built.Counts.Chunks, 0);
    EXPECT_GT(built.Counts.FineTriangles, built.Counts.CoarseTriangles);
    ASSERT_NE(world.Find("City/Places/HeroFlatDoor"), nullptr);
    EXPECT_NE(world.Find("City/VehicleNodes"), nullptr);
    EXPECT_NE(world.Find("City/PedestrianNodes"), nullptr);
    // Every car point can reach every other; the long ring sides were split to 50 m or less.
    ASSERT_GT(built.Roads.Cars->Count(), 4);
    for (int i = 0; i < built.Roads.Cars->Count(); ++i)
        for (const auto& link : (*built.Roads.Cars)[i].links)
            EXPECT_LE(glm::distance((*built.Roads.Cars)[i].Point, built.Roads.Cars->Target(link).Point), 50.01f);
    EXPECT_GT(built.Roads.Pedestrians->Count(), 8);
    // Limits in km/h at the plan's nodes: 50 on the street (where it meets the ring the slower
    // limit holds), 70 on the ring; the points that split long links have none.
    auto limitAt = [&](float x, float z) {
        for (int i = 0; i < built.Roads.Cars->Count(); ++i)
            if (glm::distance((*built.Roads.Cars)[i].Point, engine::Vec3(x, 0, z)) < 0.1f)
                return (*built.Roads.Cars)[i].SpeedLimit;
        return -1.0f;
    };
    EXPECT_EQ(limitAt(0, -110), 50);
    EXPECT_EQ(limitAt(110, 110), 70);
    EXPECT_EQ(limitAt(110, 22), std::numeric_limits<float>::max());
    // Houses are climbable scenery, their ground is terrain.
    int houses = 0, ground = 0;
    for (engine::SceneObject* child : world.Find("City/Solids")->Children()) {
        if (child->Name() == "Shop house")
            houses += child->Layer() == engine::Layers::NameToLayer("ComplexStaticObject");
        if (child->Name().rfind("Ground ", 0) == 0) ground += child->Layer() == engine::Layers::NameToLayer("Terrain");
    }
    EXPECT_GT(houses, 10);
    EXPECT_EQ(ground, 2);
}

TEST_F(CityBuildTest, ALandmarkInTheLanesOrOnTheSidewalkFailsNamingIt) {
    struct Case {
        const char* Line;
        const char* Says;
    };
    const Case cases[] = {
        {"landmark name=InTheWay kind=clocktower x=2 z=-40\n", "the car road graph: lane 1 on Main in OldTown"},
        {"landmark name=OnTheWalk kind=lighthouse x=-10 z=-40\n", "the sidewalk graph: lane 1 on Main in OldTown"},
    };
    for (const Case& c : cases) {
        engine::SimulatedClock otherClock;
        engine::World other{otherClock};
        try {
            content::city::BuildCity(other, ParseCityPlan(SmallPlan + c.Line));
            ADD_FAILURE() << c.Line << " was built";
        } catch (const engine::Error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.Says), std::string::npos) << what;
            EXPECT_NE(what.find("runs through"), std::string::npos) << what;
        }
    }
}

TEST_F(CityBuildTest, AnIslandOfRoadOrOfSidewalkFailsAsNotConnectedNamingTheStreet) {
    struct Case {
        std::string Plan;
        const char* Says;
        const char* Where;
    };
    std::string wide = SmallPlan;
    // Too wide for a zebra: the two blocks' sidewalks meet nowhere.
    wide.replace(wide.find("x1=0 z1=110 width=14"), 20, "x1=0 z1=110 width=40");
    const Case cases[] = {
        // A street off by itself, touching neither the ring nor the main street.
        {SmallPlan + "street name=Alone x0=40 z0=-60 x1=80 z1=-60 width=12\n",
         "the car road graph is not connected: point", "on Alone in OldTown at ("},
        {wide, "the sidewalk graph is not connected: point", " in OldTown at ("},
    };
    for (const Case& c : cases) {
        engine::SimulatedClock otherClock;
        engine::World other{otherClock};
        try {
            content::city::BuildCity(other, ParseCityPlan(c.Plan));
            ADD_FAILURE() << c.Says << ": the city was built";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.Where), std::string::npos) << e.what();
        }
    }
}

}  // namespace

#include "engine/physics/physics_world.h"

namespace {

TEST_F(CityBuildTest, RoofsStandAndDeepWaterHasAFloorAndTheLakeIsOpen) {
    engine::PhysicsWorld physics{world};
    const std::string plan = R"(
island half=150 seed=3
ring half=110 width=16
district name=OldTown x0=-110 z0=-110 x1=0 z1=110 style=oldtown label=老城
district name=Park x0=0 z0=-110 x1=110 z1=110 style=park label=公园
street name=Middle x0=0 z0=-110 x1=0 z1=110 width=14
landmark name=Pagoda kind=pagoda x=55 z=0
place name=HeroFlat x=-3 z=-30
place name=MetroCourt x=-60 z=-40
)";
    content::city::BuildCity(world, ParseCityPlan(plan));
    physics.SyncTransforms();
    using engine::Layers;
    engine::RaycastHit hit;
    // Into the lake, beside the pagoda's island: the floor is 2.7 m under the surface.
    ASSERT_TRUE(physics.Raycast({75, 20, 0}, {0, -1, 0}, hit, 40, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_NEAR(hit.Point.y, -3.2f, 0.05f) << hit.Object->Name();
    ASSERT_TRUE(physics.Raycast({75, 20, 0}, {0, -1, 0}, hit, 40, Layers::Mask({"Water"}), engine::QueryTriggers::Hit));
    EXPECT_NEAR(hit.Point.y, -0.5f, 0.05f);
    // The open sea past the sea wall: water at its level, the floor 5.8 m below.
    ASSERT_TRUE(physics.Raycast({0, 20, -200}, {0, -1, 0}, hit, 40, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_NEAR(hit.Point.y, -7.0f, 0.05f);
    ASSERT_TRUE(
        physics.Raycast({0, 20, -200}, {0, -1, 0}, hit, 40, Layers::Mask({"Water"}), engine::QueryTriggers::Hit));
    EXPECT_NEAR(hit.Point.y, -1.2f, 0.05f);
    // A shop house's flat roof is solid and climbable scenery.
    ASSERT_TRUE(physics.Raycast({-92, 40, -60}, {0, -1, 0}, hit, 60, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object->Layer(), Layers::NameToLayer("ComplexStaticObject")) << hit.Object->Name();
    EXPECT_GT(hit.Point.y, 7.0f);
    // The metro's stairs go down through the ground to a landing well under the street, where the
    // station's trigger is.
    ASSERT_TRUE(
        physics.Raycast({-60, 20, -45.7f}, {0, -1, 0}, hit, 40, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_LT(hit.Point.y, -3.0f) << hit.Object->Name();
    ASSERT_TRUE(
        physics.Raycast({-60, 20, -37.3f}, {0, -1, 0}, hit, 40, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_NEAR(hit.Point.y, -0.15f, 0.01f) << "the first step";
    engine::SceneObject* trigger = world.Find("City/Places/MetroCourt/MetroCourt trigger");
    ASSERT_NE(trigger, nullptr);
    EXPECT_LT(trigger->Position().y + 0.6f, world.Find("City/Places/MetroCourt")->Position().y - 2);
    // The road is terrain at street level.
    ASSERT_TRUE(physics.Raycast({-3, 20, -60}, {0, -1, 0}, hit, 40, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_NEAR(hit.Point.y, 0, 0.01f);
    EXPECT_EQ(hit.Object->Layer(), Layers::NameToLayer("Terrain"));
}

}  // namespace

#include "content/city/roads/city_navigation.h"
#include "engine/navigation/nav_mesh.h"

namespace {

TEST_F(CityBuildTest, NavigationCoversStreetsNotHousesAndChecksPlaces) {
    content::city::BuildCity(world, ParseCityPlan(SmallPlan));
    engine::NavMesh& mesh = world.Find("City")->Get<content::city::CityNavigation>()->Mesh;
    ASSERT_TRUE(mesh.IsReady());
    engine::NavHit hit;
    EXPECT_TRUE(mesh.SamplePosition({-3, 0, -60}, 1, engine::NavArea::All, hit));      // the street
    EXPECT_TRUE(mesh.SamplePosition({-9, 0.15f, -60}, 1, engine::NavArea::All, hit));  // its sidewalk
    // The middle of a shop house, 6 m from its front.
    EXPECT_FALSE(mesh.SamplePosition({-17, 0.15f, -60}, 1, engine::NavArea::All, hit));
    engine::NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({-3, 0, -90}, {-3, 0, 90}, engine::NavArea::All, path));
    EXPECT_EQ(path.Status, engine::NavPathStatus::Complete);

    // A place inside a house is off the mesh, and the bake says which.
    engine::SimulatedClock otherClock;
    engine::World other{otherClock};
    try {
        content::city::BuildCity(other, ParseCityPlan(SmallPlan + "place name=InTheWall x=-17 z=-60\n"));
        FAIL() << "the city was built";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("InTheWall"), std::string::npos) << e.what();
    }
}

}  // namespace

namespace {

TEST_F(CityBuildTest, TheSceneFormBuildsUnderTheScenesOwnRoot) {
    world.RegisterScene(
        {"CityOnly", [](engine::SceneBuilder& scene) { content::city::BuildCity(scene, ParseCityPlan(SmallPlan)); }});
    world.LoadScene("CityOnly");
    world.RunFrame(0.02f);
    ASSERT_NE(world.Find("City/Places/HeroFlatDoor"), nullptr);
    EXPECT_EQ(world.Find("City")->Parent(), nullptr);
}

}  // namespace
