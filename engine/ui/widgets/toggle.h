#pragma once
// Toggle: on or off, flipped by a click. SetIsOn fires OnValueChanged only on a real change (a
// listener that sets it again re-enters harmlessly); SetIsOnWithoutNotify fires nothing.
// Checkmark is shown while on; Knob, when set, slides between KnobOff and KnobOn (anchored
// positions) and the target graphic takes OnColor or OffColor when those are set.

#include <optional>

#include "engine/ui/widgets/binding.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class RectTransform;

class Toggle final : public Selectable, public PointerClickHandler {
public:
    Binding<bool> OnValueChanged;
    Ref<Graphic> Checkmark;
    Ref<RectTransform> Knob;
    Vec2 KnobOff{0}, KnobOn{0};
    std::optional<Vec4> OnColor, OffColor;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& event) override;

private:
    void OnEnable() override;
    void ShowState();
    bool isOn = false;
};

}  // namespace engine
