/*
 * Turns static calls into calls on the current world's InputSystem, looked up anew each time, so
 * no pointer outlives a change of world. Reads go through the Read helper, which supplies a
 * fallback when there is no system; the cursor setters look it up themselves and otherwise do
 * nothing. Named axes and buttons are answered by InputSystem, while keys, mouse, touches and
 * cursor state come straight from its raw input and so bypass the bindings.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {
namespace {
// Callers name T because it cannot be deduced from the lambda. The default fallback is an empty T:
// 0, false or an empty span.
template <class T, class F>
T Read(F&& read, T otherwise = {}) {
    InputSystem* system = InputSystem::Current();
    return system ? read(*system) : otherwise;
}
}  // namespace

float Input::GetAxis(std::string_view name) {
    return Read<float>([&](InputSystem& s) { return s.GetAxis(name); });
}
bool Input::GetButton(std::string_view name) {
    return Read<bool>([&](InputSystem& s) { return s.GetButton(name); });
}
bool Input::GetButtonDown(std::string_view name) {
    return Read<bool>([&](InputSystem& s) { return s.GetButtonDown(name); });
}
bool Input::GetButtonUp(std::string_view name) {
    return Read<bool>([&](InputSystem& s) { return s.GetButtonUp(name); });
}
float Input::WrapperAxis(std::string_view name) {
    return Read<float>([&](InputSystem& s) { return s.WrapperAxis(name); });
}
bool Input::WrapperButton(std::string_view name) {
    return Read<bool>([&](InputSystem& s) { return s.WrapperButton(name); });
}
bool Input::WrapperButtonDown(std::string_view name) {
    return Read<bool>([&](InputSystem& s) { return s.WrapperButtonDown(name); });
}
bool Input::WrapperButtonUp(std::string_view name) {
    return Read<bool>([&](InputSystem& s) { return s.WrapperButtonUp(name); });
}
bool Input::GetKey(Scancode key) {
    return Read<bool>([&](InputSystem& s) { return s.Raw().Key(key); });
}
bool Input::GetKeyDown(Scancode key) {
    return Read<bool>([&](InputSystem& s) { return s.Raw().KeyDown(key); });
}
bool Input::GetKeyUp(Scancode key) {
    return Read<bool>([&](InputSystem& s) { return s.Raw().KeyUp(key); });
}
bool Input::GetMouseButton(MouseButton button) {
    return Read<bool>([&](InputSystem& s) { return s.Raw().Mouse(button); });
}
bool Input::GetMouseButtonDown(MouseButton button) {
    return Read<bool>([&](InputSystem& s) { return s.Raw().MouseDown(button); });
}
bool Input::GetMouseButtonUp(MouseButton button) {
    return Read<bool>([&](InputSystem& s) { return s.Raw().MouseUp(button); });
}
Vec2 Input::MousePosition() {
    // The zero is spelled out, so the fallback does not rest on what Vec2 holds by default.
    return Read<Vec2>([](InputSystem& s) { return s.Raw().PointerPosition(); }, Vec2{0});
}
Vec2 Input::MouseScrollDelta() {
    return Read<Vec2>([](InputSystem& s) { return s.Raw().Wheel(); }, Vec2{0});
}
std::span<const Touch> Input::Touches() {
    // A span owns nothing, so callers that want to keep touches for later must copy them.
    return Read<std::span<const Touch>>([](InputSystem& s) { return s.Raw().Touches(); });
}
Vec2 Input::ScreenSize() {
    return Read<Vec2>([](InputSystem& s) { return s.Raw().ScreenSize(); }, Vec2{0});
}
bool Input::CursorLocked() {
    return Read<bool>([](InputSystem& s) { return s.Raw().Cursor().Locked; });
}
bool Input::CursorVisible() {
    // The one fallback that is true: without an input system nothing has hidden the cursor.
    return Read<bool>([](InputSystem& s) { return s.Raw().Cursor().Visible; }, true);
}
bool Input::CursorConfined() {
    return Read<bool>([](InputSystem& s) { return s.Raw().Cursor().Confined; });
}
void Input::SetCursorLocked(bool on) {
    if (auto* s = InputSystem::Current()) s->SetCursorLocked(on);
}
void Input::SetCursorVisible(bool on) {
    if (auto* s = InputSystem::Current()) s->SetCursorVisible(on);
}
void Input::SetCursorConfined(bool on) {
    if (auto* s = InputSystem::Current()) s->SetCursorConfined(on);
}

}  // namespace engine
