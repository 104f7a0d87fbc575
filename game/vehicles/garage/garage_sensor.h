#pragma once
// GarageSensor: the trigger over the garage's floor. It knows the vehicles inside and places the
// player's chosen vehicle through the garage's respawner only when the garage is clear: parked cars
// the player does not sit in are taken away first; a vehicle that cannot be placed yet waits and is
// tried again every second.

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class Template;
}

namespace game::vehicles {

class VehicleSource;

class GarageSensor final : public engine::Component {
public:
    /// The garage's respawner (the city's; reached through GaragePorts).
    engine::Ref<engine::Component> GarageRespawner;
    std::vector<engine::Ref<VehicleSource>> enteredVehicles;
    bool garageOccupied = false;
    bool spawnRequest = false;
    const engine::Template* newVehicle = nullptr;

    static GarageSensor* Instance();

    void SpawnNewVehicle(const engine::Template* vehicle);
    bool CheckSpawnAvaible();
    /// One pass of the one-second retry, for tests.
    void RetryStep();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::optional<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::vehicles
