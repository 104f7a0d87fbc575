/*
 * Passes values pushed by outside callers straight into the hub's slots. The On methods choose the
 * slot and the type of its value and share Write, so nothing waits for a per-frame update.
 */
#include "game/controls/input/custom_input.h"

#include "engine/input/input.h"
#include "game/controls/input/input_manager.h"

namespace game::controls {

void CustomInput::OnCreate() { resetInputArray = false; }

void CustomInput::Write(InputType type, InputValue value) {
    Input& slot = InputManager::Instance().GetInput(type);
    slot.Value = value;
    // Set for a false or zero value too, so releasing a button is written as input like pressing
    // it.
    slot.Valid = true;
}

void CustomInput::OnRotate(float x, float y) { Write(InputType::Rotate, engine::Vec2(x, y)); }
void CustomInput::OnMove(float x, float y) { Write(InputType::Move, engine::Vec2(x, y)); }
void CustomInput::OnPan(float x, float y) { Write(InputType::Pan, engine::Vec2(x, y)); }
void CustomInput::OnZoom(float value) { Write(InputType::Zoom, value); }
void CustomInput::OnAim(bool value) { Write(InputType::Aim, value); }
void CustomInput::OnFire(bool value) { Write(InputType::Fire, value); }
void CustomInput::OnCrouch(bool value) { Write(InputType::Crouch, value); }
void CustomInput::OnWalk(bool value) { Write(InputType::Walk, value); }
void CustomInput::OnSprint(bool value) { Write(InputType::Sprint, value); }
void CustomInput::OnJump(bool value) { Write(InputType::Jump, value); }
void CustomInput::OnDie(bool value) { Write(InputType::Die, value); }

void CustomInput::OnWaypoint(engine::Vec3) {
    engine::Vec3 point;
    // The pointer is read at the moment of the call, and a failed search leaves the earlier
    // waypoint in its slot.
    if (FindWaypointPosition(engine::Input::MousePosition(), point)) Write(InputType::WaypointPos, point);
}

}  // namespace game::controls
