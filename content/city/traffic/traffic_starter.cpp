// The Game scene's traffic starter: a handful of cars with traffic drivers around Old Town, until
// the population director lends the city's traffic.
#include <algorithm>
#include <cmath>

#include "content/city/roads/road_graph.h"
#include "content/city/traffic/traffic_lights.h"
#include "content/vehicles/car_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/math/rotation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/city/factions/factions_manager.h"
#include "game/city/police/autopilot.h"
#include "game/city/road_lanes.h"
#include "game/city/traffic/traffic_driver.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/core/ports.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace content::city {
namespace {

using engine::Vec3;
using game::city::RoadMap;
using game::city::RoadMapPoint;
using game::city::traffic::TrafficDriver;
using game::vehicles::DrivableVehicle;

/// The invisible driver: its front sensor box and its engine loop.
const engine::Template& TrafficDriverTemplate() {
    // A function-local static is built on the first call and stays put, so every lend hands the
    // pool the same template object.
    static const engine::Template made{"TrafficDriver", [](engine::SceneObject& root) {
                                           root.SetLayer(engine::Layers::NameToLayer("TrafficSensor"));
                                           // The box is a trigger, so it senses without pushing.
                                           // The overlap tests below ignore triggers, so a
                                           // driver's own sensor never makes a lane start look
                                           // taken.
                                           root.Add<engine::BoxCollider>(Vec3(1.6f, 1.0f, 2.0f)).SetTrigger(true);
                                           auto& engineLoop = root.Add<engine::AudioSource>();
                                           engineLoop.Loop = true;
                                           engineLoop.Volume = 0.5f;
                                           root.Add<TrafficDriver>();
                                       }};
    return made;
}

/// The police car's invisible driver: five sensor boxes on "ChaseSensor", the path planner and
/// the engine loop.
const engine::Template& PoliceDriverTemplate() {
    static const engine::Template made{"PoliceAutopilot", [](engine::SceneObject& root) {
                                           auto& engineLoop = root.Add<engine::AudioSource>();
                                           engineLoop.Loop = true;
                                           engineLoop.Volume = 0.5f;
                                           auto& triggers = root.AddChild("Triggers");
                                           const int layer = engine::Layers::NameToLayer("ChaseSensor");
                                           using game::city::police::Sensor;
                                           // The first pair is spelled out because it fixes the
                                           // element type; the braced pairs after it convert to
                                           // that type. Each box gets its own child so that its
                                           // CollisionTrigger can carry one sensor kind.
                                           for (auto [name, sensor] : {std::pair{"Front", Sensor::Front},
                                                                       {"Right", Sensor::Right},
                                                                       {"Left", Sensor::Left},
                                                                       {"RightBlocking", Sensor::RightBlocking},
                                                                       {"LeftBlocking", Sensor::LeftBlocking}}) {
                                               auto& box = triggers.AddChild(name);
                                               box.SetLayer(layer);
                                               box.Add<engine::BoxCollider>(Vec3(1, 1, 1)).SetTrigger(true);
                                               box.Add<game::city::police::CollisionTrigger>().SensorType = sensor;
                                           }
                                           auto& agent = root.AddChild("Navigator").Add<engine::NavMeshAgent>();
                                           agent.Speed = 10;
                                           auto& pilot = root.Add<game::city::police::Autopilot>();
                                           // The Autopilot sits on the root while its boxes and
                                           // agent sit on children, so the links are wired here by
                                           // reference.
                                           pilot.Triggers = engine::Ref<engine::SceneObject>(triggers);
                                           pilot.NavMeshAgent = engine::Ref<engine::NavMeshAgent>(agent);
                                           pilot.DropPassengersBlockingLayer = engine::Layers::Mask(
                                               {"SimpleStaticObject", "ComplexStaticObject", "BigDynamic"});
                                       }};
    return made;
}

// Two separate supplies share the car graph and the half-second timer. Settings cars are kept
// constant in number: a returned car leaves its name in missing, and OnStep lends that name again.
// Police cars are counted in cops against maxCops, which follows the player's standing. OnStart
// must find the graph before either supply runs.
class TrafficStarter final : public engine::Component {
public:
    TrafficSettings Settings;

