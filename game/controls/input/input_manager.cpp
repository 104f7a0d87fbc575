/*
 * Owns the slot array and chooses the preset that writes it. Creation registers the hub, numbers
 * the slots, collects the presets and enables every group; from then on each GameUpdate clears,
 * reselects the preset if needed, and fills. Readers therefore see the values of the latest
 * update.
 */
#include "game/controls/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "game/controls/input/game_input.h"
#include "game/controls/input/input_wrapper.h"
#include "game/controls/touch/mobile_controls.h"
#include "game/controls/utils/camera_instance.h"
#include "game/core/objects/registered_instance.h"

namespace game::controls {

InputManager* InputManager::InstanceOrNull() { return core::RegisteredInstance<InputManager>().Get(); }

InputManager& InputManager::Instance() {
    if (InputManager* hub = InstanceOrNull()) return *hub;
    InputManager& hub = CameraInstance::CreateInstance<InputManager>("CameraInput");
    // OnCreate registers the hub as well; doing it here makes the next call find it whatever the
    // moment at which OnCreate runs.
    core::RegisteredInstance<InputManager>() = &hub;
    return hub;
}

void InputManager::OnCreate() {
    core::RegisteredInstance<InputManager>() = this;
    for (int i = 0; i < InputSlotCount; ++i) {
        // A fresh slot is disabled, so without the EnableInputGroup call at the end SetInput would
        // drop every write.
        inputs[static_cast<std::size_t>(i)] = Input{};
        inputs[static_cast<std::size_t>(i)].Type = static_cast<InputType>(i);
    }
    CollectPresets();
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart() {
    // There is no editor: the game always runs as on the device, unless the scene says otherwise.
    if (!MobileInputOnStart) return;
    MobileInput = true;
    MobileControls& layer = MobileControls::Instance();
    layer.Owner().SetActive(true);
    layer.SetEnabled(true);
}

void InputManager::OnDestroy() {
    // Only the registered hub clears the entry; if another one has registered since, its entry
    // survives this destruction.
    if (InstanceOrNull() == this) core::RegisteredInstance<InputManager>().Reset();
}

Input& InputManager::GetInput(InputType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= InputSlotCount) throw engine::Error("no input slot " + std::to_string(index));
    return inputs[static_cast<std::size_t>(index)];
}

void InputManager::SetInputPreset(controls::InputPreset preset) {
    // The first pass searches the list as it stands, the second the list collected anew. When both
    // fail, currInput and InputPreset keep their values.
    for (int pass = 0; pass < 2; ++pass) {
        for (const engine::Ref<GameInput>& candidate : GameInputs) {
            if (!candidate || candidate->PresetType() != preset) continue;
            currInput = candidate;
            InputPreset = preset;
            return;
        }
        // A preset added to the hub's object after the hub (built in code) is found on a second look.
        CollectPresets();
    }
}

void InputManager::CollectPresets() {
    GameInputs.clear();
    for (GameInput* preset : Owner().GetAll<GameInput>()) GameInputs.emplace_back(*preset);
}

GameInput* InputManager::GetInputPresetCurrent() const { return currInput.Get(); }

void InputManager::ResetInputArray() {
    // Only the flag falls. The old Value stays stored, but the defaulted GetInput ignores it.
    for (Input& slot : inputs) slot.Valid = false;
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    // An empty range, so None falls through the loop without touching a slot. CameraMove covers 0
    // to 5 and Character 6 to 17; slot 18 is reached through All alone.
    int first = 0, last = -1;
    switch (group) {
        case InputGroup::CameraMove:
            first = 0, last = static_cast<int>(InputType::Aim);
            break;
        case InputGroup::Character:
            first = static_cast<int>(InputType::Fire), last = static_cast<int>(InputType::Action);
            break;
        case InputGroup::All:
            first = 0, last = InputSlotCount - 1;
            break;
        case InputGroup::None:
            break;
    }
    for (int i = first; i <= last; ++i) inputs[static_cast<std::size_t>(i)].Enabled = status;
}

void InputManager::GameUpdate() {
    InputWrapper::Mobile = MobileInput;
    // Latched: once a mouse has shown itself, its return to the corner does not hide it again.
    if (!mouseSeen) {
        using engine::MouseButton;
        mouseSeen =
            engine::Input::MousePosition() != engine::Vec2(0) || engine::Input::GetMouseButton(MouseButton::Left) ||
            engine::Input::GetMouseButton(MouseButton::Right) || engine::Input::GetMouseButton(MouseButton::Middle);
    }
    // The preset of the previous update decides on the clearing, and it must come before the fill,
    // or it would wipe the new values.
    if (GameInput* preset = currInput.Get(); preset && preset->ResetInputArray()) ResetInputArray();
    // InputPreset is a public field, so a plain assignment to it takes effect here, in time for
    // this fill. If no such preset exists, the old one keeps filling and the search repeats at
    // each update.
    if (!currInput || currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (GameInput* preset = currInput.Get()) preset->UpdateInput(inputs);
}

bool InputManager::MousePointer(engine::Vec2& position) const {
    // On false the caller's position is left untouched.
    if (!mouseSeen || engine::Input::CursorLocked()) return false;
    position = engine::Input::MousePosition();
    return true;
}

}  // namespace game::controls
