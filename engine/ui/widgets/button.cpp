/*
 * Turns pointer events into the button's three bindings: the base class decides which finger holds
 * it, and the overrides compare IsPressed() before and after that call.
 */
#include "engine/ui/widgets/button.h"

namespace engine {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& event) {
    bool was = IsPressed();
    Selectable::OnPointerDown(event);
    // A second finger leaves the pressed state as it was, so it fires nothing.
    if (!was && IsPressed()) OnPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& event) {
    bool was = IsPressed();
    Selectable::OnPointerUp(event);
    if (was && !IsPressed()) OnRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData& event) {
    (void)event;
    Click();
}

}  // namespace engine
