#pragma once
// The game scene's interface: the heads-up display over the on-screen controls (map, level and
// bars, money and gems, pause, log, toast, danger banner, marks), the pause screen with its map,
// quests, achievements and settings pages, the won and lost panels, the death screen and the yes/no offer.

#include <functional>

namespace engine {
class SceneObject;
}

namespace content::screens {

/// Builds everything under `canvas` (the "UI/Canvas" object, which gets the panel switcher and the
/// UIGame root); `buildControls` adds the on-screen controls to the game layer.
void BuildGameInterface(engine::SceneObject& canvas,
                        const std::function<void(engine::SceneObject& game)>& buildControls);

}  // namespace content::screens
