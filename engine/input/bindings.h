#pragma once
// Desktop bindings: which keys, mouse buttons, mouse movement, wheel and controller sticks feed
// which named axes and buttons. Read from resources/input/bindings.json; keys by scancode name.
//
// Tables:
// - Game: merged into the virtual registry's reads (the names the on-screen widgets write), without
//   registering those names.
// - Wrapper: the engine's own named axes and buttons for the framework's input wrapper ("Mouse X",
//   "Mouse ScrollWheel", "Pan"...), read apart from the registry.
// - Widgets: the key of each on-screen button that has one (a desktop shows it on the button).
// - Developer: M held with another key, and the lone developer keys. None of these may appear in
//   the other tables; the loader refuses a file that does that.
//
// Axis sources add up: keys give +1 / -1 while held; "mouse" is pixels moved this frame times
// MouseScale; "look" is pixels moved this frame divided by the larger screen side, only while the
// cursor is locked; "wheel" is steps this frame times WheelScale; "controller" is the stick times
// ControllerScale beyond DeadZone. Mouse buttons count only while the cursor is locked: while it is
// free the mouse is a finger on the widgets.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.h"

namespace engine {

enum class PlaneAxis { None, X, Y };

struct AxisBinding {
    std::vector<Scancode> Positive;
    std::vector<Scancode> Negative;
    PlaneAxis Mouse = PlaneAxis::None;
    float MouseScale = 1;
    PlaneAxis Look = PlaneAxis::None;
    PlaneAxis Wheel = PlaneAxis::None;
    float WheelScale = 1;
    int Controller = -1;
    float ControllerScale = 1;
    float DeadZone = 0.2f;
};

struct ButtonBinding {
    std::vector<Scancode> Keys;
    std::vector<int> MouseButtons;  ///< 0 left, 1 right, 2 middle
    std::vector<int> ControllerButtons;
};

struct BindingTable {
    std::map<std::string, AxisBinding, std::less<>> Axes;
    std::map<std::string, ButtonBinding, std::less<>> Buttons;
};

struct DeveloperKeys {
    Scancode Hold = 0;               ///< M
    std::vector<Scancode> WithHold;  ///< S, H, P, C, R, T, V, G, A
    std::vector<Scancode> Alone;     ///< O, X, L, K, P, 7, B, keypad minus (and M itself)
};

struct Bindings {
    BindingTable Game;
    BindingTable Wrapper;
    std::map<std::string, std::vector<Scancode>, std::less<>> Widgets;
    DeveloperKeys Developer;
};

/// Parses a bindings file. Throws engine::Error naming the file, the entry and the field.
Bindings ParseBindings(std::string_view jsonText, std::string_view fileName);
Bindings LoadBindingsFile(const std::filesystem::path& path);
/// The game's own file, resources/input/bindings.json.
Bindings LoadDesktopBindings();

}  // namespace engine
