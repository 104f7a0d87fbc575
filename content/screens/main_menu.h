#pragma once
// The main menu: the title, play, new game, settings and quit, the two confirmations, the settings
// panel and the loading screen, switched one at a time by the canvas's MenuPanelManager.

namespace engine {
class SceneObject;
}

namespace game::core {
class LocalSoundManager;
}

namespace content::screens {

/// Builds the menu's panels under `canvas` and the switcher on it. `volumes`: the menu's volume
/// keeper, for the settings panel.
void BuildMainMenu(engine::SceneObject& canvas, game::core::LocalSoundManager* volumes = nullptr);

}  // namespace content::screens
