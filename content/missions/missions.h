#pragma once
// What the game scene gets of the missions: the dialog player, the training hints and the
// achievements.

namespace engine {
class SceneObject;
}

namespace content::missions {

/// Installs them on `services`, their panels on the game canvas (after its screens are built).
void InstallMissions(engine::SceneObject& services, engine::SceneObject& canvas);

}  // namespace content::missions
