#pragma once
// The vehicles in the game scene: the links from the registry, the blasts, the factions and the
// player's body to the vehicles, and the parked cars by the hero's flat.

namespace engine {
class SceneObject;
}

namespace content::vehicles {

/// Fills the vehicles' ports while `services` lives (and empties them when it goes), and once the
/// scene stands parks the cars by the hero's flat (PlaceParkedCars on the scene's "City").
void InstallVehicleServices(engine::SceneObject& services);
/// Parks a few cars of the table at the kerb of the street outside the hero's front door, lent
/// from the scene's pool. Nothing when the city has no such door or the scene no pool.
void PlaceParkedCars(engine::SceneObject& city);

}  // namespace content::vehicles
