/*
 * Follows a finger from press to release and writes its motion to the look axes. OnPointerDown
 * keeps a shared handle to the event, and OnFrame reads the position through it, passes it to
 * PadMotion and writes the scaled result. The previous point is replaced only after the motion is
 * computed, since otherwise each step would be zero.
 */
#include "game/controls/widgets/touch_pad.h"

#include <algorithm>

#include "game/controls/widgets/pad_motion.h"

namespace game::controls {

void TouchPad::OnEnable() {
    CreateVirtualAxes();
    const engine::Vec2 screen = InterfaceScreenSize();
    // The 1 keeps the divisor positive when the screen size is reported as zero.
    maxScreenSide = std::max({screen.x, screen.y, 1.0f});
}

void TouchPad::OnDisable() {
    dragging = false;
    pointerData.reset();
    if (useX) RemoveVirtualAxis(HorizontalAxisName);
    if (useY) RemoveVirtualAxis(VerticalAxisName);
}

// A focus change cancels the fingers; the pad lets go as on a release.
void TouchPad::OnFocus(bool) { Release(); }

void TouchPad::CreateVirtualAxes() {
    useX = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyHorizontal;
    useY = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyVertical;
    if (useX) horizontalVirtualAxis = CreateVirtualAxis(HorizontalAxisName);
    if (useY) verticalVirtualAxis = CreateVirtualAxis(VerticalAxisName);
}

void TouchPad::UpdateVirtualAxes(engine::Vec3 value) {
    if (useX && horizontalVirtualAxis) horizontalVirtualAxis->Update(value.x);
    if (useY && verticalVirtualAxis) verticalVirtualAxis->Update(value.y);
}

engine::Vec3 TouchPad::GetInputPosition() {
    // Without a pointer the last point read is returned.
    if (pointerData) lastInput = engine::Vec3(pointerData->Position, 0);
    return lastInput;
}

void TouchPad::OnPointerDown(engine::PointerEventData& eventData) {
    dragging = true;
    pointerData = eventData.Share();
    lastInput = engine::Vec3(eventData.Position, 0);
    // Both points start at the press, so the first frame does not measure a jump from where an
    // earlier finger was lifted.
    if (ControlType != ControlStyle::Absolute) onDownPosition = previousTouchPos = lastInput;
}

void TouchPad::OnPointerUp(engine::PointerEventData&) { Release(); }

void TouchPad::Release() {
    dragging = false;
    pointerData.reset();
    if (horizontalVirtualAxis) horizontalVirtualAxis->Update(0);
    if (verticalVirtualAxis) verticalVirtualAxis->Update(0);
}

void TouchPad::OnFrame() {
    if (!dragging) return;
    const engine::Vec3 p = GetInputPosition();
    pointerDelta = PadMotion(static_cast<int>(ControlType), p, onDownPosition, previousTouchPos, maxScreenSide);
    previousTouchPos = p;
    UpdateVirtualAxes(pointerDelta * Sensitivity);
}

}  // namespace game::controls
