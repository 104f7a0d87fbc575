/*
 * Fills the people pools, connects the people's ports and keeps a set number of walkers on the
 * sidewalks. InstallPeople adds one DoorWalkers component and hands it the sidewalk graph and the
 * door; when it starts, it fills the pools and spawns the first group, and later passes replace
 * whoever is gone, one at a time. Each person taken from the pool is listed in `walkers` and
 * struck off by an event when it goes back, so the length of that list decides whether another is
 * needed. A quiet circle works through the same path, by returning people to the pool and refusing
 * start points near it.
 */
#include "content/people/npc/people_services.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/city/build_city.h"
#include "content/people/npc/civilian_looks.h"
#include "content/people/npc/npc_templates.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/sensors/sensor_ports.h"
#include "game/character/sensors/water_sensor.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/pedestrian_humanoid_controller.h"
#include "game/city/people/people_ports.h"
#include "game/city/people/talking_object.h"
#include "game/city/road_lanes.h"
#include "game/city/road_map.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/timing/slow_update_proc.h"

namespace content::people::npc {
namespace {

using engine::Vec3;
namespace people = game::city::people;
using game::city::RoadLanes;
using game::city::RoadMap;
using game::city::RoadMapPoint;

/// Keeps a few people walking the sidewalks round the hero's door: the first ones close by, the
/// ones that make up for people gone (cleared away, walked off) out of the camera's reach.
class DoorWalkers final : public engine::Component {
public:
    // OnStart reads this graph and the door, so both must be set before it runs. Without a graph
    // nobody is spawned.
    std::shared_ptr<const RoadMap> Sidewalks;
    engine::Ref<engine::SceneObject> Door;
    int Count = OldTownWalkers;

    /// Keeps the walkers out of a circle round `centre` (x, z); a radius of 0 ends it.
    void Quiet(Vec3 centre, float radius) {
        quietCentre = centre;
        quietRadius = radius;
        // Clears the circle at once rather than at the next step. With a radius of 0 InQuiet is
        // false everywhere, so nobody is sent back.
        SendBackQuieted();
    }

private:
    static constexpr float FirstRadius = 35;    // m round the door
    static constexpr float FirstClearance = 8;  // m kept clear before the door
    static constexpr float NearestLater = 30;   // m from the camera
    static constexpr float FarthestLater = 70;

    void OnStart() override {
        auto& ports = people::Ports();
        // The lambda holds its own shared pointer, so the graph outlives this component for as
        // long as the port is set.
        ports.PedestrianMap = [map = Sidewalks] { return map.get(); };
        // People die in their own clothes (the death ragdolls per cause are the hero's).
        ports.SpecificRagdoll = [](game::character::damage::DamageType, people::HumanoidStatusNPC&) {
            return static_cast<const engine::Template*>(nullptr);
        };
        // The hero's proximity trigger: a calm person it meets greets it.
        game::character::sensors::GameSensorPorts().GreetIfCalm = [](engine::Collider& other) {
            // The collider may sit on a child of the person, hence the search through the parents.
            // Things that are not people, or have no voice, are passed over.
            auto* npc = other.Owner().GetInParent<people::BaseNPC>();
            auto* voice = npc ? npc->NPCPhrases.Get() : nullptr;
            if (voice && voice->IsGreetingAvaible())
                voice->TalkPhraseOfType(people::TalkingObject::PhraseType::Greeting);
        };
        auto& pool = game::core::PoolManager::Instance();
        // The pools are filled before the first Spawn below, which draws from them.
        for (int look = 0; look < CivilianLookCount; ++look) {
            pool.InitPoolingPrefab(CivilianTemplate(look), 1);
            pool.InitPoolingPrefab(CivilianRagdoll(look), 1);
        }
        pool.InitPoolingPrefab(SimpleControllerTemplate(), 2);
        // One walking controller for each person that is kept on the street.
        pool.InitPoolingPrefab(PedestrianControllerTemplate(), Count);
        // If no point suits the first group, these calls add nobody, and KeepCount makes up the
        // number later with people out of the camera's reach.
        for (int i = 0; i < Count; ++i) Spawn(true);
    }
    // The ports are shared beyond this component, so the callbacks it installed are taken out
    // again, which also lets go of the sidewalk graph.
    void OnDestroy() override {
        people::Ports().PedestrianMap = nullptr;
        people::Ports().SpecificRagdoll = nullptr;
        game::character::sensors::GameSensorPorts().GreetIfCalm = nullptr;
    }
    void OnStep() override {
        // Checked on every step, not at the slow pace of KeepCount, so that a person walking into
        // the circle is gone at once.
        if (quietRadius > 0) SendBackQuieted();
        slowUpdate.ProceedOnFixedUpdate();
    }

    // Measures on the ground only; height is ignored. `margin` widens the circle but does nothing
    // while no circle is set.
    bool InQuiet(Vec3 at, float margin) const {
        return quietRadius > 0 &&
               glm::length(engine::Vec2(at.x - quietCentre.x, at.z - quietCentre.z)) < quietRadius + margin;
    }

