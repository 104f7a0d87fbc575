#pragma once
// The widgets' side of the named-input registry: an axis is registered when its widget is enabled
// and removed (by name) when it is disabled. A name already registered logs the registry's error
// and the new handle reaches nobody. Without an input system (a tool) the handles are loose.

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/virtual_input.h"
#include "engine/math/types.h"

namespace engine {
class SceneObject;
}

namespace game::controls {

std::shared_ptr<engine::VirtualAxis> CreateVirtualAxis(const std::string& name);
/// The registered axis of that name, or a newly registered one.
std::shared_ptr<engine::VirtualAxis> ExistingOrNewVirtualAxis(const std::string& name);
void RemoveVirtualAxis(std::string_view name);
void PressVirtualButton(std::string_view name);
void ReleaseVirtualButton(std::string_view name);

/// Screen pixels of the interface (the size pointer positions are measured in).
engine::Vec2 InterfaceScreenSize();

/// A widget's use of its two axes.
struct AxisUse {
    bool UseX = true;
    bool UseY = true;
};

}  // namespace game::controls
