#pragma once
// The garage in the game scene: the sensor on the trigger of the city's Garage place and the
// manager that keeps the player's chosen vehicle there.

namespace engine {
class SceneObject;
}

namespace content::vehicles {

/// The sensor goes on "Places/Garage/GarageSensor" under `city`, the manager on `services`.
void InstallGarage(engine::SceneObject& services, engine::SceneObject& city);

}  // namespace content::vehicles
