// Body sensors over real physics: water volumes, ground and water below, drowning, wall rays and
// the player's proximity trigger.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/physics/physics_fixture.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/sensors/character_sensor.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/character/sensors/climbing_sensors.h"
#include "game/character/sensors/player_surface_sensor.h"
#include "game/character/sensors/sensor_ports.h"
#include "game/character/sensors/surface_sensor.h"

using engine::Layers;
using engine::Vec3;
using game::character::damage::HitEntity;
using game::character::sensors::CharacterSensor;
using game::character::sensors::CharacterWaterSensor;
using game::character::sensors::ClimbingSensors;
using game::character::sensors::GameSensorPorts;
using game::character::sensors::PlayerSurfaceSensor;
using game::character::sensors::SurfaceSensor;

namespace {

const int WaterLayer = Layers::NameToLayer("Water");
const int WaterSensorLayer = Layers::NameToLayer("WaterSensor");

/// A body that drowns by report.
class DrowningBody final : public HitEntity {
public:
    void Drowning(float waterHeight, float counter) override { reports.emplace_back(waterHeight, counter); }
    std::vector<std::pair<float, float>> reports;
};

class SensorsTest : public ::testing::Test {
protected:
    ~SensorsTest() override { engine::ResetProcessState(); }

    /// A water volume whose object sits at the surface, `depth` metres deep.
    engine::SceneObject& Water(Vec3 surface, float size = 10, float depth = 6) {
        auto& o = scene.world.CreateObject("water");
        o.SetPosition(surface);
        o.SetLayer(WaterLayer);
        auto& box = o.Add<engine::BoxCollider>(Vec3(size, depth, size));
        box.SetCenter(Vec3(0, -depth / 2, 0));
        box.SetTrigger(true);
        return o;
    }
    /// A moving probe: a small trigger ball on a kinematic body.
    engine::SceneObject& Probe(const std::string& name, Vec3 at, int layer, float radius = 0.2F) {
        auto& o = scene.world.CreateObject(name);
        o.SetPosition(at);
        o.SetLayer(layer);
        o.Add<engine::Rigidbody>().SetKinematic(true);
        o.Add<engine::SphereCollider>(radius).SetTrigger(true);
        return o;
    }
    /// A person at the origin whose water sensor rides on a child probe.
    std::tuple<engine::SceneObject&, DrowningBody&, CharacterWaterSensor&> Person() {
        auto& person = scene.world.CreateObject("person");
        auto& body = person.Add<DrowningBody>();
        auto& probe = Probe("probe", {0, 0, 0}, WaterSensorLayer);
        probe.SetParent(&person);
        auto& sensor = probe.Add<CharacterWaterSensor>();
        sensor.Init(body);
        return {person, body, sensor};
    }
    void MoveTo(engine::SceneObject& o, Vec3 at) {
        o.SetPosition(at);
        scene.Step(2);
    }

    physics_test::PhysicsScene scene;
};

TEST_F(SensorsTest, OverlappingWaterVolumesCountOnceEach) {
    Water({0, 1, 0});
    Water({4, 2.5F, 0});
    auto& probe = Probe("probe", {-20, 0, 0}, WaterSensorLayer);
    auto& sensor = probe.Add<SurfaceSensor>();
    scene.Step();
    EXPECT_FALSE(sensor.InWater());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), SurfaceSensor::defaultSurfaceHeight);

    MoveTo(probe, {-2, 0, 0});  // in the first
    EXPECT_TRUE(sensor.InWater());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 1);
    MoveTo(probe, {2, 0, 0});  // in both: the last entered holds
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 2.5F);
    MoveTo(probe, {8, 0, 0});  // out of the first only
    EXPECT_TRUE(sensor.InWater());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 2.5F);
    MoveTo(probe, {30, 0, 0});
    EXPECT_FALSE(sensor.InWater());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), 2.5F);  // leaving keeps the height
    sensor.Reset();
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), SurfaceSensor::defaultSurfaceHeight);
}

