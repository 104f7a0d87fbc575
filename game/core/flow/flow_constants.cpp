/*
 * Maps a scene number to the name it is loaded by; without a default case, a value cast from 7
 * leaves the switch and returns "7".
 */
#include "game/core/flow/flow_constants.h"

#include "game/core/constants.h"

namespace game::core {

std::string SceneName(Constants::Scenes scene) {
    switch (scene) {
        case Constants::Scenes::Menu:
            return std::string(Scenes::Menu);
        case Constants::Scenes::Game:
            return std::string(Scenes::Game);
        case Constants::Scenes::PerformanceDetecting:
            return std::string(Scenes::PerformanceDetecting);
    }
    return std::to_string(static_cast<int>(scene));
}

}  // namespace game::core
