#include "content/vehicles/vehicle_services.h"

#include <cmath>
#include <vector>

#include "content/vehicles/car_templates.h"
#include "content/vehicles/special_vehicles.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/player/player.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/factions/factions_manager.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"
#include "game/core/ports.h"
#include "game/core/timing/slow_update_proc.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/weapons/explosions/explosion_ports.h"

namespace content::vehicles {
namespace {

using engine::Vec3;
using game::character::damage::HitEntity;
using game::vehicles::VehicleStatus;

class VehiclePortsLink final : public engine::Component {
    void OnCreate() override {
        game::city::entities::EntityManager::Ports().VehicleOf = [](HitEntity& entity) -> engine::SceneObject* {
            auto* status = dynamic_cast<VehicleStatus*>(&entity);
            auto* vehicle = status ? status->RootVehicle() : nullptr;
            return vehicle ? &vehicle->Owner() : nullptr;
        };
        game::weapons::explosions::GameExplosionPorts().VehicleBody = [](HitEntity& entity,
                                                                         bool& heavy) -> engine::Rigidbody* {
            auto* status = dynamic_cast<VehicleStatus*>(&entity);
            auto* vehicle = status ? status->RootVehicle() : nullptr;
            if (!vehicle) return nullptr;
            heavy = vehicle->GetVehicleType() == game::vehicles::VehicleType::Tank;
            return vehicle->MainRigidbody();
        };
        // A blown-up vehicle is no kill for the combos.
        game::character::combos::Ports().IsVehicle = [](HitEntity& victim) {
            return dynamic_cast<VehicleStatus*>(&victim) != nullptr;
        };
        auto& ports = game::vehicles::GameVehiclePorts();
        ports.Player = []() -> game::character::player::Player* {
            auto& body = game::core::GamePorts().Interface.PlayerBody;
            engine::SceneObject* object = body ? body() : nullptr;
            return object ? object->Get<game::character::player::Player>() : nullptr;
        };
        ports.PlayerAttackHuman = [](HitEntity& driver) {
            if (auto* factions = game::city::factions::FactionsManager::InstanceOrNull())
                factions->PlayerAttackHuman(driver);
        };
        ports.CommitedACrime = [] {
            if (auto* factions = game::city::factions::FactionsManager::InstanceOrNull()) factions->CommitedACrime();
        };
        ports.PlayerStat = [](int stat) {
            auto& body = game::core::GamePorts().Interface.PlayerBody;
            engine::SceneObject* object = body ? body() : nullptr;
            auto* player = object ? object->Get<game::character::player::Player>() : nullptr;
            return player ? player->stats.GetPlayerStat(static_cast<game::character::stats::StatsList>(stat)) : 0.0f;
        };
    }
    void OnDestroy() override {
        game::city::entities::EntityManager::Ports().VehicleOf = nullptr;
        game::weapons::explosions::GameExplosionPorts().VehicleBody = nullptr;
        game::character::combos::Ports().IsVehicle = nullptr;
        auto& ports = game::vehicles::GameVehiclePorts();
        ports.Player = nullptr;
        ports.PlayerAttackHuman = nullptr;
        ports.CommitedACrime = nullptr;
        ports.PlayerStat = nullptr;
    }
};

float GroundAt(engine::PhysicsWorld& physics, Vec3 at, bool& found) {
    engine::RaycastHit hit;
    found = physics.Raycast(at + Vec3(0, 4, 0), Vec3(0, -1, 0), hit, 10.0f, engine::Layers::Scenery(),
                            engine::QueryTriggers::Ignore);
    return found ? hit.Point.y : at.y;
}

struct ParkedSpot {
    const char* Name;
    Vec3 Position{0};
    float Yaw = 0;
    bool Taken = false;  ///< a car lent for the spot has not gone back to its pool
};

/// The kerb spots outside the hero's front door, each with the car model parked there. None when
/// the city has no such door or no kerb is found.
std::vector<ParkedSpot> FindParkedSpots(engine::SceneObject& city) {
    std::vector<ParkedSpot> spots;
    engine::SceneObject* door = city.Find("Places/HeroFlatDoor");
    auto* physics = city.TheWorld().Service<engine::PhysicsWorld>();
    if (!door || !physics) return spots;
    physics->SyncTransforms();
    Vec3 out = door->Forward();
    out.y = 0;
    out = glm::length(out) > 1e-3f ? glm::normalize(out) : Vec3(0, 0, 1);
    const Vec3 along = glm::cross(Vec3(0, 1, 0), out);
    // Walk out from the door to the kerb's drop: the road starts there.
    bool found = false;
    const float pavement = GroundAt(*physics, door->Position() + out * 1.0f, found);
    float kerb = -1;
    for (float d = 1.5f; d < 16 && kerb < 0; d += 0.25f) {
        const float y = GroundAt(*physics, door->Position() + out * d, found);
        if (found && y < pavement - 0.08f) kerb = d;
    }
    if (kerb < 0) {
        engine::log::Warn("No kerb found outside the hero's door; no cars parked");
        return spots;
    }
    struct Parked {
        const char* Name;
        float Along;
    };
    // Nose to tail with room between, the saloon at the head of the line with the road free ahead.
    const Parked parked[] = {{"Hatchback", 4.0f},   {"Taxi", -5.0f},   {"SportsCar", 13.0f},
                             {"PoliceCar", -14.0f}, {"Saloon", 22.0f}, {"Van", -23.5f}};
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    for (const Parked& car : parked) {
        Vec3 at = door->Position() + out * (kerb + 1.25f) + along * car.Along;
        at.y = GroundAt(*physics, at, found) + 0.02f;
        if (found) spots.push_back({car.Name, at, yaw});
    }
    return spots;
}

/// Parks the cars once the whole scene stands (the pool registers as the scene starts), and parks
/// a car again in each spot whose car has gone back to its pool (driven off and left far away,
/// cleared with its sector, blown up), as soon as the spot's sector is active again and the
/// camera does not see the spot.
class ParkedCars final : public engine::Component {
public:
    /// Seconds between two looks at the empty spots.
    static constexpr float RefillPeriod = 2;
    /// Nearer than this to the camera a spot is never refilled, seen or not; farther than
    /// RefillUnseenDistance a car appearing goes unnoticed even in view.
    static constexpr float RefillMinDistance = 25;
    static constexpr float RefillUnseenDistance = 90;

private:
    void OnStart() override {
        if (engine::SceneObject* city = TheWorld().Find("City")) spots = FindParkedSpots(*city);
        Refill(true);
    }
    void OnStep() override { refill.ProceedOnFixedUpdate(); }