    // Sending cars back at once clears the circle without waiting for the next step; OnStep then
    // repeats it while the radius is above 0. With a radius of 0 InQuiet is false everywhere, so
    // this call sends nothing back.
    void Quiet(Vec3 centre, float radius) {
        quietCentre = centre;
        quietRadius = radius;
        SendBackQuieted();
    }

private:
    // Seconds between refills, and also between police updates. At most one settings car is lent
    // per period, so four missing cars need at least four periods.
    static constexpr float RefillPeriod = 0.5f;
    /// A car lent later is lent at least this far from the camera, and out of its view.
    static constexpr float RefillDistance = 60;
    // Metres from the player's body within which a driver is told to turn its car physical.
    static constexpr float MinNonPhysicsDistance = 10;

    void OnStart() override {
        Settings = LoadTrafficSettings();
        engine::SceneObject* city = TheWorld().Find("City");
        auto* roads = city ? city->Get<CityRoads>() : nullptr;
        // An empty graph is refused like a missing one, because the random start index is drawn
        // from 0 to the point count. On this return map stays null, which is what stops OnStep.
        if (!roads || !roads->Maps.Cars || roads->Maps.Cars->Count() == 0) {
            engine::log::Warn("Traffic starter: the city has no car graph; no traffic");
            return;
        }
        map = roads->Maps.Cars;
        // The port is global and the lambda holds this, so OnDestroy has to clear it before the
        // component is gone.
        game::vehicles::GameVehiclePorts().SetVehiclesPhysicsActive = [this] { SetVehiclesPhysicsActive(); };
        // The first cars may appear in view and need only KeepAway metres from the camera, since
        // the scene has just started. Later lends use the stricter RefillDistance and the view
        // test.
        for (const std::string& name : Settings.Cars) Lend(name, Settings.KeepAway, false);
    }

    void OnDestroy() override { game::vehicles::GameVehiclePorts().SetVehiclesPhysicsActive = nullptr; }

    void OnStep() override {
        if (!map) return;
        // Near the player a car turns physical.
        if (engine::SceneObject* player = PlayerBody())
            for (int i = 0; i < spawned.Count(); ++i)
                if (auto* car = spawned[i].Get(); car && car->td)
                    if (glm::length(car->Owner().Position() - player->Position()) < MinNonPhysicsDistance)
                        if (auto* driver = dynamic_cast<TrafficDriver*>(car->td.Get()))
                            driver->SetThisVehiclePhysicsActive();
        // This runs every step, ahead of the refill timer, so a car driving into the circle goes
        // back on that step and not up to half a second later.
        if (quietRadius > 0) SendBackQuieted();
        refill -= engine::Time::FixedDeltaTime();
        if (refill > 0) return;
        refill = RefillPeriod;
        // Police come before the check on missing, otherwise they would stand still whenever no
        // settings car is waiting to be replaced.
        UpdatePolice();
        if (missing.empty()) return;
        // The name leaves the list only when Lend is done with it. If no point fits now, it stays
        // and is tried again next period.
        if (Lend(missing.back(), RefillDistance, true)) missing.pop_back();
    }

    // Reached through the vehicle port. Unlike the loop in OnStep it ignores distance and tells
    // every listed car that has a TrafficDriver.
    void SetVehiclesPhysicsActive() {
        for (int i = 0; i < spawned.Count(); ++i)
            if (auto* car = spawned[i].Get(); car && car->td)
                if (auto* driver = dynamic_cast<TrafficDriver*>(car->td.Get()))
                    driver->SetThisVehiclePhysicsActiveByEvent();
    }

