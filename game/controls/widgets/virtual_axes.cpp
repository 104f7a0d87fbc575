/*
 * Lets widgets use the engine's named inputs whether or not an input system is running. The
 * registry is looked up again on each call and not kept; when there is none, creating an axis
 * returns an unregistered handle, and removing, pressing and releasing do nothing.
 */
#include "game/controls/widgets/virtual_axes.h"

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace game::controls {

namespace {
engine::VirtualInput* Registry() {
    engine::InputSystem* input = engine::InputSystem::Current();
    return input ? &input->Virtual() : nullptr;
}
}  // namespace

std::shared_ptr<engine::VirtualAxis> CreateVirtualAxis(const std::string& name) {
    if (engine::VirtualInput* registry = Registry()) return registry->RegisterAxis(name);
    return std::make_shared<engine::VirtualAxis>(name);
}

// Looks the name up first, so a second caller shares the axis already there instead of registering
// the name again.
std::shared_ptr<engine::VirtualAxis> ExistingOrNewVirtualAxis(const std::string& name) {
    if (engine::VirtualInput* registry = Registry())
        if (auto existing = registry->Axis(name)) return existing;
    return CreateVirtualAxis(name);
}

void RemoveVirtualAxis(std::string_view name) {
    if (engine::VirtualInput* registry = Registry()) registry->RemoveAxis(name);
}

void PressVirtualButton(std::string_view name) {
    if (engine::VirtualInput* registry = Registry()) registry->SetButtonDown(name);
}

void ReleaseVirtualButton(std::string_view name) {
    if (engine::VirtualInput* registry = Registry()) registry->SetButtonUp(name);
}

// Falls back to the input's screen size when there is no world, no interface system or its width
// is still 0.
engine::Vec2 InterfaceScreenSize() {
    engine::World* world = engine::World::CurrentOrNull();
    if (auto* ui = world ? world->Service<engine::UiSystem>() : nullptr)
        if (ui->ScreenSize().x > 0) return ui->ScreenSize();
    return engine::Input::ScreenSize();
}

}  // namespace game::controls
