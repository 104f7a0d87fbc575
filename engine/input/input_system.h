#pragma once
// The input system of a world: raw devices, the virtual registry, the desktop bindings and the
// developer keys. It is the event pump's sink, provides itself as world.Service<InputSystem>(),
// publishes each frame's input first thing in the begin-frame phase, and after every physics step's
// solve hands the step latches of went-down and went-up to that step (button_edges.h).
//
// Reads of the game's names (GetAxis, GetButton...) merge the registry with the desktop bindings'
// game table: axes add up, buttons are held or went down if either source says so. The desktop
// never registers a name, so "exists" answers only for widgets. The wrapper table is read apart.
//
// Mouse look: the bindings' "look" axes ("Horizontal_R", "Vertical_R") read pixels moved this frame
// divided by the larger screen side while the cursor is locked.
//
// Ownership: made by the program (or a test) after the world, destroyed before it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/input/bindings.h"
#include "engine/input/raw_input.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/input_event.h"

namespace engine {

class World;

class InputSystem final : public Object, public InputEventSink {
public:
    explicit InputSystem(World& world, Bindings bindings = {});
    ~InputSystem() override;

    /// The current world's input system, or null.
    static InputSystem* Current();

    RawInput& Raw() { return raw; }
    const RawInput& Raw() const { return raw; }
    VirtualInput& Virtual() { return registry; }
    const VirtualInput& Virtual() const { return registry; }

    void SetBindings(Bindings newBindings) { bindings = std::move(newBindings); }
    const Bindings& CurrentBindings() const { return bindings; }
    /// Keys and mouse merged into the game's names (on by default; off on a phone).
    void SetDesktopInput(bool on) { desktop = on; }
    bool DesktopInput() const { return desktop; }

    // The game's names: registry merged with the desktop.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // The wrapper's names, from the bindings alone.
    float WrapperAxis(std::string_view name) const;
    bool WrapperButton(std::string_view name) const;
    bool WrapperButtonDown(std::string_view name) const;
    bool WrapperButtonUp(std::string_view name) const;

    /// An on-screen button's key went down in this frame.
    bool WidgetKeyDown(std::string_view widget) const;
    /// The key to print on a widget or game button ("F", "Space"), or "" when it has none.
    std::string KeyLabel(std::string_view name) const;

    /// Developer presses of this frame: "M+S", "M+C"... for M held with a key, "O", "7", "M"...
    /// for the lone keys. Raised once per press in the begin-frame phase.
    Signal<const std::string&> DeveloperKey;
    bool DeveloperKeyDown(std::string_view combo) const;
    std::span<const std::string> DeveloperPresses() const { return developerPresses; }

    void SetCursor(const CursorState& state) { raw.SetCursor(state); }
    void SetCursorLocked(bool on);
    void SetCursorConfined(bool on);
    void SetCursorVisible(bool on);

    void Take(const InputEvent& event) override;

private:
    void BeginFrame();
    void AfterStep();
    void FindDeveloperPresses();
    float AxisFrom(const AxisBinding& binding) const;
    bool Held(const ButtonBinding& binding, bool mouseNeedsLock) const;
    bool Edge(const ButtonBinding& binding, bool mouseNeedsLock, bool down) const;
    bool InStep() const;

    World* world;
    Bindings bindings;
    RawInput raw;
    VirtualInput registry;
    bool desktop = true;
    std::vector<std::string> developerPresses;
};

}  // namespace engine
