#pragma once
// The devices as they are: keys by scancode, three mouse buttons, the wheel, the pointer, touches
// and one game controller. Edges (went down, went up) are by rendered frame, see button_edges.h;
// amounts that accumulate (pointer movement, wheel) are the totals since the previous frame.
//
// Positions are pixels from the bottom left of the screen. The mouse's left button also makes a
// touch, so the interface needs to understand only fingers (not while the cursor is locked for
// mouse look). Owned by InputSystem; game code reads it through Input (input.h).

#include <array>
#include <cstdint>
#include <span>

#include "engine/input/button_edges.h"
#include "engine/input/keys.h"
#include "engine/input/touch_tracker.h"
#include "engine/platform/cursor.h"
#include "engine/platform/input_event.h"

namespace engine {

struct TimeState;

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class RawInput {
public:
    /// The finger number of the mouse in TouchTracker terms; real fingers never use it.
    static constexpr std::int64_t MouseDevice = INT64_MIN;

    /// `clocks` tells whether a read comes from inside a physics step; null means never.
    explicit RawInput(const TimeState* clocks = nullptr) : clocks(clocks) {}

    bool Key(Scancode code) const;
    bool KeyDown(Scancode code) const;
    bool KeyUp(Scancode code) const;

    bool Mouse(MouseButton button) const { return mouse[Index(button)].Held(); }
    bool MouseDown(MouseButton button) const { return mouse[Index(button)].Down(InStep(), Step()); }
    bool MouseUp(MouseButton button) const { return mouse[Index(button)].Up(InStep(), Step()); }
    Vec2 PointerPosition() const { return pointer; }
    /// Pixels moved in the last frame, y up; also while the cursor is locked.
    Vec2 PointerDelta() const { return pointerDelta; }
    /// Wheel steps in the last frame, y positive away from the user.
    Vec2 Wheel() const { return wheel; }

    std::span<const Touch> Touches() const { return touches.Touches(); }

    bool ControllerConnected() const { return controllers > 0; }
    /// -1..1, y up.
    float ControllerAxis(int axis) const;
    bool ControllerButton(int button) const;
    bool ControllerButtonDown(int button) const;
    bool ControllerButtonUp(int button) const;

    /// The drawable size in pixels; (0, 0) until the window or a test says.
    Vec2 ScreenSize() const { return screen; }
    float LargerScreenSide() const { return std::max(screen.x, screen.y); }
    void SetScreenSize(Vec2 size) { screen = size; }

    const CursorState& Cursor() const { return cursor; }
    void SetCursor(const CursorState& state);

    /// Feeds one event that happened at real time `now` (seconds).
    void Take(const InputEvent& event, double now);
    /// Lets go of every key and button and cancels every touch.
    void ReleaseAll(double now);
    void BeginFrame(double now);
    void AfterStep();

private:
    static int Index(MouseButton button) { return static_cast<int>(button); }
    bool InStep() const;
    double Step() const;
    void MouseAsFinger(const InputEvent& event, double now);

    const TimeState* clocks;
    std::array<ButtonEdges, ScancodeCount> keys{};
    std::array<ButtonEdges, 3> mouse{};
    std::array<ButtonEdges, ControllerButtonCount> pad{};
    std::array<float, ControllerAxisCount> padAxes{};
    int controllers = 0;
    Vec2 pointer{0}, pointerDelta{0}, pendingDelta{0};
    Vec2 wheel{0}, pendingWheel{0};
    Vec2 screen{0};
    CursorState cursor;
    double lastNow = 0;
    TouchTracker touches;
};

}  // namespace engine
