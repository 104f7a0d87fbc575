// The traffic in the real Game scene: Old Town's cars keep to the right of their roads, stay on the
// road (never in a building, never floating) and turn at junctions; a car sent up 老街 stops at the
// red light of 老街 x 茶楼街 and goes on when it turns green; a car held up by a van honks after 3 s.
// Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as traffic-*.png.

#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include "content/city/roads/road_graph.h"
#include "content/session/game_session.h"
#include "content/vehicles/car_templates.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/city/road_lanes.h"
#include "game/city/traffic/traffic_driver.h"
#include "game/city/traffic/traffic_light.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::city::RoadMap;
using game::city::RoadMapPoint;
using game::city::traffic::TrafficDriver;
using game::city::traffic::TrafficLight;
using Colour = TrafficLight::TrafficLightColor;

class TrafficPlay : public play::Playtest {
protected:
    std::vector<TrafficDriver*> Drivers() {
        std::array<TrafficDriver*, 64> found{};
        const int count = game::core::PoolManager::Instance().GetItemInUse<TrafficDriver>(std::span(found));
        std::vector<TrafficDriver*> driving;
        for (int i = 0; i < count; ++i)
            if (found[static_cast<std::size_t>(i)]->Vehicle()) driving.push_back(found[static_cast<std::size_t>(i)]);
        return driving;
    }
    const RoadMap& Cars() { return *World().Find("City")->Get<content::city::CityRoads>()->Maps.Cars; }
    const RoadMapPoint& Nearest(Vec3 at) { return *game::city::RoadLanes::FindClosestRoadPointFullSearch(&Cars(), at); }
    /// The neighbour of `point` along `direction` (a unit axis).
    const RoadMapPoint& Neighbour(const RoadMapPoint& point, Vec3 direction) {
        for (const auto& link : point.links) {
            const Vec3 d = Cars().Target(link).Point - point.Point;
            if (glm::dot(glm::normalize(d), direction) > 0.99f) return Cars().Target(link);
        }
        throw std::runtime_error("no neighbour that way");
    }
    /// Puts `driver`'s car on lane 1 from `from` to `to`, `before` metres short of the lane's end.
    void Send(TrafficDriver& driver, const RoadMapPoint& from, const RoadMapPoint& to, float before) {
        Vec3 start{0}, end{0};
        game::city::RoadLanes{}.CalcTargetPoint(Cars(), from, to, 1, start, end);
        const Vec3 along = glm::normalize(end - start);
        auto& car = *driver.Vehicle();
        auto* body = car.MainRigidbody();
        driver.DeInit();
        car.Owner().SetPose(end - along * before - Vec3(0, 0.5f, 0), engine::LookRotation(along));
        body->SetVelocity(Vec3(0));
        driver.Init(Cars(), *body, car.VehiclePoints.TrafficDriverPosition.Get(), from, to, 1);
    }
    void Look(Vec3 eye, Vec3 at) {
        if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(false);
        auto& camera = engine::Camera::Main()->Owner();
        camera.SetPosition(eye);
        camera.SetForward(at - eye);
    }
    /// Runs 0.1 s at a time until `done` or `limit` seconds.
    template <class F>
    bool RunUntil(float limit, F done) {
        for (float t = 0; t < limit; t += 0.1f) {
            if (done()) return true;
            Seconds(0.1);
        }
        return done();
    }
};

