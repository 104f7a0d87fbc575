#include "content/vehicles/vehicle_services.h"

#include <cmath>

#include "content/vehicles/car_templates.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/player/player.h"
#include "game/city/entities/entity_manager.h"
#include "game/city/factions/factions_manager.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/ports.h"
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

/// Parks the cars once the whole scene stands (the pool registers as the scene starts).
class ParkedCars final : public engine::Component {
    void OnStart() override {
        if (engine::SceneObject* city = TheWorld().Find("City")) PlaceParkedCars(*city);
    }
};

float GroundAt(engine::PhysicsWorld& physics, Vec3 at, bool& found) {
    engine::RaycastHit hit;
    found = physics.Raycast(at + Vec3(0, 4, 0), Vec3(0, -1, 0), hit, 10.0f, engine::Layers::Scenery(),
                            engine::QueryTriggers::Ignore);
    return found ? hit.Point.y : at.y;
}

}  // namespace

void InstallVehicleServices(engine::SceneObject& services) {
    services.Add<VehiclePortsLink>();
    services.Add<ParkedCars>();
}

void PlaceParkedCars(engine::SceneObject& city) {
    engine::SceneObject* door = city.Find("Places/HeroFlatDoor");
    auto* pool = game::core::PoolManager::InstanceOrNull();
    auto* physics = city.TheWorld().Service<engine::PhysicsWorld>();
    if (!door || !pool || !physics) return;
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
        return;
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
        if (!found) continue;
        try {
            pool->GetFromPool(CarTemplate(car.Name), at, engine::Euler({0, yaw, 0}));
        } catch (const std::exception& error) {
            engine::log::Error("Parked car {}: {}", car.Name, error.what());
        }
    }
}

}  // namespace content::vehicles
