#pragma once
// Names shared across the game's folders.

#include <string_view>

namespace game::core {

/// The scenes loaded by name.
struct Scenes {
    static constexpr std::string_view Menu = "Menu";
    static constexpr std::string_view Game = "Game";
    static constexpr std::string_view PerformanceDetecting = "PerformanceDetecting";
    static constexpr std::string_view ShopRoom = "ShopRoom";
};

}  // namespace game::core
