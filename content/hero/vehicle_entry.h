#pragma once
// The hero's way into vehicles in the game scene: the body's proximity sensor and its seat
// hit-box, and the service that walks it to a door, seats it and takes it out again, wired to the
// get-in button of the on-foot controls and the get-out button of every vehicle panel (key F).

namespace engine {
class SceneObject;
}
namespace game::character::player {
class Player;
}

namespace content::hero {

/// The sensor that finds the vehicles near the body ("VehicleSensor", 3.5 m) and the seat's
/// hit-box template; the body's blocked-door layers.
void AddVehicleEntryParts(engine::SceneObject& body, game::character::player::Player& player);
/// The entry service on `services`, its buttons found under `canvas` ("Game/Controls").
void InstallVehicleEntry(engine::SceneObject& services, engine::SceneObject& canvas);

}  // namespace content::hero
