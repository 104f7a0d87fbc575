#pragma once
// Reading input from game code, without holding the input system: every call goes to the current
// world's InputSystem, and reads 0 or false when there is none (a tool without input).
//
// Names are those of the virtual registry merged with the desktop bindings (input_system.h); keys
// are scancodes (keys.h); positions are pixels from the bottom left.

#include <span>
#include <string_view>

#include "engine/input/keys.h"
#include "engine/input/raw_input.h"

namespace engine {

class Input {
public:
    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// The engine's own named input of the bindings' wrapper table ("Mouse ScrollWheel", "Pan"...).
    static float WrapperAxis(std::string_view name);
    static bool WrapperButton(std::string_view name);
    static bool WrapperButtonDown(std::string_view name);
    static bool WrapperButtonUp(std::string_view name);

    static bool GetKey(Scancode key);
    static bool GetKeyDown(Scancode key);
    static bool GetKeyUp(Scancode key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 MousePosition();
    /// Wheel steps in this frame.
    static Vec2 MouseScrollDelta();
    static std::span<const Touch> Touches();
    static Vec2 ScreenSize();

    static bool CursorLocked();
    static void SetCursorLocked(bool on);
    static bool CursorVisible();
    static void SetCursorVisible(bool on);
    static bool CursorConfined();
    static void SetCursorConfined(bool on);
};

}  // namespace engine