    /// While the player is wanted, police cars come (one a star) from out of view and chase the
    /// player; once the stars are gone they go back when nobody sees them.
    void UpdatePolice() {
        auto* factions = game::city::factions::FactionsManager::InstanceOrNull();
        // Without a factions manager the relation counts as 0, which means no stars and sends any
        // police home.
        const float relation =
            factions ? factions->GetPlayerRelationsValue(game::character::damage::Faction::Police) : 0.0f;
        // Two points of relation make one star, with fractions dropped: -5 gives 2.5 and so 2
        // stars, -1.9 gives 0. A good relation of +6 also yields 3 here, but the test for -2 or
        // lower below keeps police from being lent for it.
        const int stars = static_cast<int>(std::trunc(std::abs(relation) * 0.5f));
        maxCops = CopsPerStar * stars;
        if (relation > -2) SendPoliceHome();
        const double now = engine::Time::GameTime();
        // Cars come one per update until the cap is reached. Only reaching the cap stamps the
        // time, so the cooldown delays replacements and not the first build-up.
        if (relation <= -2 && now - lastCopsSpawnTime >= CopsSpawnCooldown && cops < maxCops) LendPolice();
    }

    void SendPoliceHome() {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        engine::SceneObject* eye = TheWorld().Find("MainCamera");
        auto* camera = game::camera::CameraManager::Instance();
        if (!pool) return;
        for (std::size_t i = 0; i < police.size();) {
            engine::SceneObject* car = police[i].Get();
            // Seen means within RefillDistance of the camera or inside its view, tested one metre
            // above the car's origin. A car that no longer exists is never seen, so its dead
            // reference is dropped below.
            const bool seen = car && ((eye && glm::length(car->Position() - eye->Position()) < RefillDistance) ||
                                      (camera && camera->IsInCameraFrustrum(car->Position() + Vec3(0, 1, 0))));
            if (car && seen) {
                ++i;
                continue;
            }
            // Erase first, then return: the return event also removes the car from police, so
            // erasing by index afterwards could hit its neighbour or run past the end. The index
            // is not advanced because the next entry slides into its place.
            police.erase(police.begin() + static_cast<std::ptrdiff_t>(i));
            if (car) pool->ReturnToPool(car);
        }
    }

    // Tries each graph point at most once and places one car at the first that fits. If none does,
    // nothing is queued; a later UpdatePolice simply tries again.
    void LendPolice() {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        auto* physics = TheWorld().Service<engine::PhysicsWorld>();
        engine::SceneObject* eye = TheWorld().Find("MainCamera");
        engine::SceneObject* player = PlayerBody();
        auto* camera = game::camera::CameraManager::Instance();
        auto* sectors = game::core::SectorManager::InstanceOrNull();
        if (!pool || !physics || !player) return;
        auto& random = engine::Random::Source();
        const int count = map->Count();
        const int first = random.Range(0, count);
        for (int k = 0; k < count; ++k) {
            // Starting at a random index and wrapping round varies the place yet still covers the
            // whole graph: with 5 points and a start of 3 the order is 3, 4, 0, 1, 2.
            const RoadMapPoint& point = (*map)[(first + k) % count];
            if (point.links.empty()) continue;
            const float fromPlayer = glm::length(point.Point - player->Position());
            // Leaves a ring of 60 to 120 metres around the player, near enough to join the chase
            // and too far to pop up beside them.
            if (fromPlayer < RefillDistance || fromPlayer > PoliceSpawnDistance) continue;
            if (eye && glm::length(point.Point - eye->Position()) < RefillDistance) continue;
            if (camera && camera->IsInCameraFrustrum(point.Point + Vec3(0, 1, 0))) continue;
            if (sectors && !sectors->IsInActiveSector(point.Point)) continue;
            const RoadMapPoint& destination = game::city::RoadLanes::BestDestinationPoint(*map, point);
            Vec3 start{0}, end{0};
            lanes.CalcTargetPoint(*map, point, destination, 1, start, end);
            // A stretch under 8 metres is too short to start on. This also rules out equal start
            // and end points, which would give no heading.
            if (glm::length(end - start) < 8) continue;
            // Only whether anything was hit matters, not what, so a small buffer is enough.
            engine::Collider* near[4];
            if (physics->OverlapSphere(start, 8, near,
                                       engine::Layers::Mask({"BigDynamic", "BigDynamicOnly", "Character"}),
                                       engine::QueryTriggers::Ignore) > 0)
                continue;
            PlacePolice(*pool, start, end);
            return;
        }
    }

