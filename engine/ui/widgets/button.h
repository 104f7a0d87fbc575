#pragma once
// Button: clicks on release over itself, after a press on itself. OnPress and OnRelease follow the
// finger; a drag taken by a scroll view above releases it without a click. Not interactable it is
// greyed and dead. Click() runs the click from code.

#include "engine/ui/widgets/binding.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Binding<> OnClick;
    Binding<> OnPress;
    Binding<> OnRelease;

    void Click();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
