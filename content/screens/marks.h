#pragma once
// The screen marks of the game screen: the static mark of the current quest target (an icon with
// its distance), the template of the dynamic marks and the kinds they come in, the world arrow of
// the crosshair kind, and the marker floating over the player.

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds "Marks" under `game` and the services the marks need.
void BuildMarks(engine::SceneObject& game);

}  // namespace content::screens
