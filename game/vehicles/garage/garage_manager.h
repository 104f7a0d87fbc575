#pragma once
// GarageManager: keeps the player's chosen vehicle standing in the garage. The choice is stored in
// the profile ("MainVehicle", the catalogue item's id); at start the main respawner places it, and
// a new choice goes to the garage's sensor, which places it once the garage is clear.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace game::vehicles {

class GarageSensor;

class GarageManager final : public engine::Component {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    engine::Ref<engine::Component> MainRespawner;
    engine::Ref<vehicles::GarageSensor> GarageSensor;

    static GarageManager* Instance();

    /// Places the stored choice with the main respawner.
    void ResetVehicle();
    /// The player equipped the vehicle item `itemId` whose template is `vehiclePrefab`.
    void SetVehicle(int itemId, const engine::Template& vehiclePrefab);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game::vehicles
