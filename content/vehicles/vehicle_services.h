#pragma once
// The vehicles in the game scene: the links from the registry, the blasts, the factions and the
// player's body to the vehicles, and the parked cars by the hero's flat.

namespace engine {
class SceneObject;
}

namespace content::vehicles {

/// Fills the vehicles' ports while `services` lives (and empties them when it goes), and once the
/// scene stands parks a few cars of the table at the kerb outside the hero's front door (nothing
/// when the city has no such door or the scene no pool). A spot whose car has gone back to its
/// pool gets a car again once its sector is active and the camera does not see it.
void InstallVehicleServices(engine::SceneObject& services);

}  // namespace content::vehicles
