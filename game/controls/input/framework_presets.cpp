/*
 * Translates axes, buttons and touch gestures into input slots, one preset per control style. Each
 * UpdateInput reads the devices afresh and reports through SetInput; the filters' samples and the
 * click and pan timers are what carries over between calls. Look, WheelZoom and DesktopRotate fall
 * back to a second source when the first is at rest. The order of calls matters where several can
 * write the same slot, as RotatePan and DesktopRotate do.
 */
#include "game/controls/input/framework_presets.h"

#include <cmath>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/input/input_wrapper.h"
#include "game/controls/utils/cursor_locking.h"

namespace game::controls {
namespace {
using engine::Vec2;
using engine::Vec3;

// There is no dead zone: a stick resting at 0.001 counts as moved. The vector form squares first,
// so components of 1e-30 underflow to zero there, while a single float of 1e-30 passes here.
bool NotZero(float v) { return std::fabs(v) > engine::SmallestFloat; }
bool NotZero(Vec2 v) { return glm::dot(v, v) > engine::SmallestFloat; }

Vec2 Axes(const char* x, const char* y) { return Vec2(InputWrapper::GetAxis(x), InputWrapper::GetAxis(y)); }

bool KeyHeld(const char* name) { return engine::Input::GetKey(engine::ScancodeFromName(name)); }

// The look axes, or the locked mouse when both rest exactly at 0.
Vec2 Look() {
    // A deflected stick mutes the mouse, and with the cursor free resting axes give (0, 0), so
    // moving the pointer does not turn the view.
    Vec2 rotate = Axes("Horizontal_R", "Vertical_R");
    if (!NotZero(rotate) && CursorLocking::IsLocked()) rotate = Axes("Mouse X", "Mouse Y");
    return rotate;
}

// The rotation by mouse while "RotatePan" is held: one mouse axis, signed by the direction.
void RotatePan(std::span<Input> inputs, MousePanRotDirection direction) {
    if (!InputWrapper::GetButton("RotatePan")) return;
    // The size of the code picks the mouse axis and its sign the direction. Vertical_D is -2:
    // Mouse Y is read and negated, so a movement of 3 gives (-3, 0). Either axis ends up in x.
    const int code = static_cast<int>(direction);
    const float sign = code > 0 ? 1.0f : -1.0f;
    const float amount = std::abs(code) == 1 ? InputWrapper::GetAxis("Mouse X") : InputWrapper::GetAxis("Mouse Y");
    GameInput::SetInput(inputs, InputType::Rotate, Vec2(sign * amount, 0));
}

void WheelZoom(std::span<Input> inputs) {
    const float wheel = InputWrapper::GetAxis("Mouse ScrollWheel");
    if (NotZero(wheel)) {
        GameInput::SetInput(inputs, InputType::Zoom, wheel);
        return;
    }
    // The 0.1 scales the zoom keys down: ZoomIn at 1 alone gives 0.1. Both at 1 cancel out, and
    // the slot is then not written.
    const float keys = 0.1f * InputWrapper::GetAxis("ZoomIn") - 0.1f * InputWrapper::GetAxis("ZoomOut");
    if (NotZero(keys)) GameInput::SetInput(inputs, InputType::Zoom, keys);
}

void DesktopRotate(std::span<Input> inputs) {
    const Vec2 axes = Axes("Horizontal_R", "Vertical_R");
    if (NotZero(axes)) {
        GameInput::SetInput(inputs, InputType::Rotate, axes);
        return;
    }
    // Left counts as +1 and right as -1; holding both gives 0 and writes nothing. The buttons are
    // reached when the axes rest.
    const Vec2 keys(
        (InputWrapper::GetButton("RotateLeft") ? 1.0f : 0.0f) - (InputWrapper::GetButton("RotateRight") ? 1.0f : 0.0f),
        0);
    if (NotZero(keys)) GameInput::SetInput(inputs, InputType::Rotate, keys);
}

void TouchZoomRotate(std::span<Input> inputs) {
    // Zoom and rotation are tested separately, so a pinch that also twists can deliver both in one
    // call.
    const float zoom = InputWrapper::GetZoom("Zoom");
    if (NotZero(zoom)) GameInput::SetInput(inputs, InputType::Zoom, zoom);
    const float rotation = InputWrapper::GetRotation("Rotate");
    if (NotZero(rotation)) GameInput::SetInput(inputs, InputType::Rotate, Vec2(rotation, 0));
}

Vec2 PointerPosition() { return engine::Input::MousePosition(); }

void Waypoint(std::span<Input> inputs) {
    Vec3 point;
    if (GameInput::FindWaypointPosition(PointerPosition(), point))
        GameInput::SetInput(inputs, InputType::WaypointPos, point);
}
}  // namespace

void FPSInput::UpdateInput(std::span<Input> inputs) {
    // This preset writes its slots on every call, zeros and false included, so a released control
    // is reported and not just left out.
    SetInput(inputs, InputType::Rotate, Look());
    // The sample goes in before GetValue, so the filtered move already takes this frame's stick
    // into account.
    padFilter->AddSample(InputWrapper::GetAxis("Horizontal"), InputWrapper::GetAxis("Vertical"));
    SetInput(inputs, InputType::Move, padFilter->GetValue());
    // Aim and Fire can come from an axis or a button; an axis counts as pressed past half way, so
    // 0.6 does and 0.5 does not.
    SetInput(inputs, InputType::Aim,
             AlwaysAim || InputWrapper::GetAxis("Aim") > 0.5f || InputWrapper::GetButton("Aim"));
    SetInput(inputs, InputType::Fire, InputWrapper::GetAxis("Fire") > 0.5f || InputWrapper::GetButton("Fire"));
    SetInput(inputs, InputType::Crouch, KeyHeld("C") || InputWrapper::GetButton("Crouch"));
    SetInput(inputs, InputType::Walk, InputWrapper::GetButton("Walk"));
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton("Jump"));
    SetInput(inputs, InputType::Sprint, InputWrapper::GetButton("Sprint"));
}

