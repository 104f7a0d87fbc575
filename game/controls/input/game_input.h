#pragma once
// GameInput: the base of the input presets, components on the hub's object ("CameraInput"). Each
// frame the hub (InputManager) lets the current preset fill the slots from wherever its values
// come from: the game's preset reads the widgets' named axes and buttons, the framework presets
// the desktop or the touch gestures, the custom preset calls from outside.

#include <memory>
#include <span>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/controls/input/input_filter.h"
#include "game/controls/input/input_types.h"

namespace game::controls {

class GameInput : public engine::Component {
public:
    virtual InputPreset PresetType() const = 0;
    /// Fills the slots for this frame.
    virtual void UpdateInput(std::span<Input> inputs) = 0;
    /// The hub clears every slot's Valid before this preset runs.
    bool ResetInputArray() const { return resetInputArray; }

    /// Stores the value when the slot is Enabled; otherwise the write is dropped.
    static void SetInput(std::span<Input> inputs, InputType type, InputValue value);

    /// The nearest solid point under a screen point (pixels from the bottom left), along a ray of
    /// unlimited length from the game camera. A hit counts only when its collider's camera
    /// collision class is the solid one; without such a hit (no hit at all, or only triggers and
    /// see-through volumes) the point is zero and the answer false.
    static bool FindWaypointPosition(engine::Vec2 screenPoint, engine::Vec3& point);

protected:
    void OnCreate() override;

    std::unique_ptr<InputFilter> mouseFilter;  ///< 10 samples, weight 0.5.
    std::unique_ptr<InputFilter> padFilter;    ///< 10 samples, weight 0.6.
    /// Seconds since the last middle-button press (grows in the RPG, RTS and Orbit presets).
    float doubleClickTimeout = 0;
    bool resetInputArray = false;
};

}  // namespace game::controls
