#pragma once
// Makes input by hand, through the same path as the event pump: for tests, the play-test fixture
// and the soak tool. Events take effect at the next frame start, as real ones do. Positions are
// pixels from the bottom left. Touch fingers are device numbers of your choice; the game sees
// them as finger ids from 0.

#include <string_view>

#include "engine/input/keys.h"
#include "engine/input/raw_input.h"

namespace engine {

class InputSystem;

class InputInjector {
public:
    explicit InputInjector(InputSystem& input) : input(&input) {}

    /// Throws engine::Error for an unknown key name.
    void PressKey(std::string_view name);
    void ReleaseKey(std::string_view name);
    void PressKey(Scancode key);
    void ReleaseKey(Scancode key);

    /// Moves the pointer; the movement counts for mouse look and "Mouse X".
    void MoveMouseTo(Vec2 position);
    /// Moves by pixels, as a locked cursor reports.
    void MoveMouseBy(Vec2 delta);
    void PressMouse(MouseButton button);
    void ReleaseMouse(MouseButton button);
    void Scroll(Vec2 steps);

    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);
    void TouchCancel(int finger, Vec2 position);

    void ConnectController();
    void ControllerAxis(int axis, float value);
    void ControllerButton(int button, bool down);

    void LoseFocus();
    void SetScreenSize(Vec2 pixels);

private:
    void Send(const InputEvent& event);
    InputSystem* input;
    Vec2 pointer{0};
};

}  // namespace engine
