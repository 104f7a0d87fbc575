/*
 * Looks up SDL's codes by name and back, turning SDL's own markers for an unknown name into the 0
 * and -1 that callers test for.
 */
#include "engine/input/keys.h"

#include <SDL.h>

namespace engine {

Scancode ScancodeFromName(std::string_view name) {
    // SDL takes a null-terminated string, which a string_view need not be, so the name is copied
    // first.
    std::string text(name);
    SDL_Scancode code = SDL_GetScancodeFromName(text.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? 0 : static_cast<Scancode>(code);
}

std::string ScancodeName(Scancode code) {
    // Code 0 stands for an unknown key, so it gives an empty name.
    if (code <= 0 || code >= ScancodeCount) return {};
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

int ControllerAxisFromName(std::string_view name) {
    std::string text(name);
    SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(text.c_str());
    return axis == SDL_CONTROLLER_AXIS_INVALID ? -1 : static_cast<int>(axis);
}

int ControllerButtonFromName(std::string_view name) {
    std::string text(name);
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
    return button == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(button);
}

}  // namespace engine
