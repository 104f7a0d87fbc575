/*
 * Take applies each event to the keys, buttons, axes and touches as it arrives, while pointer
 * movement and wheel steps gather in pending totals. BeginFrame publishes those totals, moves the
 * button edges on by a frame and has the tracker build its touch list. The down and up queries
 * hand the clocks' step state to the edges, and AfterStep tells the edges that a physics step has
 * finished. Mouse events also drive a touch under MouseDevice.
 */
#include "engine/input/raw_input.h"

#include "engine/scene/time.h"

namespace engine {
namespace {
bool InRange(int value, int count) { return value >= 0 && value < count; }
}  // namespace

bool RawInput::InStep() const { return clocks && clocks->InStep; }
double RawInput::Step() const { return clocks ? clocks->FixedTime : 0.0; }

bool RawInput::Key(Scancode code) const { return InRange(code, ScancodeCount) && keys[code].Held(); }
bool RawInput::KeyDown(Scancode code) const {
    return InRange(code, ScancodeCount) && keys[code].Down(InStep(), Step());
}
bool RawInput::KeyUp(Scancode code) const { return InRange(code, ScancodeCount) && keys[code].Up(InStep(), Step()); }

float RawInput::ControllerAxis(int axis) const { return InRange(axis, ControllerAxisCount) ? padAxes[axis] : 0.0f; }
bool RawInput::ControllerButton(int button) const {
    return InRange(button, ControllerButtonCount) && pad[button].Held();
}
bool RawInput::ControllerButtonDown(int button) const {
    return InRange(button, ControllerButtonCount) && pad[button].Down(InStep(), Step());
}

bool RawInput::ControllerButtonUp(int button) const {
    return InRange(button, ControllerButtonCount) && pad[button].Up(InStep(), Step());
}

void RawInput::SetCursor(const CursorState& state) {
    // Setting an equal state again ends here, so ApplyCursor runs only on a change.
    if (state == cursor) return;
    cursor = state;
    // A caught pointer looks around; it must not go on holding a widget.
    if (cursor.Locked && touches.IsDown(MouseDevice)) touches.Up(MouseDevice, pointer, lastNow, true);
    ApplyCursor(cursor);
}

void RawInput::Take(const InputEvent& e, double now) {
    // Kept for SetCursor, which has no time of its own and stamps the mouse touch it cancels with
    // this one.
    lastNow = now;
    switch (e.Kind) {
        case InputEventKind::KeyDown:
            if (InRange(e.Code, ScancodeCount)) keys[e.Code].Press();
            break;
        case InputEventKind::KeyUp:
            if (InRange(e.Code, ScancodeCount)) keys[e.Code].Release();
            break;
        case InputEventKind::MouseDown:
        case InputEventKind::MouseUp:
            // Codes 0 to 2 index the mouse array. Another button is dropped before the pointer
            // moves or a touch is made.
            if (!InRange(e.Code, 3)) break;
            pointer = e.Position;
            if (e.Kind == InputEventKind::MouseDown)
                mouse[e.Code].Press();
            else
                mouse[e.Code].Release();
            MouseAsFinger(e, now);
            break;
        case InputEventKind::MouseMove:
            pointer = e.Position;
            // Moves within a frame add up: (3, 0) followed by (2, -1) is published as (5, -1).
            pendingDelta += e.Delta;
            MouseAsFinger(e, now);
            break;
        case InputEventKind::Wheel:
            pendingWheel += e.Delta;
            break;
        case InputEventKind::FingerDown:
            touches.Down(e.Finger, e.Position, now);
            break;
        case InputEventKind::FingerMove:
            touches.Move(e.Finger, e.Position);
            break;
        case InputEventKind::FingerUp:
            touches.Up(e.Finger, e.Position, now);
            break;
        case InputEventKind::FingerCancel:
            touches.Up(e.Finger, e.Position, now, true);
            break;
        case InputEventKind::ControllerAxis:
            if (InRange(e.Code, ControllerAxisCount)) padAxes[e.Code] = e.Value;
            break;
        case InputEventKind::ControllerButtonDown:
            if (InRange(e.Code, ControllerButtonCount)) pad[e.Code].Press();
            break;
        case InputEventKind::ControllerButtonUp:
            if (InRange(e.Code, ControllerButtonCount)) pad[e.Code].Release();
            break;
        case InputEventKind::ControllerAdded:
            ++controllers;
            break;
        case InputEventKind::ControllerRemoved:
            // Controllers share one set of axes and buttons, so these are reset only when the
            // count reaches 0. A removal at 0 leaves the count at 0.
            controllers = std::max(0, controllers - 1);
            if (controllers == 0) {
                padAxes.fill(0);
                for (auto& b : pad) b.Release();
            }
            break;
        case InputEventKind::ScreenResized:
            // For this event Position carries the new size, not a place on the screen.
            screen = e.Position;
            break;
        case InputEventKind::FocusLost:
            // A key let go while another window has the focus may send no event here, and would
            // otherwise stay held.
            ReleaseAll(now);
            break;
    }
}

// Only the left button begins a touch, and only with the cursor free. Moves and the release test
// fingerDown instead of the lock, so a release after SetCursor has cancelled the touch does
// nothing.
void RawInput::MouseAsFinger(const InputEvent& e, double now) {
    bool fingerDown = touches.IsDown(MouseDevice);
    if (e.Kind == InputEventKind::MouseDown && e.Code == 0 && !cursor.Locked)
        touches.Down(MouseDevice, e.Position, now);
    else if (e.Kind == InputEventKind::MouseUp && e.Code == 0 && fingerDown)
        touches.Up(MouseDevice, e.Position, now);
    else if (e.Kind == InputEventKind::MouseMove && fingerDown)
        touches.Move(MouseDevice, e.Position);
}

void RawInput::ReleaseAll(double now) {
    for (auto& k : keys) k.Release();
    for (auto& m : mouse) m.Release();
    for (auto& b : pad) b.Release();
    touches.CancelAll(now);
}

void RawInput::BeginFrame(double now) {
    lastNow = now;
    // A TimeScale of 0 gives false and 0.5 gives true. Without clocks it is true.
    bool stepsRun = !clocks || clocks->TimeScale > 0;
    for (auto& k : keys) k.BeginFrame(stepsRun);
    for (auto& m : mouse) m.BeginFrame(stepsRun);
    for (auto& b : pad) b.BeginFrame(stepsRun);
    pointerDelta = pendingDelta;
    // Zeroed once published, so that movement counts in one frame only; what arrives from here on
    // belongs to the next frame.
    pendingDelta = Vec2{0};
    wheel = pendingWheel;
    pendingWheel = Vec2{0};
    touches.BeginFrame(now);
}

// Only buttons take part. The pointer delta, the wheel and the published touches stay the same for
// the whole frame.
void RawInput::AfterStep() {
    double step = Step();
    for (auto& k : keys) k.AfterStep(step);
    for (auto& m : mouse) m.AfterStep(step);
    for (auto& b : pad) b.AfterStep(step);
}

}  // namespace engine
