#pragma once
// The game scene's dialog player: the dialog box at the bottom centre (the speaker's portrait,
// name and typed line), a tap, click, Space or Enter anywhere to go on, and the DialogManager that
// plays the story's dialogs (resources/missions/dialogs).

namespace engine {
class SceneObject;
}

namespace content::missions {

/// Builds the panel under the game canvas (which carries the panel switcher) and the manager on
/// `services`.
void InstallDialogs(engine::SceneObject& services, engine::SceneObject& canvas);

}  // namespace content::missions