    void SendBackQuieted() {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        if (!pool) return;
        // Collected first and returned afterwards: ReturnToPool leads to Forget, which erases from
        // `walkers` and would break a loop still running over it.
        std::vector<engine::SceneObject*> back;
        for (const auto& npc : walkers)
            if (npc && InQuiet(npc->Owner().Position(), 0)) back.push_back(&npc->Owner());
        for (auto* npc : back) pool->ReturnToPool(npc);
    }

    // Adds at most one person per pass, so a street short of three fills up over three passes.
    void KeepCount() {
        if (static_cast<int>(walkers.size()) < Count) Spawn(false);
    }

    // Also drops references whose person no longer exists, so that they stop counting as walkers.
    void Forget(engine::SceneObject& returning) {
        std::erase_if(walkers, [&returning](const engine::Ref<people::BaseNPC>& npc) {
            return !npc || &npc->Owner() == &returning;
        });
    }

    // Without a main camera the door stands in for the viewer, and without a door the origin.
    Vec3 Viewer() const {
        auto* camera = engine::Camera::Main();
        return camera ? camera->Owner().Position() : (Door ? Door->Position() : Vec3(0));
    }

    bool Suits(const RoadMapPoint& point, bool first) const {
        // A point without links leads nowhere. The 20 m margin keeps new people from starting just
        // outside the circle: with a radius of 10, none starts within 30 m of its centre.
        if (point.links.empty() || InQuiet(point.Point, 20)) return false;
        // The hero comes out of that door: nobody starts on its doorstep, in its way.
        if (first) {
            if (!Door) return false;
            const float fromDoor = glm::distance(point.Point, Door->Position());
            return fromDoor > FirstClearance && fromDoor < FirstRadius;
        }
        const float away = glm::distance(point.Point, Viewer());
        return away > NearestLater && away < FarthestLater;
    }

    void Spawn(bool first) {
        if (!Sidewalks || Sidewalks->Count() == 0) return;
        std::vector<const RoadMapPoint*> candidates;
        for (int i = 0; i < Sidewalks->Count(); ++i)
            if (Suits((*Sidewalks)[i], first)) candidates.push_back(&(*Sidewalks)[i]);
        if (candidates.empty()) return;
        const RoadMapPoint& from =
            *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        const RoadMapPoint& to = RoadLanes::BestDestinationPoint(*Sidewalks, from, engine::Random::Source());
        const int line = engine::Random::Range(1, std::max(1, from.LineCount) + 1);
        Vec3 start{0};
        Vec3 end{0};
        lanes.CalcTargetSidewalkPoint(*Sidewalks, from, to, line, start, end);

        auto& pool = game::core::PoolManager::Instance();
        // Looks are handed out in turn and CivilianTemplate wraps the number, so twelve spawns in
        // a row give twelve different looks.
        auto* npc = pool.GetFromPool<people::BaseNPC>(CivilianTemplate(nextLook++), start);
        if (!npc) return;
        walkers.push_back(engine::Ref<people::BaseNPC>(*npc));
        // Registered right after the person joins the list, so that its return removes it and
        // opens a place for KeepCount to fill.
        pool.AddBeforeReturnEvent(&npc->Owner(), game::core::PoolManager::PoolEvent{
                                                     engine::Ref<engine::Object>(*this), this,
                                                     [this](engine::SceneObject& returning) { Forget(returning); }});
        // The body may have been used before, so its sensor starts afresh.
        if (auto* sensor = npc->WaterSensor.Get()) sensor->Reset();
        npc->Owner().SetParent(nullptr, true);
        Vec3 along = end - start;
        along.y = 0;
        // Start and end can fall together; normalising a zero vector would give an invalid
        // heading, so the person then keeps the one it has.
        if (glm::length(along) > 1e-3f) npc->Owner().SetForward(glm::normalize(along));
        // Replaces the template's Simple, so that walking is this person's calm state.
        npc->QuietControllerType = people::NPCControllerType::Pedestrian;
        people::BaseControllerNPC* controller = nullptr;
        npc->ChangeController(people::NPCControllerType::Pedestrian, controller);
        // The cast gives null both for a missing controller and for one of another kind, and the
        // path is then left unset.
        if (auto* walker = dynamic_cast<people::PedestrianHumanoidController*>(controller))
            walker->InitPedestrianPath(*Sidewalks, from, to, line);
    }

    RoadLanes lanes;
    std::vector<engine::Ref<people::BaseNPC>> walkers;
    int nextLook = 0;
    game::core::SlowUpdateProc slowUpdate{[this] { KeepCount(); }, 2.0f};
    Vec3 quietCentre{0};
    float quietRadius = 0;
};

}  // namespace

void QuietPeople(engine::World& world, Vec3 centre, float radius) {
    // A circle replaces the one before it: each DoorWalkers holds a single centre and radius.
    for (auto* walkers : world.FindComponents<DoorWalkers>(true)) walkers->Quiet(centre, radius);
}

void InstallPeople(engine::SceneObject& services, engine::SceneObject& city) {
    auto* roads = city.Get<content::city::CityRoads>();
    auto& walkers = services.AddChild("People").Add<DoorWalkers>();
    if (roads) walkers.Sidewalks = roads->Maps.Pedestrians;
    walkers.Door = engine::Ref<engine::SceneObject>(city.Find("Places/HeroFlatDoor"));
}

}  // namespace content::people::npc
