/*
 * Builds one InputEvent per call, filling in the fields that its kind needs, and hands it to
 * InputSystem::Take through Send. What it remembers between calls is pointer, the last position
 * given to MoveMouseTo, which movement is measured from and mouse button events carry. Presses are
 * not paired with releases: a key or finger put down stays down until the caller sends the
 * matching event or the input system lets it go.
 */
#include "engine/input/input_injector.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {
Scancode Named(std::string_view name) {
    Scancode code = ScancodeFromName(name);
    // Failing here makes a misspelt name stop the caller at once instead of sending code 0.
    if (code == 0) throw Error(fmt::format("no key named \"{}\"", name));
    return code;
}
}  // namespace

void InputInjector::Send(const InputEvent& event) { input->Take(event); }

void InputInjector::PressKey(std::string_view name) { PressKey(Named(name)); }
void InputInjector::ReleaseKey(std::string_view name) { ReleaseKey(Named(name)); }
void InputInjector::PressKey(Scancode key) { Send({.Kind = InputEventKind::KeyDown, .Code = key}); }
void InputInjector::ReleaseKey(Scancode key) { Send({.Kind = InputEventKind::KeyUp, .Code = key}); }

void InputInjector::MoveMouseTo(Vec2 position) {
    // The delta needs the old pointer, so the update comes second: from (10, 10) to (15, 30) it is
    // (5, 20). In the other order it would be zero.
    Send({.Kind = InputEventKind::MouseMove, .Position = position, .Delta = position - pointer});
    pointer = position;
}

void InputInjector::MoveMouseBy(Vec2 delta) {
    // The pointer stays where it was, so a later MoveMouseTo still measures from the old position.
    Send({.Kind = InputEventKind::MouseMove, .Position = pointer, .Delta = delta});
}

void InputInjector::PressMouse(MouseButton button) {
    Send({.Kind = InputEventKind::MouseDown, .Code = static_cast<int>(button), .Position = pointer});
}
void InputInjector::ReleaseMouse(MouseButton button) {
    Send({.Kind = InputEventKind::MouseUp, .Code = static_cast<int>(button), .Position = pointer});
}
void InputInjector::Scroll(Vec2 steps) { Send({.Kind = InputEventKind::Wheel, .Delta = steps}); }

void InputInjector::TouchDown(int finger, Vec2 position) {
    Send({.Kind = InputEventKind::FingerDown, .Finger = finger, .Position = position});
}
void InputInjector::TouchMove(int finger, Vec2 position) {
    Send({.Kind = InputEventKind::FingerMove, .Finger = finger, .Position = position});
}
void InputInjector::TouchUp(int finger, Vec2 position) {
    Send({.Kind = InputEventKind::FingerUp, .Finger = finger, .Position = position});
}
void InputInjector::TouchCancel(int finger, Vec2 position) {
    Send({.Kind = InputEventKind::FingerCancel, .Finger = finger, .Position = position});
}

void InputInjector::ConnectController() { Send({.Kind = InputEventKind::ControllerAdded}); }
void InputInjector::ControllerAxis(int axis, float value) {
    Send({.Kind = InputEventKind::ControllerAxis, .Code = axis, .Value = value});
}
void InputInjector::ControllerButton(int button, bool down) {
    Send({.Kind = down ? InputEventKind::ControllerButtonDown : InputEventKind::ControllerButtonUp, .Code = button});
}

void InputInjector::LoseFocus() { Send({.Kind = InputEventKind::FocusLost}); }
void InputInjector::SetScreenSize(Vec2 pixels) { Send({.Kind = InputEventKind::ScreenResized, .Position = pixels}); }

}  // namespace engine
