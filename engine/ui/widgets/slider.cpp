/*
 * Maps a pointer position along the rectangle to a value and shows that value through anchors.
 * Presses and drags go through Track to SetNormalizedValue and SetValue, which clamps, redraws and
 * notifies, in that order.
 */
#include "engine/ui/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

float Slider::Clamp(float v) const {
    // std::clamp would let a NaN through, and a NaN never equals itself, so each SetValue would
    // count as a change.
    if (!std::isfinite(v)) v = minValue;
    // std::clamp needs ordered bounds, and the range may be given reversed.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return WholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
    // Needed even when the value stays: 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
    ShowValue();
}

void Slider::SetValue(float newValue) {
    newValue = Clamp(newValue);
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    OnValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue);
    ShowValue();
}

float Slider::NormalizedValue() const {
    float span = maxValue - minValue;
    return std::abs(span) < 1e-12f ? 0.0f : std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

void Slider::ShowValue() {
    float t = NormalizedValue();
    // Only the right anchor follows the value; the left one and the heights stay as laid out.
    if (RectTransform* fill = Fill.Get()) fill->SetAnchors(fill->AnchorMin(), {t, fill->AnchorMax().y});
    if (RectTransform* handle = Handle.Get())
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
}

void Slider::Track(const PointerEventData& event) {
    auto* rect = Owner().Get<RectTransform>();
    Vec2 local;
    if (!rect || !rect->WorldToLocal(event.Position, local)) return;
    UiRect r = rect->Rect();
    if (r.Width <= 0) return;
    // With r.X -100 and width 200, a press at local x 50 gives 0.75; in 0..10 that is 7.5, or 8
    // with WholeNumbers.
    SetNormalizedValue(std::clamp((local.x - r.X) / r.Width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsActiveAndEnabled() && IsInteractable()) Track(event);
}

void Slider::OnBeginDrag(PointerEventData& event) { (void)event; }

void Slider::OnDrag(PointerEventData& event) {
    if (IsActiveAndEnabled() && IsInteractable()) Track(event);
}

}  // namespace engine
