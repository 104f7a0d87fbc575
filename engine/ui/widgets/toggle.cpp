/*
 * Flips a stored flag on click and mirrors it in the checkmark, knob and target colour, each of
 * which may be absent.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/ui/draw/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Runs after the base look, so OnColor or OffColor is the last colour written.
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowState();
    // Comes last, so listeners find the flag and the visuals already changed.
    OnValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(isOn);
    if (RectTransform* knob = Knob.Get()) knob->SetAnchoredPosition(isOn ? KnobOn : KnobOff);
    if (Graphic* target = TargetGraphic.Get()) {
        if (isOn && OnColor) target->SetColor(*OnColor);
        if (!isOn && OffColor) target->SetColor(*OffColor);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    (void)event;
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

}  // namespace engine