    bool Hidden(const ParkedSpot& spot) const {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return true;
        const float distance = glm::distance(camera->Owner().Position(), spot.Position);
        if (distance < RefillMinDistance) return false;
        if (distance > RefillUnseenDistance) return true;
        return !camera->InFrustum(engine::Bounds{spot.Position + Vec3(0, 1, 0), Vec3(3, 1.5f, 3)});
    }

    void Refill(bool atStart) {
        auto* pool = game::core::PoolManager::InstanceOrNull();
        if (!pool) return;
        auto* sectors = game::core::SectorManager::InstanceOrNull();
        for (std::size_t i = 0; i < spots.size(); ++i) {
            ParkedSpot& spot = spots[i];
            if (spot.Taken) continue;
            if (!atStart && ((sectors && !sectors->IsInActiveSector(spot.Position)) || !Hidden(spot))) continue;
            try {
                engine::SceneObject& car =
                    pool->GetFromPool(CarTemplate(spot.Name), spot.Position, engine::Euler({0, spot.Yaw, 0}));
                spot.Taken = true;
                pool->AddBeforeReturnEvent(&car,
                                           game::core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), &spot,
                                                                              [this, i](engine::SceneObject&) {
                                                                                  if (i < spots.size())
                                                                                      spots[i].Taken = false;
                                                                              }});
            } catch (const std::exception& error) {
                engine::log::Error("Parked car {}: {}", spot.Name, error.what());
            }
        }
    }

    std::vector<ParkedSpot> spots;
    game::core::SlowUpdateProc refill{[this] { Refill(false); }, RefillPeriod};
};

}  // namespace

void InstallVehicleServices(engine::SceneObject& services) {
    services.Add<VehiclePortsLink>();
    services.Add<ParkedCars>();
    InstallSpecialVehicles(services);
}

}  // namespace content::vehicles
