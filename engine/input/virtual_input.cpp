/*
 * Keeps one shared handle per registered name. Widgets write through their handle or by name, and
 * reads by name look up the same object, so an axis value is seen at once and stays until the next
 * write. Button edges also need BeginFrame and AfterStep, which reach only the buttons registered
 * at that moment.
 */
#include "engine/input/virtual_input.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace engine {

bool VirtualInput::InStep() const { return clocks && clocks->InStep; }
double VirtualInput::Step() const { return clocks ? clocks->FixedTime : 0.0; }

std::shared_ptr<VirtualAxis> VirtualInput::RegisterAxis(std::string name) {
    // The handle takes a copy of the name, because the original is still needed for the lookup,
    // the log and the map key.
    auto axis = std::make_shared<VirtualAxis>(name);
    if (axes.contains(name)) {
        log::Error("there is already a virtual axis named {} registered", name);
        return axis;
    }
    axes.emplace(std::move(name), axis);
    return axis;
}

std::shared_ptr<VirtualButton> VirtualInput::RegisterButton(std::string name) {
    auto button = std::make_shared<VirtualButton>(name);
    if (buttons.contains(name)) {
        log::Error("there is already a virtual button named {} registered", name);
        return button;
    }
    buttons.emplace(std::move(name), button);
    return button;
}

void VirtualInput::RemoveAxis(std::string_view name) {
    // The map's transparent comparison lets find take a string_view without building a string; the
    // erase then goes by iterator.
    if (auto it = axes.find(name); it != axes.end()) axes.erase(it);
}

void VirtualInput::RemoveButton(std::string_view name) {
    if (auto it = buttons.find(name); it != buttons.end()) buttons.erase(it);
}

bool VirtualInput::AxisExists(std::string_view name) const { return axes.contains(name); }
bool VirtualInput::ButtonExists(std::string_view name) const { return buttons.contains(name); }

// The caller shares ownership, so the handle outlives a later RemoveAxis or Clear.
std::shared_ptr<VirtualAxis> VirtualInput::Axis(std::string_view name) const {
    auto it = axes.find(name);
    return it == axes.end() ? nullptr : it->second;
}

std::shared_ptr<VirtualButton> VirtualInput::Button(std::string_view name) const {
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

float VirtualInput::GetAxis(std::string_view name) const {
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second->Value();
}

// The pointer leads into the registered button and holds no share in it, so use it at once and
// don't keep it across a removal. It is null for an unknown name, which the three queries read as
// false.
const ButtonEdges* VirtualInput::Edges(std::string_view name) const {
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : &it->second->edges;
}

bool VirtualInput::GetButton(std::string_view name) const {
    auto* e = Edges(name);
    return e && e->Held();
}
bool VirtualInput::GetButtonDown(std::string_view name) const {
    auto* e = Edges(name);
    return e && e->Down(InStep(), Step());
}
bool VirtualInput::GetButtonUp(std::string_view name) const {
    auto* e = Edges(name);
    return e && e->Up(InStep(), Step());
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    auto axis = Axis(name);
    // The name was just found absent, so RegisterAxis returns the handle that the registry keeps,
    // and the value written is readable by name.
    if (!axis) axis = RegisterAxis(std::string(name));
    axis->Update(value);
}

void VirtualInput::SetButtonDown(std::string_view name) {
    auto button = Button(name);
    if (!button) button = RegisterButton(std::string(name));
    button->Pressed();
}

void VirtualInput::SetButtonUp(std::string_view name) {
    auto button = Button(name);
    // Even a release registers an absent name, after which ButtonExists answers true for it.
    if (!button) button = RegisterButton(std::string(name));
    button->Released();
}

void VirtualInput::Clear() {
    axes.clear();
    buttons.clear();
}

void VirtualInput::BeginFrame() {
    bool stepsRun = !clocks || clocks->TimeScale > 0;
    // Axes have no edges and are left alone, so they hold their values from frame to frame.
    for (auto& [name, button] : buttons) button->edges.BeginFrame(stepsRun);
}

void VirtualInput::AfterStep() {
    double step = Step();
    for (auto& [name, button] : buttons) button->edges.AfterStep(step);
}

}  // namespace engine
