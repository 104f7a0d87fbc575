#pragma once
// InputManager: the input hub on "CameraInput" under the camera root. Once per frame, before the
// active camera mode runs, the camera director calls GameUpdate: the hub clears the slots (when the
// current preset asks) and lets the current preset fill them. Readers ask for a slot by type and
// get its value when it was written this frame, their default otherwise.
//
// The presets are the GameInput components on the hub's own object, collected at creation. Reading
// a slot outside 0..18, or a valid slot as the wrong type, is a programming error (throws).

#include <array>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/controls/input/input_types.h"

namespace game::controls {

class GameInput;

class InputManager : public engine::Component {
public:
    /// Seconds within which a second middle-button press is a double click (the Orbit preset).
    static constexpr float DoubleClickTimeout = 0.25f;

    /// Desktop presets smooth the pointer through their mouse filter.
    bool FilterInput = true;
    /// The wanted preset; the hub switches to it at the next update.
    controls::InputPreset InputPreset = controls::InputPreset::ThirdPerson;
    /// The game runs on a touch device: the framework presets read the touch gesture layer.
    bool MobileInput = false;
    /// Set in the scene: whether start turns MobileInput on (the demonstration scenes keep it off).
    bool MobileInputOnStart = true;

    /// The registered hub; created under the camera root as "CameraInput" when there is none.
    static InputManager& Instance();
    static InputManager* InstanceOrNull();

    Input& GetInput(InputType type);
    /// The slot's value when Valid, else `defaultValue`.
    template <class T>
    T GetInput(InputType type, T defaultValue) {
        const Input& slot = GetInput(type);
        if (!slot.Valid) return defaultValue;
        if (const T* value = std::get_if<T>(&slot.Value)) return *value;
        throw engine::Error("input slot read as the wrong type");
    }
    std::span<Input> GetInputArray() { return inputs; }
    GameInput* GetInputPresetCurrent() const;
    /// The first preset of that type becomes current; when there is none, nothing changes.
    void SetInputPreset(controls::InputPreset preset);
    void ResetInputArray();
    void EnableInputGroup(InputGroup group, bool status);
    /// The per-frame step; see the header comment.
    void GameUpdate();
    /// Where the mouse points, when there is one on the screen: false on a device with only a
    /// touch screen (the pointer never leaves the corner where it starts, as only a mouse moves
    /// it) and while the pointer is caught for mouse look. Pixels from the bottom left.
    bool MousePointer(engine::Vec2& position) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void CollectPresets();

    std::array<Input, InputSlotCount> inputs;
    // Weak: a preset removed from the hub's object reads as none, never as a dangling pointer.
    std::vector<engine::Ref<GameInput>> GameInputs;
    engine::Ref<GameInput> currInput;
    // A mouse has been seen: it moved the pointer off its starting corner or pressed a button.
    bool mouseSeen = false;
};

}  // namespace game::controls
