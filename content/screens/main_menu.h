#pragma once
// The main menu: the title, play, new game, settings and quit, the two confirmations, the settings
// panel and the loading screen, switched one at a time by the canvas's MenuPanelManager.

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds the menu's panels under `canvas` and the switcher on it.
void BuildMainMenu(engine::SceneObject& canvas);

}  // namespace content::screens
