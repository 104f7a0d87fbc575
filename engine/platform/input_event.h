#pragma once
// The platform's raw input, as plain records that engine/input turns into keys, buttons and
// touches. The event pump makes them from the window system; tests make them by hand. Positions and
// sizes are pixels with the origin at the bottom left of the screen, y up.

#include <cstdint>

#include "engine/math/types.h"

namespace engine {

enum class InputEventKind : std::uint8_t {
    KeyDown,  ///< Code: scancode (USB usage numbers). Repeats are not sent.
    KeyUp,
    MouseDown,  ///< Code: 0 left, 1 right, 2 middle. Position: the pointer.
    MouseUp,
    MouseMove,   ///< Position: the pointer; Delta: pixels moved (also while the cursor is locked).
    Wheel,       ///< Delta: steps, y positive away from the user.
    FingerDown,  ///< Finger: the device's finger number. Position: pixels.
    FingerMove,
    FingerUp,
    FingerCancel,
    ControllerAxis,        ///< Code: axis (left x, left y, right x, right y, left trigger, right trigger); Value -1..1.
    ControllerButtonDown,  ///< Code: button number of the window system's controller layout.
    ControllerButtonUp,
    ControllerAdded,
    ControllerRemoved,
    ScreenResized,  ///< Position: the new drawable size in pixels.
    FocusLost,      ///< Everything held is let go, so no key sticks while the game is away.
};

struct InputEvent {
    InputEventKind Kind = InputEventKind::KeyDown;
    int Code = 0;
    std::int64_t Finger = 0;
    Vec2 Position{0};
    Vec2 Delta{0};
    float Value = 0;
};

/// Receives the pump's events, in order, on the main thread between frames.
class InputEventSink {
public:
    virtual ~InputEventSink() = default;
    virtual void Take(const InputEvent& event) = 0;
};

}  // namespace engine