TEST_F(SensorsTest, TheGroundRayFindsTheHighestGroundAndWaterBelow) {
    scene.Ground({0, 0, 0}, 20);
    scene.Box("bridge", {0, 1.75F, 0}, {4, 0.5F, 4}, 11);  // top at 2
    Water({20, 1, 0});                                     // its bed is beyond the ray
    auto& probe = Probe("probe", {0, 2.5F, 0}, WaterSensorLayer);
    auto& sensor = probe.Add<SurfaceSensor>();
    scene.physics.SyncTransforms();
    struct Case {
        Vec3 at;
        bool ground, water, inWater;
        float groundHeight, waterHeight;
    };
    // Above the bridge both decks are within the 3 m ray and the highest wins; beside it, the
    // street. Over the water: water below. In it: in, and not above. Heights stay when nothing is hit.
    for (const Case& c :
         {Case{{0, 2.5F, 0}, true, false, false, 2, -1000}, Case{{5, 2.5F, 0}, true, false, false, 0, -1000},
          Case{{20, 2.5F, 0}, false, true, false, 0, 1}, Case{{20, 0.5F, 0}, false, false, true, 0, 1},
          Case{{40, 5, 0}, false, false, false, 0, 1}}) {
        MoveTo(probe, c.at);
        const auto& state = sensor.CurrSurfaceStatePack();
        EXPECT_EQ(state.AboveGround, c.ground) << c.at.x << " " << c.at.y;
        EXPECT_EQ(state.AboveWater, c.water) << c.at.x << " " << c.at.y;
        EXPECT_EQ(state.InWater, c.inWater) << c.at.x << " " << c.at.y;
        EXPECT_NEAR(sensor.CurrGroundSurfaceHeight(), c.groundHeight, 1e-3) << c.at.x;
        EXPECT_NEAR(sensor.CurrWaterSurfaceHeight(), c.waterHeight, 1e-3) << c.at.x;
    }
}

TEST_F(SensorsTest, PeopleDrownOnceTheSurfaceIsHighEnoughAboveThem) {
    Water({0, 1.2F, 0});
    Water({20, 1.7F, 0});
    auto [person, body, sensor] = Person();
    body.IsInWater = true;
    scene.Run(1);
    EXPECT_TRUE(sensor.InWater());
    EXPECT_FALSE(body.IsInWater);  // 1.2 m over the origin: wading
    EXPECT_TRUE(body.reports.empty());

    MoveTo(person, {20, 0, 0});
    const std::size_t before = body.reports.size();
    scene.Run(2);
    // Four reports a second, each with the depth beyond the allowed 1.6 m.
    EXPECT_EQ(body.reports.size() - before, 8U);
    ASSERT_FALSE(body.reports.empty());
    EXPECT_NEAR(body.reports.back().first, 0.1F, 1e-4);
    EXPECT_EQ(body.reports.back().second, 1);
}

TEST_F(SensorsTest, ABodyOutOfTheWaterForgetsTheSurface) {
    Water({0, 1.7F, 0});
    auto [person, body, sensor] = Person();
    auto drowning = [&] {
        const std::size_t before = body.reports.size();
        scene.Run(0.5F);
        return body.reports.size() > before;
    };
    ASSERT_TRUE(drowning());

    // Walked out onto a quay 5 m below the old surface's level: dry.
    MoveTo(person, {30, -5, 0});
    EXPECT_FALSE(drowning());
    EXPECT_EQ(sensor.CurrWaterSurfaceHeight(), CharacterWaterSensor::defaultSurfaceHeight);
    EXPECT_FALSE(body.IsInWater);

    // Back to the pool while under water, then lent again on dry ground: no exit was raised.
    MoveTo(person, {0, 0, 0});
    ASSERT_TRUE(drowning());
    person.SetActive(false);
    person.SetPosition({30, -5, 0});
    scene.Step(2);
    person.SetActive(true);
    EXPECT_FALSE(drowning());
    EXPECT_FALSE(sensor.InWater());

    // Lent again in the water: the volume reports itself anew.
    person.SetActive(false);
    person.SetPosition({0, 0, 0});
    person.SetActive(true);
    EXPECT_TRUE(drowning());
    EXPECT_TRUE(sensor.InWater());
}

