#pragma once
// The registry of virtual axes and buttons: named values that the on-screen widgets write and the
// game reads by name. Registered and removed at run time.
//
// Rules:
// - A second registration of a taken name logs an error and keeps the first; the new handle works
//   but reaches nobody.
// - Removal is by name, whoever registered it, and an absent name is harmless. Handles of a removed
//   name go on working, unread.
// - Unknown names read 0 or false. Axis values are not clamped.
// - Buttons have held, went-down and went-up by rendered frame (button_edges.h); pressing a name
//   that is not registered registers it (the stock button handler relies on this).
//
// Handles are shared: the widget keeps its own, the registry keeps one while the name is
// registered. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/button_edges.h"

namespace engine {

struct TimeState;

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }
    float Value() const { return value; }
    void Update(float newValue) { value = newValue; }

private:
    std::string name;
    float value = 0;
};

class VirtualButton {
public:
    explicit VirtualButton(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }
    void Pressed() { edges.Press(); }
    void Released() { edges.Release(); }
    const ButtonEdges& Edges() const { return edges; }

private:
    friend class VirtualInput;
    std::string name;
    ButtonEdges edges;
};

class VirtualInput {
public:
    explicit VirtualInput(const TimeState* clocks = nullptr) : clocks(clocks) {}

    std::shared_ptr<VirtualAxis> RegisterAxis(std::string name);
    std::shared_ptr<VirtualButton> RegisterButton(std::string name);
    void RemoveAxis(std::string_view name);
    void RemoveButton(std::string_view name);
    bool AxisExists(std::string_view name) const;
    bool ButtonExists(std::string_view name) const;
    /// The registered handle, or null.
    std::shared_ptr<VirtualAxis> Axis(std::string_view name) const;
    std::shared_ptr<VirtualButton> Button(std::string_view name) const;

    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    /// Writes an axis, registering it when absent.
    void SetAxis(std::string_view name, float value);
    /// Presses or releases a button by name, registering it when absent.
    void SetButtonDown(std::string_view name);
    void SetButtonUp(std::string_view name);

    /// Removes every name (a fresh game).
    void Clear();
    void BeginFrame();
    void AfterStep();

private:
    bool InStep() const;
    double Step() const;
    const ButtonEdges* Edges(std::string_view name) const;

    const TimeState* clocks;
    std::map<std::string, std::shared_ptr<VirtualAxis>, std::less<>> axes;
    std::map<std::string, std::shared_ptr<VirtualButton>, std::less<>> buttons;
};

}  // namespace engine
