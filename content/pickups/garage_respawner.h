#pragma once
// The garage's respawner: a controllable respawner on the garage's floor that places the player's
// chosen vehicle, reached by the garage through its ports.

namespace engine {
class SceneObject;
}

namespace content::pickups {

/// Makes the respawner at "Places/Garage" (nothing without one), hands it to the garage and fills
/// the garage's ports; returns its object for the stash, or none.
engine::SceneObject* InstallGarageRespawner(engine::SceneObject& parent, engine::SceneObject& city);

}  // namespace content::pickups