void OrbitInput::UpdateInput(std::span<Input> inputs) {
    InputManager& hub = InputManager::Instance();
    const Vec2 pointer = PointerPosition();
    // Sampled on every call, even where the result goes unused, so the filter has recent positions
    // when FilterInput is switched on.
    mouseFilter->AddSample(pointer.x, pointer.y);
    if (hub.MobileInput) {
        const Vec2 pan = InputWrapper::GetPan("Pan");
        // A pan shuts out zoom and rotation for this call, so dragging fingers do not also turn or
        // scale the view.
        if (NotZero(pan)) {
            SetInput(inputs, InputType::Pan, pan);
        } else {
            const float zoom = InputWrapper::GetZoom("Zoom");
            if (NotZero(zoom)) SetInput(inputs, InputType::Zoom, zoom);
            const float rotation = InputWrapper::GetRotation("Rotate");
            const Vec2 axes = Axes("Horizontal_R", "Vertical_R");
            if (NotZero(rotation))
                SetInput(inputs, InputType::Rotate, Vec2(rotation, 0));
            else if (NotZero(axes))
                SetInput(inputs, InputType::Rotate, axes);
        }
    } else {
        const Vec2 position = hub.FilterInput ? mouseFilter->GetValue() : pointer;
        // On the desktop Pan carries the pointer's position while the button is held, not a
        // displacement.
        if (InputWrapper::GetButton("Pan")) SetInput(inputs, InputType::Pan, position);
        const float wheel = InputWrapper::GetAxis("Mouse ScrollWheel");
        if (NotZero(wheel)) SetInput(inputs, InputType::Zoom, wheel);
        const Vec2 axes = Axes("Horizontal_R", "Vertical_R");
        if (NotZero(axes)) SetInput(inputs, InputType::Rotate, axes);
        // Written after the axes and without a zero test: while the right button is held the mouse
        // decides the rotation, even when it rests.
        if (engine::Input::GetMouseButton(engine::MouseButton::Right))
            SetInput(inputs, InputType::Rotate, Axes("Mouse X", "Mouse Y"));
        if (KeyHeld("R")) SetInput(inputs, InputType::Reset, true);
        doubleClickTimeout += engine::Time::DeltaTime();
        if (engine::Input::GetMouseButtonDown(engine::MouseButton::Middle)) {
            // The timer holds the time since the previous middle press, so it is compared before
            // being zeroed. With a limit of 0.3 seconds, presses 0.2 apart reset and presses 0.4
            // apart do not; a third quick press resets again.
            if (doubleClickTimeout < InputManager::DoubleClickTimeout) SetInput(inputs, InputType::Reset, true);
            doubleClickTimeout = 0;
        }
    }
    padFilter->AddSample(InputWrapper::GetAxis("Horizontal"), InputWrapper::GetAxis("Vertical"));
    SetInput(inputs, InputType::Move, padFilter->GetValue());
}