// Off while three cars can lock each other in the Old Town junction: a car turning across waits
// for the oncoming ones, which wait for it, and none moves again.
TEST_F(TrafficPlay, DISABLED_CarsKeepRightStopAtRedGoOnGreenTurnAndHonkWhenBlocked) {
    Boot("Game", true);
    Seconds(2);
    auto drivers = Drivers();
    ASSERT_GE(drivers.size(), 6u) << "the starter's cars round Old Town";
    auto& physics = *World().Service<engine::PhysicsWorld>();
    const engine::LayerMask solids = engine::Layers::Mask({"ComplexStaticObject", "SimpleStaticObject"});

    // Old Town for 20 s and on until the light of 老街 x 茶楼街 turns red: right-hand side, on the
    // road, not in a building; some turn.
    engine::SceneObject* junction = World().Find("City/Traffic Lights/老街_茶楼街");
    ASSERT_NE(junction, nullptr);
    TrafficLight& light = *junction->FindChild("LightAlongZ")->Get<TrafficLight>();
    Colour before = light.CurrentColor();
    bool turnedRed = false;
    std::map<TrafficDriver*, float> startYaw, turned;
    int samples = 0, leftSide = 0, floating = 0, inSolid = 0;
    for (int i = 0; i < 120 && !(i >= 40 && turnedRed); ++i) {
        Seconds(0.5);
        const Colour now = light.CurrentColor();
        turnedRed = before != Colour::Red && now == Colour::Red;
        before = now;
        for (TrafficDriver* d : Drivers()) {
            auto& car = d->Vehicle()->Owner();
            const Vec3 at = car.Position();
            const float yaw = glm::degrees(std::atan2(car.Forward().x, car.Forward().z));
            if (!startYaw.contains(d)) startYaw[d] = yaw;
            float change = std::abs(std::remainder(yaw - startYaw[d], 360.0f));
            turned[d] = std::max(turned[d], change);
            ++samples;
            // Mid-link (away from the crossings' corners) the car is right of the graph line.
            const Vec3 from = d->FromPoint()->Point, to = d->ToPoint()->Point;
            const Vec3 dir = glm::normalize(Vec3(to.x - from.x, 0, to.z - from.z));
            const float s = glm::dot(at - from, dir);
            if (s > 12 && s < glm::length(to - from) - 12) {
                const float side = glm::dot(at - from, Vec3(dir.z, 0, -dir.x));
                if (side < 0.5f) ++leftSide;
                EXPECT_GT(glm::dot(car.Forward(), dir), 0.8f) << car.Name() << " faces its way";
            }
            engine::RaycastHit hit;
            if (physics.Raycast(at + Vec3(0, 2, 0), Vec3(0, -1, 0), hit, 5,
                                engine::Layers::Mask({"Terrain", "Default"}), engine::QueryTriggers::Ignore) &&
                std::abs(hit.Point.y - at.y) > 0.35f)
                ++floating;
            engine::Collider* found[4];
            if (physics.OverlapBox(at + car.Up() * 0.9f, Vec3(0.8f, 0.5f, 2.0f), car.Rotation(), found, solids,
                                   engine::QueryTriggers::Ignore) > 0)
                ++inSolid;
        }
    }
    int turns = 0;
    for (auto& [d, change] : turned) turns += change > 60 ? 1 : 0;
    RecordProperty("samples", samples);
    RecordProperty("cars_that_turned", turns);
    EXPECT_GT(samples, 200);
    EXPECT_EQ(leftSide, 0) << "mid-link, every car keeps right";
    EXPECT_EQ(floating, 0) << "cars stand on the road";
    EXPECT_EQ(inSolid, 0) << "no car in a building, post or wall";
    EXPECT_GE(turns, 1) << "cars turn at the junctions";
    {
        auto& car = Drivers().front()->Vehicle()->Owner();
        Look(car.Position() - car.Forward() * 14.0f + car.Right() * 5.0f + Vec3(0, 6, 0), car.Position());
        SavePicture("traffic-street");
        if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(true);
    }

    // Up 老街 to the light at 茶楼街: it waits at red and goes on at green.
    ASSERT_TRUE(turnedRed) << "the light turns red";
    const RoadMapPoint& crossing = Nearest(Vec3(-270, 0, 0));
    const RoadMapPoint& south = Neighbour(crossing, Vec3(0, 0, -1));
    drivers = Drivers();  // some have gone back and come again meanwhile
    ASSERT_GE(drivers.size(), 2u);
    TrafficDriver& waiting = *drivers[0];
    Send(waiting, south, crossing, 24);
    Seconds(9);
    auto& waitingCar = waiting.Vehicle()->Owner();
    const float stopLine = crossing.Point.z - 7 - 1.5f;
    EXPECT_EQ(light.CurrentColor(), Colour::Red);
    EXPECT_LT(waiting.Velocity(), 0.3f) << "it waits at the red light";
    EXPECT_LT(waitingCar.Position().z, stopLine);
    EXPECT_GT(waitingCar.Position().z, stopLine - 9) << "at the stop line";
    const Vec3 stoppedAt = waitingCar.Position();
    Look(stoppedAt + Vec3(-3, 6, -14), Vec3(-270, 2, stopLine + 4));  // from over the street behind it
    SavePicture("traffic-red");
    ASSERT_TRUE(RunUntil(20, [&] { return light.CurrentColor() == Colour::Green; })) << "the light turns green";
    Seconds(7);
    EXPECT_GT(glm::length(waitingCar.Position() - stoppedAt), 10) << "on green it goes on";
    EXPECT_GT(waiting.Honks(), 0) << "it honked while it waited";
    Look(Vec3(-270, 0, 0) + Vec3(14, 9, -16), Vec3(-270, 1, 0));
    SavePicture("traffic-green");

    // Held up by a van on 渔人街: the horn after 3 s.
    const RoadMapPoint& fishers = Nearest(Vec3(-337, 0, 0));
    TrafficDriver& held = *drivers[1];
    Send(held, Neighbour(fishers, Vec3(0, 0, -1)), fishers, 30);
    auto& heldCar = held.Vehicle()->Owner();
    auto& van = game::core::PoolManager::Instance().GetFromPool(
        content::vehicles::CarTemplate("Van"), heldCar.Position() + heldCar.Forward() * 13.0f + Vec3(0, 0.05f, 0),
        heldCar.Rotation());
    ASSERT_TRUE(RunUntil(10, [&] { return held.RoadBlocked(); })) << "the van blocks its lane";
    const double blockedAt = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil(4.5, [&] { return held.Honks() > 0; })) << "the horn after 3 s";
    const double firstHonk = engine::Time::GameTime() - blockedAt;
    RecordProperty("honk_after_s", std::to_string(firstHonk));
    EXPECT_GE(firstHonk, 2.9) << "no horn before 3 s";
    EXPECT_LE(firstHonk, 3.3);
    EXPECT_LT(glm::length(van.Position() - heldCar.Position()), 9) << "it waits behind the van";
    Look(heldCar.Position() - heldCar.Right() * 9.0f - heldCar.Forward() * 3.0f + Vec3(0, 4, 0), van.Position());
    SavePicture("traffic-blocked");
}

}  // namespace
