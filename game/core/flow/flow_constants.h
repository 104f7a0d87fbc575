#pragma once
// The scenes loaded by number and the state the main menu opens in. A scene is always loaded by the
// name of its value, so the scenes of the game bear exactly these names.

#include <string>

namespace game::core {

struct Constants {
    enum class Scenes { Menu = 0, Game = 1, PerformanceDetecting = 2 };
    enum class MenuState { None = 0, Levels = 1 };
};

/// "Menu", "Game" or "PerformanceDetecting", the names of game::core::Scenes; a value outside the
/// list gives its number as text, which no scene bears, so loading it is reported by the engine and
/// loads nothing.
std::string SceneName(Constants::Scenes scene);

}  // namespace game::core
