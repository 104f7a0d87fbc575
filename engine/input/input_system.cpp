/*
 * Merges raw device state, the virtual registry and the desktop bindings into answers by name.
 * Events enter through Take, stamped with the world's clock; BeginFrame then publishes raw state
 * and registry together, and AfterStep tells both that a step has been solved. Game reads combine
 * the registry with the Game table, the latter only while desktop is set; wrapper reads use their
 * own table and never the registry. The constructor hooks both calls into the world's phases and
 * offers this object as a service, which the destructor withdraws.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {
// PlaneAxis::None gives 0, so a source that is not bound adds nothing to the sum in AxisFrom.
float Pick(Vec2 v, PlaneAxis axis) { return axis == PlaneAxis::X ? v.x : axis == PlaneAxis::Y ? v.y : 0.0f; }

// Stick values inside the dead zone read 0; the rest is stretched back to the full range.
float Stick(float value, float deadZone) {
    // With a dead zone of 0.2, a value of -0.6 gives -(0.6 - 0.2) / 0.8 = -0.5, and full tilt
    // still gives 1. Refusing a dead zone of 1 or more also keeps the divisor above zero.
    float m = std::abs(value);
    if (m <= deadZone || deadZone >= 1) return 0;
    return std::copysign((m - deadZone) / (1 - deadZone), value);
}

// Returns a pointer into the map, or null for an unknown name. The tables use std::less<>, so find
// takes the view without building a string.
template <class Map>
auto* FindIn(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

InputSystem::InputSystem(World& world, Bindings bindings)
    : world(&world), bindings(std::move(bindings)), raw(&world.Clocks()), registry(&world.Clocks()) {
    // Input is published before every other begin-frame system, so they all see the same frame.
    world.AddPhase(Phase::BeginFrame, *this, [this] { BeginFrame(); }, -1000);
    // By the same ordering, 1000 comes after solve work with a lower number, so a step's edges are
    // spent once that work has run.
    world.AddPhase(Phase::Solve, *this, [this] { AfterStep(); }, 1000);
    world.Provide<InputSystem>(*this);
}

InputSystem::~InputSystem() { world->Withdraw<InputSystem>(*this); }

InputSystem* InputSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->Service<InputSystem>() : nullptr;
}

bool InputSystem::InStep() const { return world->Clocks().InStep; }

void InputSystem::Take(const InputEvent& event) { raw.Take(event, world->Clock().Seconds()); }

void InputSystem::BeginFrame() {
    raw.BeginFrame(world->Clock().Seconds());
    registry.BeginFrame();
    // Reads this frame's key edges, so raw must have published them first.
    FindDeveloperPresses();
}

void InputSystem::AfterStep() {
    raw.AfterStep();
    registry.AfterStep();
}

void InputSystem::FindDeveloperPresses() {
    developerPresses.clear();
    const DeveloperKeys& dev = bindings.Developer;
    // Without a hold key the lone developer keys are ignored as well.
    if (dev.Hold == 0) return;
    bool holding = raw.Key(dev.Hold);
    for (Scancode k : dev.WithHold)
        if (holding && raw.KeyDown(k)) developerPresses.push_back(ScancodeName(dev.Hold) + "+" + ScancodeName(k));
    // Keeps a key that is in both lists from counting twice: with M held, P reports "M+P" and not
    // "P" too.
    auto combined = [&](Scancode k) {
        return holding && std::find(dev.WithHold.begin(), dev.WithHold.end(), k) != dev.WithHold.end();
    };
    if (raw.KeyDown(dev.Hold)) developerPresses.push_back(ScancodeName(dev.Hold));
    for (Scancode k : dev.Alone)
        if (raw.KeyDown(k) && !combined(k)) developerPresses.push_back(ScancodeName(k));
    // The loop runs over a copy, so it stays valid even if a handler causes developerPresses to be
    // rebuilt.
    for (const std::string& press : std::vector<std::string>(developerPresses)) DeveloperKey.Raise(press);
}

// The text must match exactly, with the hold key first, as in "M+S".
bool InputSystem::DeveloperKeyDown(std::string_view combo) const {
    return std::find(developerPresses.begin(), developerPresses.end(), combo) != developerPresses.end();
}

float InputSystem::AxisFrom(const AxisBinding& b) const {
    float value = 0;
    // Several held keys of one direction count once, and opposite directions cancel to 0.
    if (std::any_of(b.Positive.begin(), b.Positive.end(), [&](Scancode k) { return raw.Key(k); })) value += 1;
    if (std::any_of(b.Negative.begin(), b.Negative.end(), [&](Scancode k) { return raw.Key(k); })) value -= 1;
    value += Pick(raw.PointerDelta(), b.Mouse) * b.MouseScale;
    float side = raw.LargerScreenSide();
    // The size check avoids dividing by zero while no screen size is known. Moving 96 pixels on a
    // 1920 pixel side adds 0.05.
    if (b.Look != PlaneAxis::None && raw.Cursor().Locked && side > 0) value += Pick(raw.PointerDelta(), b.Look) / side;
    value += Pick(raw.Wheel(), b.Wheel) * b.WheelScale;
    if (b.Controller >= 0) value += Stick(raw.ControllerAxis(b.Controller), b.DeadZone) * b.ControllerScale;
    // The sum is not clamped: a held key plus a fully tilted stick at scale 1 gives 2.
    return value;
}

// Game reads pass true for mouseNeedsLock, wrapper reads false, so wrapper buttons also answer to
// the mouse while the cursor is free.
bool InputSystem::Held(const ButtonBinding& b, bool mouseNeedsLock) const {
    if (std::any_of(b.Keys.begin(), b.Keys.end(), [&](Scancode k) { return raw.Key(k); })) return true;
    if (!mouseNeedsLock || raw.Cursor().Locked)
        for (int m : b.MouseButtons)
            if (raw.Mouse(static_cast<MouseButton>(m))) return true;
    return std::any_of(b.ControllerButtons.begin(), b.ControllerButtons.end(),
                       [&](int c) { return raw.ControllerButton(c); });
}

// Each source is judged alone. Pressing a second bound key while the first is held gives another
// down, and letting go of one gives an up although Held is still true.
bool InputSystem::Edge(const ButtonBinding& b, bool mouseNeedsLock, bool down) const {
    auto key = [&](Scancode k) { return down ? raw.KeyDown(k) : raw.KeyUp(k); };
    if (std::any_of(b.Keys.begin(), b.Keys.end(), key)) return true;
    if (!mouseNeedsLock || raw.Cursor().Locked)
        for (int m : b.MouseButtons) {
            auto button = static_cast<MouseButton>(m);
            if (down ? raw.MouseDown(button) : raw.MouseUp(button)) return true;
        }
    return std::any_of(b.ControllerButtons.begin(), b.ControllerButtons.end(),
                       [&](int c) { return down ? raw.ControllerButtonDown(c) : raw.ControllerButtonUp(c); });
}

float InputSystem::GetAxis(std::string_view name) const {
    float value = registry.GetAxis(name);
    if (desktop)
        if (auto* b = FindIn(bindings.Game.Axes, name)) value += AxisFrom(*b);
    return value;
}

bool InputSystem::GetButton(std::string_view name) const {
    if (registry.GetButton(name)) return true;
    auto* b = desktop ? FindIn(bindings.Game.Buttons, name) : nullptr;
    return b && Held(*b, true);
}

bool InputSystem::GetButtonDown(std::string_view name) const {
    if (registry.GetButtonDown(name)) return true;
    auto* b = desktop ? FindIn(bindings.Game.Buttons, name) : nullptr;
    return b && Edge(*b, true, true);
}

bool InputSystem::GetButtonUp(std::string_view name) const {
    if (registry.GetButtonUp(name)) return true;
    auto* b = desktop ? FindIn(bindings.Game.Buttons, name) : nullptr;
    return b && Edge(*b, true, false);
}

float InputSystem::WrapperAxis(std::string_view name) const {
    auto* b = FindIn(bindings.Wrapper.Axes, name);
    return b ? AxisFrom(*b) : 0.0f;
}

bool InputSystem::WrapperButton(std::string_view name) const {
    auto* b = FindIn(bindings.Wrapper.Buttons, name);
    return b && Held(*b, false);
}

bool InputSystem::WrapperButtonDown(std::string_view name) const {
    auto* b = FindIn(bindings.Wrapper.Buttons, name);
    return b && Edge(*b, false, true);
}

bool InputSystem::WrapperButtonUp(std::string_view name) const {
    auto* b = FindIn(bindings.Wrapper.Buttons, name);
    return b && Edge(*b, false, false);
}

bool InputSystem::WidgetKeyDown(std::string_view widget) const {
    auto* keys = desktop ? FindIn(bindings.Widgets, widget) : nullptr;
    return keys && std::any_of(keys->begin(), keys->end(), [&](Scancode k) { return raw.KeyDown(k); });
}

// A widget's own keys win over a game button of the same name. The result is empty if the name has
// no key, even when a mouse or controller button is bound to it.
std::string InputSystem::KeyLabel(std::string_view name) const {
    if (auto* keys = FindIn(bindings.Widgets, name); keys && !keys->empty()) return ScancodeName(keys->front());
    if (auto* b = FindIn(bindings.Game.Buttons, name); b && !b->Keys.empty()) return ScancodeName(b->Keys.front());
    return {};
}

void InputSystem::SetCursorLocked(bool on) {
    // SetCursor takes the whole state, so the setters start from the current one to keep the other
    // two flags.
    CursorState s = raw.Cursor();
    s.Locked = on;
    raw.SetCursor(s);
}

void InputSystem::SetCursorConfined(bool on) {
    CursorState s = raw.Cursor();
    s.Confined = on;
    raw.SetCursor(s);
}

void InputSystem::SetCursorVisible(bool on) {
    CursorState s = raw.Cursor();
    s.Visible = on;
    raw.SetCursor(s);
}

}  // namespace engine
