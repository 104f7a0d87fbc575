#pragma once
// The value of a hub slot written this frame, as the type the framework modes expect, or none.

#include "game/controls/input/input_manager.h"

namespace game::camera::framework {

template <class T>
const T* Slot(controls::InputManager* hub, controls::InputType type) {
    if (!hub) return nullptr;
    const controls::Input& slot = hub->GetInput(type);
    return slot.Valid ? std::get_if<T>(&slot.Value) : nullptr;
}

}  // namespace game::camera::framework
