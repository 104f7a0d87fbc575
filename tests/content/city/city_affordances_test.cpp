// What the runner's moves need of the real city, district by district: walls up to roofs high
// enough to glide from, low and medium obstacles to vault with open sky above, and ways out of the
// deep water (stairs down the sea wall, the lake's shelving banks).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/city/build_city.h"
#include "content/city/places/places.h"
#include "content/city/plan/city_plan.h"
#include "content/city/roads/city_navigation.h"
#include "engine/base/clock.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using engine::Layers;
using engine::Vec3;

struct Found {
    int Low = 0, Medium = 0, Roofs = 0;
};

class CityAffordances : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clock = new engine::SimulatedClock;
        world = new engine::World(*clock);
        physics = new engine::PhysicsWorld(*world);
        plan = new content::city::CityPlan(content::city::LoadCityPlan());
        content::city::BuildCity(*world, *plan);
        physics->SyncTransforms();
    }
    static void TearDownTestSuite() {
        delete physics;
        delete world;
        delete clock;
        delete plan;
    }

    static bool Down(Vec3 from, float& y) {
        engine::RaycastHit hit;
        if (!physics->Raycast(from, {0, -1, 0}, hit, 200, Layers::Ground(), engine::QueryTriggers::Ignore))
            return false;
        y = hit.Point.y;
        return true;
    }
    static bool OpenAbove(Vec3 from, float metres) {
        engine::RaycastHit hit;
        return !physics->Raycast(from, {0, 1, 0}, hit, metres, Layers::Ground(), engine::QueryTriggers::Ignore);
    }

    static engine::SimulatedClock* clock;
    static engine::World* world;
    static engine::PhysicsWorld* physics;
    static content::city::CityPlan* plan;
};
engine::SimulatedClock* CityAffordances::clock = nullptr;
engine::World* CityAffordances::world = nullptr;
engine::PhysicsWorld* CityAffordances::physics = nullptr;
content::city::CityPlan* CityAffordances::plan = nullptr;

TEST_F(CityAffordances, EveryDistrictHasRoofsToGlideFromAndTwoHeightsToVault) {
    const int simple = Layers::NameToLayer("SimpleStaticObject"), complex = Layers::NameToLayer("ComplexStaticObject");
    std::map<std::string, Found> found;
    for (engine::SceneObject* solid : world->Find("City/Solids")->Children()) {
        auto* box = solid->Get<engine::BoxCollider>();
        if (!box || (solid->Layer() != simple && solid->Layer() != complex)) continue;
        const Vec3 c = solid->Position(), size = box->Size();
        const content::city::PlanDistrict* district = plan->DistrictAt({c.x, c.z});
        if (!district) continue;
        const float top = c.y + size.y / 2;
        // The ground at the foot of its west face, and open sky over the middle of its top.
        float feet = 0;
        if (!Down({c.x - size.x / 2 - 0.6f, top + 0.5f, c.z}, feet) || !OpenAbove({c.x, top + 0.05f, c.z}, 2)) continue;
        const float h = top - feet;
        Found& f = found[district->Name];
        if (size.x >= 0.5f && size.z >= 0.5f) {
            if (h > 0.3f && h < 1.0f) ++f.Low;
            if (h >= 1.0f && h < 1.5f) ++f.Medium;
        }
        // A fall that reaches 10 m/s with 5 m still to go, from a top a body can stand on.
        if (solid->Layer() == complex && h > 10.2f && size.x >= 3 && size.z >= 3) ++f.Roofs;
    }
    for (const content::city::PlanDistrict& d : plan->Districts) {
        const Found& f = found[d.Name];
        EXPECT_GE(f.Low, 1) << d.Name << ": nothing low to vault";
        EXPECT_GE(f.Medium, 1) << d.Name << ": nothing medium to vault";
        // The beach is open sand: its drop is the sea wall's promenade, not a roof.
        if (d.Style != content::city::DistrictStyle::Beach)
            EXPECT_GE(f.Roofs, 1) << d.Name << ": no roof to glide from";
    }
}

TEST_F(CityAffordances, DeepWaterHasWaysOut) {
    // The sea wall's stairs reach down into the water: a swimmer at the surface finds a step
    // within reach above it, and there are several round the island.
    int stairs = 0;
    for (engine::SceneObject* solid : world->Find("City/Solids")->Children()) {
        if (solid->Name().rfind("Sea stairs", 0) != 0) continue;
        const float top = solid->Position().y + solid->Get<engine::BoxCollider>()->Size().y / 2;
        if (top > content::city::SeaLevel - 0.8f && top < content::city::SeaLevel + 0.6f) ++stairs;
    }
    EXPECT_GE(stairs, 4);
    // The lake: from the middle of each side the bank shelves up from the deep floor to the lawn.
    const Vec3 pagoda{-330, 0, 285};
    for (Vec3 edge : {Vec3(0, 0, -34), Vec3(0, 0, 34), Vec3(-39, 0, 0), Vec3(39, 0, 0)}) {
        const Vec3 outer = pagoda + edge, inner = pagoda + edge * 0.8f;
        float atEdge = 0, further = 0;
        ASSERT_TRUE(Down(outer + Vec3(0, 20, 0), atEdge));
        ASSERT_TRUE(Down(inner + Vec3(0, 20, 0), further));
        EXPECT_GT(atEdge, further) << "the bank rises towards the lawn at " << edge.x << ", " << edge.z;
        EXPECT_GT(atEdge, -2.0f) << "a swimmer stands at the edge";
    }
}

TEST_F(CityAffordances, TheShipHasADeckToStandOnThatSailsWithItAndIsWalkableAtThePiratesStop) {
    engine::SceneObject* ship = world->Find("City/Ship");
    ASSERT_NE(ship, nullptr);
    // Moored along the berth's pier, its deck a floor over the sea, on the ship's own layer.
    engine::RaycastHit hit;
    // Between the hatch and the wheelhouse.
    const Vec3 onDeck = Vec3(ship->LocalToWorld() * engine::Vec4(0, 10, -3.5f, 1));
    ASSERT_TRUE(physics->Raycast(onDeck, {0, -1, 0}, hit, 20, Layers::Ground(), engine::QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object->Layer(), Layers::NameToLayer("ComplexStaticObject"));
    EXPECT_TRUE(hit.Object->IsDescendantOf(*ship)) << "its solids sail with it";
    EXPECT_NEAR(hit.Point.y, content::city::SeaLevel + content::city::ShipDeckHeight, 0.05f);
    EXPECT_NE(ship->Find("Boarding area"), nullptr);
    // From the pier a gangway leads up to the deck's height.
    ASSERT_NE(world->Find("City/Solids/Gangway"), nullptr);
    // Where the ship waits for the pirates, its deck is on the navigation mesh.
    engine::NavMesh& mesh = world->Find("City")->Get<content::city::CityNavigation>()->Mesh;
    const Vec3 stop = world->Find("City/Places/ShipPirateStop")->Position();
    engine::NavHit onMesh;
    ASSERT_TRUE(mesh.SamplePosition(stop + Vec3(0, content::city::ShipDeckHeight, 0), 1, engine::NavArea::All, onMesh));
    EXPECT_NEAR(onMesh.Position.y, stop.y + content::city::ShipDeckHeight, 0.5f);
}

}  // namespace
