/*
 * Turns pointer events into two axis values: CalcInput moves the thumb and returns its offset from
 * the base clamped to the range, and UpdateVirtualAxes scales, shapes and writes that offset.
 * BackToStart restores the rest positions that OnCreate reads, so creation has to come before
 * enabling. CreateVirtualAxes settles useX and useY, and from then on they gate the input, the
 * writing and the removal of the axes alike.
 */
#include "game/controls/widgets/joystick.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/controls/controls_ports.h"

namespace game::controls {

void Joystick::OnCreate() {
    thumbRectTransform = Thumb ? Thumb->Get<engine::RectTransform>() : nullptr;
    baseRectTransform = Base ? Base->Get<engine::RectTransform>() : nullptr;
    if (thumbRectTransform) thumbStartPosition = thumbRectTransform->AnchoredPosition();
    if (baseRectTransform) baseStartPosition = baseRectTransform->AnchoredPosition();
}

void Joystick::OnEnable() {
    CreateVirtualAxes();
    BackToStart();
}

void Joystick::OnDisable() {
    // The zeros go out while the axes are still registered, so a stick disabled in mid-drag does
    // not leave its last deflection behind.
    UpdateVirtualAxes(engine::Vec3(0));
    BackToStart();
    if (useX) RemoveVirtualAxis(horizontalAxisName);
    if (useY) RemoveVirtualAxis(verticalAxisName);
}

void Joystick::OnFocus(bool) { ResetJoyStick(); }

void Joystick::CreateVirtualAxes() {
    useX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    useY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    if (useX) horizontalVirtualAxis = CreateVirtualAxis(horizontalAxisName);
    if (useY) verticalVirtualAxis = CreateVirtualAxis(verticalAxisName);
}

void Joystick::BackToStart() {
    if (thumbRectTransform) thumbRectTransform->SetAnchoredPosition(thumbStartPosition);
    if (baseRectTransform) baseRectTransform->SetAnchoredPosition(baseStartPosition);
}

// Places the thumb in world space, then reads the offset back in local space, where it can be
// compared with MovementRange whatever the interface's scale. An axis not in use keeps the base's
// coordinate. With a range of 100, a local offset of (150, 80) returns (100, 80), while the thumb
// is drawn at about (88, 47).
engine::Vec3 Joystick::CalcInput(const engine::PointerEventData& eventData) {
    if (!Thumb || !Base) return engine::Vec3(0);
    engine::Vec3 p = Base->Position();
    if (useX) p.x = eventData.Position.x;
    if (useY) p.y = eventData.Position.y;
    Thumb->SetPosition(engine::Vec3(p.x, p.y, 0));
    const engine::Vec3 d = Thumb->LocalPosition() - Base->LocalPosition();
    const auto range = static_cast<float>(MovementRange);
    const engine::Vec3 value(engine::Clamp(d.x, -range, range), engine::Clamp(d.y, -range, range), 0);
    // The thumb stays on the circle while the finger runs beyond it.
    Thumb->SetLocalPosition(Base->LocalPosition() + engine::ClampLength(d, range));
    return value;
}

void Joystick::UpdateVirtualAxes(engine::Vec3 value) {
    // A range of 0 would divide by zero, so 1 stands in for it.
    const float range = MovementRange != 0 ? static_cast<float>(MovementRange) : 1.0f;
    const engine::Vec3 v = value / range;
    // The curve is given the magnitude and the sign is put back afterwards, so one curve over 0..1
    // serves both directions.
    auto shape = [this](float c) { return engine::Sign(c) * InputModefaer.Evaluate(std::fabs(c)); };
    const engine::Vec3 result(shape(v.x), shape(v.y), 0);
    if (DebugLog && GameControlsPorts().ShowDebugs && GameControlsPorts().ShowDebugs())
        engine::log::Info("stick {:.3f}, {:.3f} -> {:.3f}, {:.3f}", v.x, v.y, result.x, result.y);
    if (useX && horizontalVirtualAxis) horizontalVirtualAxis->Update(result.x);
    if (useY && verticalVirtualAxis) verticalVirtualAxis->Update(result.y);
}

void Joystick::ResetJoyStick() {
    BackToStart();
    UpdateVirtualAxes(engine::Vec3(0));
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (StaticPosition) {
        UpdateVirtualAxes(CalcInput(eventData));
        return;
    }
    const engine::Vec3 at(eventData.Position, 0);
    if (Thumb) Thumb->SetPosition(at);
    if (Base) Base->SetPosition(at);
}

void Joystick::OnPointerUp(engine::PointerEventData&) { ResetJoyStick(); }
void Joystick::OnDrag(engine::PointerEventData& eventData) { UpdateVirtualAxes(CalcInput(eventData)); }
void Joystick::OnEndDrag(engine::PointerEventData&) { ResetJoyStick(); }

}  // namespace game::controls
