#pragma once
// Selectable: the part buttons, toggles and sliders share: the interactable flag, the pressed state
// of the finger that holds it, and the look of each state on a target graphic.
//
// Pressed darkens the target by PressedTint and sinks Face by PressedSink units; not interactable
// (also through a CanvasGroup above) shows DisabledColor on the target and DisabledTextColor on the
// texts below, and ignores pointers.

#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable here and allowed by every group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressedBy >= 0; }

    Ref<Graphic> TargetGraphic;  ///< Default: the first graphic on the object.
    Ref<SceneObject> Face;       ///< The part that sinks while pressed; none sinks nothing.
    Vec4 PressedTint{0.78f, 0.78f, 0.78f, 1};
    float PressedSink = 6;
    Vec4 DisabledColor{0.169f, 0.204f, 0.247f, 1};      // #2B343F
    Vec4 DisabledTextColor{0.486f, 0.533f, 0.580f, 1};  // #7C8894

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Re-applies the state's look (after a colour was changed from code, say).
    void ApplyLook();

private:
    void Remember();

    enum class Look { Normal, Pressed, Disabled };
    bool interactable = true;
    int pressedBy = -1;
    Look look = Look::Normal;
    Vec4 normalColor{1};
    std::vector<std::pair<Ref<Graphic>, Vec4>> textColors;
    bool sunk = false;
};

}  // namespace engine
