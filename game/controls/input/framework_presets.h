#pragma once
// The camera framework's own presets, for its demonstration scenes: first-person, orbit, role-play
// and strategy. They read the desktop or the touch gestures through InputWrapper. "Not zero" below
// means a magnitude (or squared length) above the smallest positive float.

#include "game/controls/input/game_input.h"

namespace game::controls {

/// Which mouse axis turns the camera while "RotatePan" is held, and which way.
enum class MousePanRotDirection { Horizontal_R = 1, Horizontal_L = -1, Vertical_U = 2, Vertical_D = -2 };
enum class MoveMethod { Waypoint = 0, Stick = 1 };

class FPSInput : public GameInput {
public:
    bool AlwaysAim = false;
    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(std::span<Input> inputs) override;
};

class OrbitInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(std::span<Input> inputs) override;
};

class RPGInput : public GameInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;
    MoveMethod MoveOption = MoveMethod::Waypoint;
    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(std::span<Input> inputs) override;
};

class RTSInput : public GameInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;
    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(std::span<Input> inputs) override;

private:
    float panTimeout = 0;
};

}  // namespace game::controls
