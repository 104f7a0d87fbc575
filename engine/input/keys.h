#pragma once
// Keys are named by scancode: the position on the keyboard, not the letter printed on it, so the
// bindings work on any layout. Numbers are USB usage numbers (A is 4, Space 44).

#include <string>
#include <string_view>

namespace engine {

using Scancode = int;
constexpr int ScancodeCount = 512;

/// "W", "Space", "Left Shift", "Escape", "Tab", "1", "Keypad -"...; 0 when unknown.
Scancode ScancodeFromName(std::string_view name);
std::string ScancodeName(Scancode code);

/// Controller axis and button names of the bindings file ("leftx", "righty", "a", "start"); -1
/// when unknown.
int ControllerAxisFromName(std::string_view name);
int ControllerButtonFromName(std::string_view name);
constexpr int ControllerAxisCount = 6;
constexpr int ControllerButtonCount = 32;

}  // namespace engine