    void PlacePolice(game::core::PoolManager& pool, Vec3 start, Vec3 end) {
        // Height is dropped before normalizing, so the car starts level even where the lane
        // slopes.
        const Vec3 along = glm::normalize(Vec3(end.x - start.x, 0, end.z - start.z));
        const Vec3 ground = start - Vec3(0, lanes.LinePointUpShift, 0);
        auto& carObject = pool.GetFromPool(vehicles::CarTemplate(PoliceCarName), ground, engine::LookRotation(along));
        carObject.SetParent(nullptr);
        auto* car = carObject.Get<DrivableVehicle>();
        auto* body = car ? car->MainRigidbody() : nullptr;
        // Giving the car back before the return event is attached leaves cops and police
        // untouched.
        if (!car || !body) {
            pool.ReturnToPool(&carObject);
            return;
        }
        engine::SceneObject* seat = car->VehiclePoints.TrafficDriverPosition.Get();
        auto& pilotObject = pool.GetFromPool(PoliceDriverTemplate(), seat ? seat->Position() : ground,
                                             seat ? seat->Rotation() : carObject.Rotation());
        pilotObject.SetParent(&carObject);
        auto* pilot = pilotObject.Get<game::city::police::Autopilot>();
        // The pilot calls this when its slot comes free. The return event below can lower the
        // count as well, so it is clamped at 0.
        pilot->FreeCopVehicleSlot = [this] { cops = std::max(cops - 1, 0); };
        ++cops;
        police.emplace_back(carObject);
        // A checked reference and not a pointer, since the pilot may be gone by the time the car
        // is returned.
        engine::Ref<engine::SceneObject> pilotRef(pilotObject);
        pool.AddBeforeReturnEvent(
            &carObject, {engine::Ref<engine::Object>(*this), &police, [this, pilotRef](engine::SceneObject& returning) {
                             std::erase_if(police, [&returning](const auto& car) { return car.Get() == &returning; });
                             auto* p = game::core::PoolManager::InstanceOrNull();
                             // A pilot that is gone or no longer sits under this car is not this
                             // car's to return.
                             if (!pilotRef || pilotRef->Parent() != &returning) return;
                             if (auto* a = pilotRef->Get<game::city::police::Autopilot>()) {
                                 // A car that kept its driver, or whose driver never got out, takes
                                 // its cop along.
                                 if (!a->DriverWasKilled && (!a->DriverExit || !a->InstanceDriver()))
                                     cops = std::max(cops - 1, 0);
                                 else if (a->DriverExit && !a->DriverWasKilled)
                                     a->ChangeDropedCopKillEvent();
                                 // The pilot is shut down before it goes back to its pool, so that
                                 // it is not stored in the middle of a chase.
                                 a->DeInit();
                             }
                             if (p) p->ReturnToPool(pilotRef.Get());
                         }});
        // The chase starts last, when the slot callback and the return event are already in place.
        pilot->InitChase(*body);
        // With a cap of 2 the first car leaves the time alone and the second one stamps it.
        if (cops >= maxCops) lastCopsSpawnTime = engine::Time::GameTime();
    }

    // Distance is measured flat, so height does not matter. Returns use a margin of 0 and lends
    // 30: with a radius of 40, cars are sent back inside 40 metres and none is lent within 70.
    bool InQuiet(Vec3 at, float margin) const {
        return quietRadius > 0 &&
               glm::length(engine::Vec2(at.x - quietCentre.x, at.z - quietCentre.z)) < quietRadius + margin;
    }

