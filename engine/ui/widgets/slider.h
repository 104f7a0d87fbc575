#pragma once
// Slider: a value between MinValue and MaxValue, left to right, set by pressing and dragging along
// its rectangle. The value is always clamped; a range of 0..0 (or reversed) is safe and shows
// empty. SetValue fires OnValueChanged only on a real change, SetValueWithoutNotify never.
// Not interactable it displays only. Fill (optional) is stretched to the value; Handle (optional)
// sits at it.

#include "engine/ui/widgets/binding.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable, public DragHandler, public BeginDragHandler {
public:
    Binding<float> OnValueChanged;
    Ref<RectTransform> Fill;
    Ref<RectTransform> Handle;
    bool WholeNumbers = false;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0..1 along the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    void OnEnable() override;
    float Clamp(float v) const;
    void Track(const PointerEventData& event);
    void ShowValue();

    float minValue = 0, maxValue = 1, value = 0;
};

}  // namespace engine
