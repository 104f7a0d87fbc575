/*
 * Forwards presses, releases and axis values to the current input system's virtual registry, and
 * remembers pressed names in holding so that disabling can release them.
 */
#include "engine/input/button_handler.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine {

void ButtonHandler::Press(std::string_view button) {
    if (auto* input = InputSystem::Current()) input->Virtual().SetButtonDown(button);
    if (std::find(holding.begin(), holding.end(), button) == holding.end()) holding.emplace_back(button);
}

void ButtonHandler::Release(std::string_view button) {
    if (auto* input = InputSystem::Current()) input->Virtual().SetButtonUp(button);
    std::erase(holding, button);
}

void ButtonHandler::SetAxis(std::string_view axis, float value) {
    if (auto* input = InputSystem::Current()) input->Virtual().SetAxis(axis, value);
}

void ButtonHandler::OnDisable() {
    // The list is moved out first because Release erases from holding, which would upset a loop
    // running over it.
    auto held = std::move(holding);
    holding.clear();
    for (auto& button : held) Release(button);
}

}  // namespace engine