    void SendBackQuieted() {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        if (!pool) return;
        // Cars are collected first because returning one shuts down its driver, which holds a
        // pointer to spawned and could change the list during the loop.
        std::vector<engine::SceneObject*> back;
        for (int i = 0; i < spawned.Count(); ++i)
            if (auto* car = spawned[i].Get(); car && InQuiet(car->Owner().Position(), 0)) back.push_back(&car->Owner());
        for (auto* car : back) pool->ReturnToPool(car);
    }

    static engine::SceneObject* PlayerBody() {
        // The port may be unset; callers take null to mean there is no player.
        auto& body = game::core::GamePorts().Interface.PlayerBody;
        return body ? body() : nullptr;
    }

    /// A point of the graph around Old Town where a car can start: with links, `away` metres
    /// or more from the camera (and out of its view when `unseen`), its lane start free of cars.
    bool Lend(const std::string& name, float away, bool unseen) {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        auto* physics = TheWorld().Service<engine::PhysicsWorld>();
        engine::SceneObject* eye = TheWorld().Find("MainCamera");
        // True means the name is settled and false means try again later, so missing services keep
        // the name waiting.
        if (!pool || !physics) return false;
        const engine::Template* carTemplate = nullptr;
        // A faulty name in the settings costs only that car and leaves the rest of the traffic
        // running.
        try {
            carTemplate = &vehicles::CarTemplate(name);
        } catch (const std::exception& error) {
            engine::log::Error("Traffic starter: {}", error.what());
            return true;  // never lent: do not try again
        }
        auto& random = engine::Random::Source();
        const int count = map->Count();
        const int first = random.Range(0, count);
        for (int k = 0; k < count; ++k) {
            const RoadMapPoint& point = (*map)[(first + k) % count];
            if (point.links.empty()) continue;
            const Vec3 at = point.Point;
            // Around holds x and z, so the second part of the Vec2 is the point's z.
            if (glm::length(engine::Vec2(at.x, at.z) - Settings.Around) > Settings.Radius) continue;
            if (InQuiet(at, 30)) continue;
            if (eye && glm::length(at - eye->Position()) < away) continue;
            if (unseen) {
                auto* camera = game::camera::CameraManager::Instance();
                if (camera && camera->IsInCameraFrustrum(at + Vec3(0, 1, 0))) continue;
                // Only refills need an active sector; the first cars at scene start skip this
                // test.
                if (auto* sectors = game::core::SectorManager::InstanceOrNull();
                    sectors && !sectors->IsInActiveSector(at))
                    continue;
            }
            const RoadMapPoint& destination = game::city::RoadLanes::BestDestinationPoint(*map, point);
            const int line = random.Range(1, point.LineCount + 1);
            Vec3 start{0}, end{0};
            lanes.CalcTargetPoint(*map, point, destination, line, start, end);
            if (glm::length(end - start) < 8) continue;
            engine::Collider* near[4];
            if (physics->OverlapSphere(start, 8, near,
                                       engine::Layers::Mask({"BigDynamic", "BigDynamicOnly", "Character"}),
                                       engine::QueryTriggers::Ignore) > 0)
                continue;
            Place(*pool, *carTemplate, name, point, destination, line, start, end);
            return true;
        }
        return false;
    }

