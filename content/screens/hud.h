#pragma once
// The heads-up display of the game screen, laid out after the interface sheet: top left the round
// map and the level with its bars, top right money, gems and pause, top centre the danger banner,
// bottom left beside the stick the message log. The middle of the view stays clear.

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace content::screens {

struct Hud {
    engine::SceneObject* Root = nullptr;
    engine::SceneObject* RoundMap = nullptr;  ///< The round map's picture node.
    engine::SceneObject* PlayerIcon = nullptr;
    engine::SceneObject* ViewCone = nullptr;
    engine::Button* Pause = nullptr;
    engine::Button* MapButton = nullptr;  ///< A tap on the round map opens the full map.
};

/// Builds "Hud" under `game` (the game layer).
Hud BuildHud(engine::SceneObject& game);

}  // namespace content::screens
