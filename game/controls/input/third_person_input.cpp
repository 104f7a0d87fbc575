/*
 * Turns the named controls into slot values once per update: look axes unsmoothed, move axes
 * through the pad filter, buttons as held states. Buttons are written even when up, so an enabled
 * slot reads false rather than the reader's default.
 */
#include "game/controls/input/third_person_input.h"

#include "engine/math/scalar.h"
#include "game/controls/panels/controls.h"
#include "game/controls/utils/cursor_locking.h"

namespace game::controls {

namespace {
// The look axes, or the locked mouse when both rest exactly at 0.
engine::Vec2 LookInput() {
    engine::Vec2 rotate(Controls::GetAxis(ThirdPersonInput::HorizontalRName),
                        Controls::GetAxis(ThirdPersonInput::VerticalRName));
    // The squared length tests both axes at once. Mouse movement replaces the look axes, never
    // adds to them, and only under a locked cursor, so a free pointer does not turn the view.
    if (glm::dot(rotate, rotate) < engine::SmallestFloat && CursorLocking::IsLocked())
        rotate = engine::Vec2(Controls::GetAxis(ThirdPersonInput::MouseXName),
                              Controls::GetAxis(ThirdPersonInput::MouseYName));
    return rotate;
}
}  // namespace

void ThirdPersonInput::UpdateInput(std::span<Input> inputs) {
    SetInput(inputs, InputType::Rotate, LookInput());
    SetInput(inputs, InputType::Reset, Controls::GetButton(ResetName));
    // Sampled even while Move is disabled, so the history follows the stick. After a long hold at
    // 1, release gives about 0.60, then 0.35, and 0 at the ninth update.
    padFilter->AddSample(Controls::GetAxis(HorizontalName), Controls::GetAxis(VerticalName));
    SetInput(inputs, InputType::Move, padFilter->GetValue());
    SetInput(inputs, InputType::Aim, Controls::GetButton(AimName));
    SetInput(inputs, InputType::Fire, Controls::GetButton(FireName));
    SetInput(inputs, InputType::Crouch, Controls::GetButton(CrouchName));
    SetInput(inputs, InputType::Walk, Controls::GetButton(WalkName));
    SetInput(inputs, InputType::Jump, Controls::GetButton(JumpName));
    SetInput(inputs, InputType::Sprint, Controls::GetButton(SprintName));
    SetInput(inputs, InputType::MeleeArm, Controls::GetButton(JabName));
    SetInput(inputs, InputType::MeleeFoot, Controls::GetButton(CrossName));
    SetInput(inputs, InputType::ShootRope, Controls::GetButton(ShootRopeName));
    SetInput(inputs, InputType::Fly, Controls::GetButton(FlyName));
    SetInput(inputs, InputType::Action, Controls::GetButton(ActionName));
}

}  // namespace game::controls