    void Place(game::core::PoolManager& pool, const engine::Template& carTemplate, const std::string& name,
               const RoadMapPoint& from, const RoadMapPoint& to, int line, Vec3 start, Vec3 end) {
        const Vec3 along = glm::normalize(Vec3(end.x - start.x, 0, end.z - start.z));
        // The lane line floats half a metre over the road.
        const Vec3 ground = start - Vec3(0, lanes.LinePointUpShift, 0);
        auto& carObject = pool.GetFromPool(carTemplate, ground, engine::LookRotation(along));
        carObject.SetParent(nullptr);
        auto* car = carObject.Get<DrivableVehicle>();
        auto* body = car ? car->MainRigidbody() : nullptr;
        // No return event is attached yet, so the name does not reach missing. Lend still reports
        // true, and this car is not tried again.
        if (!car || !body) {
            pool.ReturnToPool(&carObject);
            return;
        }
        engine::SceneObject* seat = car->VehiclePoints.TrafficDriverPosition.Get();
        // The driver takes the car's own seat pose where there is one, otherwise the car's ground
        // point and heading.
        auto& driverObject = pool.GetFromPool(TrafficDriverTemplate(), seat ? seat->Position() : ground,
                                              seat ? seat->Rotation() : carObject.Rotation());
        auto* driver = driverObject.Get<TrafficDriver>();
        driverObject.SetParent(&carObject);
        // Captures nothing and looks the pool up when called. Returning the car runs its return
        // event, which queues a replacement.
        driver->OutOfRange = [](DrivableVehicle& vehicle, TrafficDriver&) {
            if (auto* p = game::core::PoolManager::InstanceOrNull()) p->ReturnToPool(&vehicle.Owner());
        };
        // Both pointers lead into this component and are shared by all its drivers.
        driver->SpawnedVehiclesList = &spawned;
        driver->Lanes = &lanes;
        // Tied to the driver and not the car, so DeInit runs whichever way the driver gets back to
        // its pool.
        pool.AddBeforeReturnEvent(&driverObject,
                                  {engine::Ref<engine::Object>(*this), nullptr, [](engine::SceneObject& o) {
                                       if (auto* d = o.Get<TrafficDriver>()) d->DeInit();
                                   }});
        engine::Ref<engine::SceneObject> driverRef(driverObject);
        // The name is captured by copy: the parameter may refer to the last entry of missing,
        // which OnStep removes right after a successful lend.
        pool.AddBeforeReturnEvent(&carObject, {engine::Ref<engine::Object>(*this), this,
                                               [this, driverRef, name](engine::SceneObject& returning) {
                                                   missing.push_back(name);
                                                   auto* p = game::core::PoolManager::InstanceOrNull();
                                                   // Only a driver still sitting under this car goes
                                                   // back with it; its own event then runs DeInit.
                                                   if (p && driverRef && driverRef->Parent() == &returning)
                                                       p->ReturnToPool(driverRef.Get());
                                               }});
        // Init comes last, once the lists, lanes and events the driver works with are set.
        driver->Init(*map, *body, seat, from, to, line);
    }

    static constexpr const char* PoliceCarName = "PoliceCar";
    // Seconds of game time after the cap was last reached.
    static constexpr float CopsSpawnCooldown = 1;
    static constexpr int CopsPerStar = 1;
    /// Police cars come from no farther than this from the player.
    static constexpr float PoliceSpawnDistance = 120;

    // Shared with the city's CityRoads, so the graph stays alive while this component uses it.
    // Null means no traffic at all.
    std::shared_ptr<RoadMap> map;
    game::city::RoadLanes lanes;
    std::vector<engine::Ref<engine::SceneObject>> police;
    // Slots in use, which can differ from the size of police: a slot may be freed while its car is
    // still standing in the street.
    int cops = 0;
    int maxCops = 0;
    // Far enough in the past that the first police car is not held up by the cooldown.
    double lastCopsSpawnTime = -1000;
    // Nothing in this class adds to the list; it is handed to each driver and only read here.
    game::city::traffic::VehicleListScriptable spawned;
    // One entry for each returned car, so a name can appear more than once. The newest is tried
    // first.
    std::vector<std::string> missing;
    float refill = RefillPeriod;
    Vec3 quietCentre{0};
    float quietRadius = 0;
};

}  // namespace

// Only adds the component; loading the settings and finding the city wait for OnStart.
void InstallTrafficStarter(engine::SceneObject& services) { services.Add<TrafficStarter>(); }

void QuietTraffic(engine::World& world, Vec3 centre, float radius) {
    // Does nothing when the world has no starter. A circle set before OnStart still counts,
    // because OnStart replaces the settings but not the circle, and the first lends check it.
    for (auto* starter : world.FindComponents<TrafficStarter>(true)) starter->Quiet(centre, radius);
}

}  // namespace content::city
