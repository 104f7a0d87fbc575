/*
 * Fires a button's OnClick from the frame step when a virtual button or widget key goes down. Both
 * components look the button up on their own object and retry each frame until it is found.
 */
#include "game/controls/widgets/input_button.h"

#include "engine/input/input_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/panels/controls.h"

namespace game::controls {

void InputButton::OnFrame() {
    if (!button) button = Owner().Get<engine::Button>();
    if (engine::Button* target = button.Get(); target && Controls::GetButtonDown(InputButtonName))
        target->OnClick.Invoke();
}

void WidgetKey::OnFrame() {
    if (!button) button = Owner().Get<engine::Button>();
    engine::InputSystem* input = engine::InputSystem::Current();
    engine::Button* target = button.Get();
    // Unlike InputButton, this checks Interactable, so a disabled button ignores its key.
    if (target && input && target->Interactable() && input->WidgetKeyDown(Widget)) target->OnClick.Invoke();
}

}  // namespace game::controls
