/*
 * Turns the finger's angle about a centre into a clamped wheel angle. OnPointerDown fixes the
 * centre, DragStep adds the change in angle since the last step, and after release TurnWheel eases
 * the angle back to 0. The angle is kept between presses, so a wheel caught while returning goes
 * on from where it stands. OnStart has to run before the first press, because it reads the rest
 * position and the radius.
 */
#include "game/controls/widgets/wheel.h"

#include <cmath>
#include <numbers>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/layout/rect_transform.h"

namespace game::controls {

void Wheel::OnEnable() {
    CreateVirtualAxes();
    _isSteering = false;
}

void Wheel::CreateVirtualAxes() { horizontalVirtualAxis = CreateVirtualAxis(horizontalAxisName); }

void Wheel::OnDisable() { RemoveVirtualAxis(horizontalAxisName); }

void Wheel::OnStart() {
    if (!WheelImage) return;
    wheelTransform = WheelImage->Get<engine::RectTransform>();
    _startPos = _wheelStartPos = WheelImage->Position();
    if (wheelTransform) _wheelRadius = wheelTransform->Size().y * 0.5f * ScaleRatio(*wheelTransform);
}

// Measures world units per local unit by moving the object by (1, 1, 1) in world space, comparing
// the local move, and putting it back. Under a parent scaled by 2 the local move is half as long,
// so the ratio is 2.
float Wheel::ScaleRatio(engine::RectTransform& t) {
    engine::SceneObject& object = t.Owner();
    const engine::Vec3 p = object.Position();
    const engine::Vec3 l = object.LocalPosition();
    object.SetPosition(p + engine::Vec3(1, 1, 1));
    const float moved = glm::length(object.LocalPosition() - l);
    object.SetPosition(p);
    return moved > 0 ? glm::length(engine::Vec3(1, 1, 1)) / moved : 1.0f;
}

void Wheel::UpdateVirtualAxes(float angle) {
    if (horizontalVirtualAxis) horizontalVirtualAxis->Update(angle / MaxMinRotationAngle);
}

void Wheel::OnPointerDown(engine::PointerEventData& eventData) {
    const engine::Vec3 pointer(eventData.Position, 0);
    const engine::Vec3 dir = engine::Normalize(pointer - engine::Vec3(_startPos.x, _startPos.y, 0));
    // The centre goes one radius back from the finger toward the rest position: with rest at (0,
    // 0), radius 100 and a press at (150, 0), it is (50, 0).
    _tempWheelPos = pointer - dir * _wheelRadius;
    if (WheelImage) WheelImage->SetPosition(_tempWheelPos);
    DragStep(eventData.Position);
}

void Wheel::OnDrag(engine::PointerEventData& eventData) { DragStep(eventData.Position); }

void Wheel::DragStep(engine::Vec2 pointer) {
    const engine::Vec3 u = engine::Normalize(engine::Vec3(pointer, 0) - _tempWheelPos);
    // A finger exactly on the centre has no direction; that step turns nothing.
    if (u == engine::Vec3(0)) return;
    // The ratio gives -90 to 90 degrees, and opposite directions share an angle, so only
    // differences between steps are used.
    const float a = std::atan(u.y / u.x) * 180 / std::numbers::pi_v<float>;
    // The first step of a press takes its own angle as the previous one, so the wheel does not
    // jump.
    if (!_isSteering) {
        _angleNew = a;
        _isSteering = true;
    }
    _angleOld = _angleNew;
    _angleNew = a;
    float delta = a - _angleOld;
    // Crossing the wheel's vertical line flips the half-plane angle by 180°; that step adds nothing.
    if (std::fabs(delta) > 90) delta = 0;
    _currWheelAngle = engine::Clamp(_currWheelAngle + delta, -MaxMinRotationAngle, MaxMinRotationAngle);
    UpdateVirtualAxes(_currWheelAngle);
}

void Wheel::OnPointerUp(engine::PointerEventData&) {
    _isSteering = false;
    Owner().SetPosition(_wheelStartPos);
    if (WheelImage) WheelImage->SetPosition(_wheelStartPos);
}

void Wheel::OnFocus(bool) {
    if (!_isSteering) return;
    _isSteering = false;
    if (WheelImage) WheelImage->SetPosition(_wheelStartPos);
}

void Wheel::TurnWheel() {
    if (!_isSteering && _currWheelAngle != 0) {
        // The clamp stops a long frame from overshooting: at smoothness 1, an unclamped 2-second
        // step would turn 90 degrees into -90.
        _currWheelAngle = engine::LerpUnclamped(_currWheelAngle, 0.0f,
                                                engine::Clamp01(engine::Time::DeltaTime() * WheelMoveSmoothness));
        // The approach never ends by itself (it sinks into denormals); a wheel this close to centre
        // is at rest, writes its 0 once and leaves the axis to the steer buttons and the keys.
        if (std::fabs(_currWheelAngle) < RestAngle) _currWheelAngle = 0;
        UpdateVirtualAxes(_currWheelAngle);
    }
    if (wheelTransform) wheelTransform->SetZRotation(_currWheelAngle);
}

void Wheel::OnStep() { TurnWheel(); }

}  // namespace game::controls
