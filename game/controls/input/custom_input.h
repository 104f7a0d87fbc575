#pragma once
// The preset fed from outside: each call writes its slot at once (Enabled is not consulted) and the
// hub never clears the slots under it, so a value holds until it is written again.

#include "game/controls/input/game_input.h"

namespace game::controls {

class CustomInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(std::span<Input>) override {}

    void OnRotate(float x, float y);
    void OnMove(float x, float y);
    void OnPan(float x, float y);
    void OnZoom(float value);
    void OnAim(bool value);
    void OnFire(bool value);
    void OnCrouch(bool value);
    void OnWalk(bool value);
    void OnSprint(bool value);
    void OnJump(bool value);
    void OnDie(bool value);
    /// The argument is ignored: the point is searched under the current pointer, and nothing is
    /// written when the search fails.
    void OnWaypoint(engine::Vec3 ignored);

private:
    void OnCreate() override;
    void Write(InputType type, InputValue value);
};

}  // namespace game::controls
