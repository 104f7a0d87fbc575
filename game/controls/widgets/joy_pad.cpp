/*
 * Turns a finger's drag into the values of one or two virtual axes. A press keeps the shared
 * pointer data and puts thumb and base under the finger; each frame then reads the position from
 * that data, moves the thumb, lets the base trail behind and updates the axes. The value comes
 * from the thumb's offset to the base, from the finger's motion, or from the first when the second
 * is zero. Release, a focus change and disabling all end the drag through ResetJoyPad.
 */
#include "game/controls/widgets/joy_pad.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/controls/widgets/pad_motion.h"

namespace game::controls {

// The rest positions are recorded along with the lookup. Once both transforms are found later
// calls return at once, so a dragged thumb is not mistaken for one at rest.
void JoyPad::InitializeComponents() {
    if (thumbRectTransform && baseRectTransform) return;
    thumbRectTransform = Thumb ? Thumb->Get<engine::RectTransform>() : nullptr;
    baseRectTransform = Base ? Base->Get<engine::RectTransform>() : nullptr;
    if (thumbRectTransform) thumbStartPosition = thumbRectTransform->AnchoredPosition();
    if (baseRectTransform) baseStartPosition = baseRectTransform->AnchoredPosition();
}

void JoyPad::ResetJoypadPosition() {
    InitializeComponents();
    if (thumbRectTransform) thumbRectTransform->SetAnchoredPosition(thumbStartPosition);
    if (baseRectTransform) baseRectTransform->SetAnchoredPosition(baseStartPosition);
}

void JoyPad::OnCreate() { InitializeComponents(); }

void JoyPad::OnEnable() {
    CreateVirtualAxes();
    const engine::Vec2 screen = InterfaceScreenSize();
    // The 1 keeps the side positive even if the screen size is reported as zero.
    maxScreenSide = std::max({screen.x, screen.y, 1.0f});
}

void JoyPad::StartStep() {
    // A zero vector stands for "no reference point yet"; the thumb's position then fills in for
    // it.
    if (onDownPosition == engine::Vec3(0) && Thumb) onDownPosition = previousTouchPos = Thumb->Position();
}

void JoyPad::OnStart() { StartStep(); }

void JoyPad::OnDisable() {
    // The axes are set to 0 before their names go, so whoever still holds one is not left with the
    // last drag. useX and useY date from enabling, so the names removed match the axes created
    // even if AxesToUse has changed since.
    ResetJoyPad();
    if (useX) RemoveVirtualAxis(HorizontalAxisName);
    if (useY) RemoveVirtualAxis(VerticalAxisName);
}

// Gaining and losing focus both end the drag, since the release may never arrive while the window
// is in the background.
void JoyPad::OnFocus(bool) { ResetJoyPad(); }

void JoyPad::CreateVirtualAxes() {
    useX = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyHorizontal;
    useY = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyVertical;
    if (useX) horizontalVirtualAxis = CreateVirtualAxis(HorizontalAxisName);
    if (useY) verticalVirtualAxis = CreateVirtualAxis(VerticalAxisName);
}

void JoyPad::ResetJoyPad() {
    ResetJoypadPosition();
    dragging = false;
    pointerData.reset();
    if (horizontalVirtualAxis) horizontalVirtualAxis->Update(0);
    if (verticalVirtualAxis) verticalVirtualAxis->Update(0);
}

void JoyPad::OnPointerDown(engine::PointerEventData& eventData) {
    dragging = true;
    pointerData = eventData.Share();
    const engine::Vec3 at(eventData.Position, 0);
    if (Thumb) Thumb->SetPosition(at);
    if (Base) Base->SetPosition(at);
    // In the Absolute style a press leaves both reference points as they were.
    if (PadControlStyle != ControlStyle::Absolute) onDownPosition = previousTouchPos = at;
}

void JoyPad::OnPointerUp(engine::PointerEventData&) { ResetJoyPad(); }

engine::Vec3 JoyPad::GetInputPosition() const {
    return pointerData ? engine::Vec3(pointerData->Position, 0) : engine::Vec3(0);
}

// Cuts a dead zone of range × limit out of the middle and stretches the rest back to the full
// range. With range 100 and limit 0.2, 10 gives 0, 60 gives (60 - 20) / 0.8 = 50, and 100 or more
// gives 100. The guard rejects a limit of 1, which would divide by zero.
float JoyPad::ClampTwoSided(float value, float range, float limit) {
    if (limit >= 1 || range <= 0 || limit < 0) return 0;
    const float s = engine::Sign(value);
    const float m = engine::Clamp(std::fabs(value) - range * limit, 0.0f, (1 - limit) * range);
    return s * m / (1 - limit);
}

engine::Vec3 JoyPad::GetJoyValue(engine::Vec3 offset) const {
    const auto range = static_cast<float>(MovementRange);
    // Without this a zero range would compute 0 / 0 below.
    if (range <= 0) return engine::Vec3(0);
    return engine::Vec3(ClampTwoSided(offset.x, range, JoySensitivityLimit) / range,
                        ClampTwoSided(offset.y, range, JoySensitivityLimit) / range, 0);
}

void JoyPad::UpdateVirtualAxes(engine::Vec3 value) {
    if (useX && horizontalVirtualAxis) horizontalVirtualAxis->Update(value.x);
    if (useY && verticalVirtualAxis) verticalVirtualAxis->Update(value.y);
}

// An axis not in use keeps the base's coordinate, so the thumb slides along a line. Thumb and Base
// must exist, which OnFrame checks before calling.
void JoyPad::FollowFinger(engine::Vec3 p) {
    engine::Vec3 at = Base->Position();
    if (useX) at.x = p.x;
    if (useY) at.y = p.y;
    Thumb->SetPosition(engine::Vec3(at.x, at.y, 0));
}

void JoyPad::OnFrame() {
    if (!dragging || !(UseJoy || UsePad) || !Thumb || !Base) return;
    const engine::Vec3 p = GetInputPosition();
    FollowFinger(p);
    // The offset is taken before the base moves, so the axis value reflects how far the finger
    // pulled away from where the base stood.
    const engine::Vec3 d = Thumb->LocalPosition() - Base->LocalPosition();

    // The base is dragged behind the thumb and kept MovementRange inside the screen. The parent's
    // origin is the screen's bottom-right corner, in the parent's units.
    const auto range = static_cast<float>(MovementRange);
    // Within range this is just the base's present place. With range 100 and the thumb 150 to the
    // right, the base ends 100 behind it, having moved 50.
    const engine::Vec3 c = Thumb->LocalPosition() + engine::ClampLength(-d, range);
    const engine::SceneObject* parent = Base->Parent();
    const float scale = parent && parent->LossyScale().x > 0 ? parent->LossyScale().x : 1.0f;
    const engine::Vec2 screen = InterfaceScreenSize() / scale;
    // On a side no longer than two ranges the lower bound would meet or pass the upper one, so the
    // value is left alone.
    auto within = [range](float v, float side) { return side > 2 * range ? engine::Clamp(v, range, side - range) : v; };
    // x runs negative from the right edge, so it is flipped, clamped and flipped back: with width
    // 800 and range 100, -30 becomes 30, then 100, then -100.
    Base->SetLocalPosition(engine::Vec3(-within(-c.x, screen.x), within(c.y, screen.y), c.z));

    if (!UsePad) {
        pointerDelta = GetJoyValue(d) * JoySensitivity;
    } else {
        pointerDelta = PadMotion(static_cast<int>(PadControlStyle), p, onDownPosition, previousTouchPos, maxScreenSide);
        // Stored only after PadMotion has used the old value, so the next frame gets this frame's
        // position as its previous one.
        previousTouchPos = p;
        // With both modes on, a pad result of zero falls back to the thumb's offset, so a finger
        // held still away from the base can go on steering.
        if (UseJoy && pointerDelta == engine::Vec3(0)) pointerDelta = GetJoyValue(d) * JoySensitivity;
    }
    UpdateVirtualAxes(pointerDelta * Multipler);
}

}  // namespace game::controls