TEST_F(SensorsTest, ThePlayersSensorChecksASeatedDriverAndMovesTheUnderwaterFog) {
    scene.Ground({0, 0, 0}, 20);
    Water({20, 1, 0});
    auto& hero = scene.world.CreateObject("hero").Add<HitEntity>();
    bool seated = false;
    int drowningChecks = 0;
    std::vector<float> surfaces;
    PlayerSurfaceSensor* handedOver = nullptr;
    auto& ports = GameSensorPorts();
    ports.PlayerInVehicle = [&] { return seated; };
    ports.CheckDrowning = [&](HitEntity& who) {
        EXPECT_EQ(&who, &hero);
        ++drowningChecks;
    };
    ports.SetUnderwaterDepth = [&](float surface) { surfaces.push_back(surface); };
    ports.SetPlayerResurrectEvent = [&](PlayerSurfaceSensor& sensor) { handedOver = &sensor; };

    auto& probe = Probe("probe", {0, 1, 0}, WaterSensorLayer);
    auto& sensor = probe.Add<PlayerSurfaceSensor>();
    scene.physics.SyncTransforms();
    sensor.Init();
    EXPECT_TRUE(sensor.AboveGround());  // checked at once, before any step
    EXPECT_EQ(handedOver, nullptr);     // no body yet: nothing to resurrect
    seated = true;
    scene.Step(3);
    EXPECT_EQ(drowningChecks, 0);
    sensor.player = hero;
    sensor.Init();
    EXPECT_EQ(handedOver, &sensor);

    scene.Step(5);  // seated: every step
    EXPECT_EQ(drowningChecks, 5);
    seated = false;
    scene.Step(5);  // on foot the body checks for itself
    EXPECT_EQ(drowningChecks, 5);
    EXPECT_TRUE(surfaces.empty());  // on dry ground, no fog

    MoveTo(probe, {20, 2.5F, 0});  // over the water: the surface below
    ASSERT_FALSE(surfaces.empty());
    EXPECT_NEAR(surfaces.back(), 1, 1e-3);
    surfaces.clear();
    MoveTo(probe, {20, -1, 0});  // in it: the volume's surface, every step
    ASSERT_TRUE(sensor.InWater());
    surfaces.clear();
    scene.Step(4);
    EXPECT_EQ(surfaces, std::vector<float>(4, 1.0F));
    MoveTo(probe, {0, 1, 0});
    surfaces.clear();
    scene.Step(3);
    EXPECT_TRUE(surfaces.empty());
}

class ClimbingTest : public SensorsTest {
protected:
    ClimbingTest() {
        auto& o = scene.world.CreateObject("climber");
        sensors = &o.Add<ClimbingSensors>();
        sensors->playerTransform = o;
        auto& top = o.AddChild("top");
        top.SetLocalPosition({0, 1.6F, 0});
        auto& bottom = o.AddChild("bottom");
        bottom.SetLocalPosition({0, 0.4F, 0});
        sensors->TopPoint = top;
        sensors->BottomPoint = bottom;
    }
    std::pair<bool, bool> Check() {
        bool wall = false, top = false;
        sensors->CheckWall(wall, top);
        return {wall, top};
    }
    ClimbingSensors* sensors = nullptr;
};

TEST_F(ClimbingTest, TwoRaysTellAWallFromItsTop) {
    auto& wall = scene.Box("wall", {0, 5, 0.8F}, {4, 10, 0.2F}, 11);
    scene.physics.SyncTransforms();
    EXPECT_EQ(Check(), std::make_pair(true, false));
    // A parapet whose top is 0.4 m above the low ray: only the low ray hits. Each check comes
    // more than half a second after the last, so no wall is bridged.
    wall.SetPosition({0, 0.3F, 0.8F});
    wall.Get<engine::BoxCollider>()->SetSize({4, 1, 0.2F});
    scene.Run(0.6F);
    scene.physics.SyncTransforms();
    EXPECT_EQ(Check(), std::make_pair(false, true));
    wall.SetLayer(0);  // not a climbable layer
    scene.Run(0.6F);
    scene.physics.SyncTransforms();
    EXPECT_EQ(Check(), std::make_pair(false, false));
}

TEST_F(ClimbingTest, GapsAreBridgedUpToTenChecksInAll) {
    auto& wall = scene.Box("wall", {0, 5, 0.8F}, {4, 10, 0.2F}, 11);
    auto gap = [&](bool open) {
        wall.SetActive(!open);
        scene.physics.SyncTransforms();
    };
    scene.physics.SyncTransforms();
    ASSERT_TRUE(Check().first);
    gap(true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Check().first) << i;  // three bridged
    gap(false);
    EXPECT_TRUE(Check().first);
    gap(true);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Check().first) << i;  // ten bridged in all
    EXPECT_FALSE(Check().first);                                  // the eleventh ends the climb
    gap(false);
    EXPECT_TRUE(Check().first);
    gap(true);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Check().first) << i;  // a fresh allowance
    EXPECT_FALSE(Check().first);
}

