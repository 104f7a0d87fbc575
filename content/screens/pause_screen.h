#pragma once
// The pause screen: a column of pages (map, quests, achievements, settings) and actions (resume,
// restart, exit to the menu) beside the page shown. It has a panel switcher of its own.

namespace engine {
class Animator;
class Button;
class SceneObject;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
}
namespace game::interface {
class MiniMap;
}

namespace content::screens {

struct PauseScreen {
    engine::SceneObject* Root = nullptr;
    engine::Animator* Panel = nullptr;
    game::core::MenuPanelManager* Pages = nullptr;
    engine::Animator* Map = nullptr;
    engine::Animator* Settings = nullptr;
    engine::Button* Resume = nullptr;
    engine::Button* ExitToMenu = nullptr;
};

PauseScreen BuildPauseScreen(engine::SceneObject& canvas, game::interface::MiniMap& map);

}  // namespace content::screens