void RPGInput::UpdateInput(std::span<Input> inputs) {
    InputManager& hub = InputManager::Instance();
    const Vec2 pointer = PointerPosition();
    mouseFilter->AddSample(pointer.x, pointer.y);
    // Comes before the other rotation sources, which write the same slot later in the call if they
    // have moved.
    RotatePan(inputs, MouseRotateDirection);
    WheelZoom(inputs);
    if (hub.MobileInput)
        TouchZoomRotate(inputs);
    else
        DesktopRotate(inputs);
    if (KeyHeld("R")) SetInput(inputs, InputType::Reset, true);
    doubleClickTimeout += engine::Time::DeltaTime();
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton("Jump"));
    if (MoveOption == MoveMethod::Waypoint) {
        // Tested as held, so the target follows the pointer until the button is let go. The stick
        // is not sampled in this mode.
        if (InputWrapper::GetButton("Waypoint")) Waypoint(inputs);
    } else {
        padFilter->AddSample(InputWrapper::GetAxis("Horizontal"), InputWrapper::GetAxis("Vertical"));
        SetInput(inputs, InputType::Move, padFilter->GetValue());
    }
}

void RTSInput::UpdateInput(std::span<Input> inputs) {
    InputManager& hub = InputManager::Instance();
    Vec2 position = PointerPosition();
    mouseFilter->AddSample(position.x, position.y);
    if (hub.MobileInput) {
        const auto touches = engine::Input::Touches();
        if (!touches.empty()) position = touches.front().Position;
    } else if (hub.FilterInput) {
        position = mouseFilter->GetValue();
    }
    RotatePan(inputs, MouseRotateDirection);
    WheelZoom(inputs);
    if (!hub.MobileInput) {
        if (InputWrapper::GetButton("Pan")) {
            panTimeout += engine::Time::DeltaTime();
            // The pan starts once the button has been held for more than 0.01 seconds in total:
            // with frames of 0.004 that is the third one (0.012), with frames of 0.016 the first.
            // Letting go starts the count over.
            if (panTimeout > 0.01f) SetInput(inputs, InputType::Pan, position);
        } else {
            panTimeout = 0;
        }
        DesktopRotate(inputs);
    } else {
        const Vec2 pan = InputWrapper::GetPan("Pan");
        // Zoom and twist gestures are read when no pan is under way, so the three do not mix.
        if (NotZero(pan))
            SetInput(inputs, InputType::Pan, pan);
        else
            TouchZoomRotate(inputs);
    }
    if (KeyHeld("R")) SetInput(inputs, InputType::Reset, true);
    doubleClickTimeout += engine::Time::DeltaTime();
    padFilter->AddSample(InputWrapper::GetAxis("Horizontal"), InputWrapper::GetAxis("Vertical"));
    SetInput(inputs, InputType::Move, padFilter->GetValue());
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton("Jump"));
    // Acts on release, so one click gives one waypoint search, unlike RPGInput, which searches for
    // as long as the button is held.
    if (InputWrapper::GetButtonUp("Waypoint")) Waypoint(inputs);
}

}  // namespace game::controls