TEST_F(ClimbingTest, AJumpOffTheWallBlindsTheRaysForASecond) {
    scene.Box("wall", {0, 5, 0.8F}, {4, 10, 0.2F}, 11);
    scene.physics.SyncTransforms();
    ASSERT_TRUE(Check().first);
    sensors->DisableSensorsForJumpOffTheWall();
    EXPECT_EQ(Check(), std::make_pair(false, false));
    scene.Run(0.9F);
    EXPECT_FALSE(Check().first);
    scene.Run(0.2F);
    EXPECT_TRUE(Check().first);  // after more than half a second, the old wall is not bridged
}

/// What the vehicle and city folders would find among a collider's parents.
class Marker final : public engine::Component {
public:
    explicit Marker(std::string kind) : Kind(std::move(kind)) {}
    std::string Kind;
};

TEST_F(SensorsTest, TheProximityTriggerOffersVehiclesAvoidsThemOnTheWayAndGreets) {
    std::vector<std::string> heard;
    bool walkingToCar = false, flying = false;
    auto find = [](const std::string& kind) {
        return [kind](engine::Collider& other) -> engine::Component* {
            auto* marker = other.GetInParent<Marker>();
            return marker && marker->Kind == kind ? marker : nullptr;
        };
    };
    auto& ports = GameSensorPorts();
    ports.VehicleOf = find("car");
    ports.MetroOf = find("metro");
    ports.GreetIfCalm = [&](engine::Collider& other) {
        if (auto* m = other.GetInParent<Marker>(); m && m->Kind == "person") heard.push_back("hello");
    };
    ports.PlayerMovesToCar = [&] { return walkingToCar; };
    ports.PlayerFlying = [&] { return flying; };
    ports.AddObstacle = [&](engine::Component&) { heard.push_back("obstacle"); };
    ports.NewNearestVehicle = [&](engine::Component&) { heard.push_back("offer"); };
    ports.OfferMetro = [&](engine::Component&) { heard.push_back("metro"); };

    auto& car = scene.world.CreateObject("car");
    car.Add<Marker>("car");
    car.SetLayer(13);
    car.Add<engine::Rigidbody>().SetMass(1200);
    car.AddChild("hull").Add<engine::BoxCollider>(Vec3(2, 1.5F, 4)).SetCenter({0, 0.75F, 0});
    car.Child(0)->SetLayer(13);
    car.Get<engine::Rigidbody>()->SetKinematic(true);
    auto& person = scene.world.CreateObject("person");
    person.SetLayer(9);
    person.SetPosition({-30, 1, 0});
    person.Add<Marker>("person");
    person.Add<engine::Rigidbody>().SetKinematic(true);
    person.Add<engine::CapsuleCollider>(0.3F, 1.8F);

    auto& player = Probe("sensor", {20, 1, 0}, Layers::NameToLayer("CollisionSensor"), 2.5F);
    player.Add<CharacterSensor>();
    scene.Step(2);
    EXPECT_TRUE(heard.empty());

    MoveTo(player, {3, 1, 0});
    EXPECT_EQ(heard.back(), "offer");
    walkingToCar = true;  // walking past it to another car
    heard.clear();
    scene.Step(3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard, std::vector<std::string>(heard.size(), "obstacle"));

    heard.clear();
    MoveTo(player, {-30, 1, 0});  // a calm person: one greeting on entering
    scene.Step(5);
    EXPECT_EQ(heard, std::vector<std::string>{"hello"});

    auto& station = scene.Box("station", {60, 1, 0}, {3, 2, 3}, Layers::NameToLayer("Interaction"));
    station.Get<engine::BoxCollider>()->SetTrigger(true);
    station.Add<Marker>("metro");
    heard.clear();
    flying = true;
    MoveTo(player, {60, 1, 2.5F});
    EXPECT_TRUE(heard.empty());
    flying = false;
    scene.Step();
    EXPECT_EQ(heard.back(), "metro");
}

}  // namespace
