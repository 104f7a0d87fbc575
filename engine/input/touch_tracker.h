#pragma once
// Turns finger events into the per-frame touch list. Finger ids start at 0 and take the lowest
// free number; an id is free again the frame after its touch was reported ended. A touch that
// begins and ends between two frames is still reported as began, then as ended a frame later, so
// a quick tap reaches the interface.
//
// Tap count: a touch that begins within TapSeconds and TapPixels of where the previous touch
// ended counts one more than it. DeltaTime is the real time since the touch last changed.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
public:
    static constexpr double TapSeconds = 0.3;
    static constexpr float TapPixels = 50;

    void Down(std::int64_t device, Vec2 position, double now);
    void Move(std::int64_t device, Vec2 position);
    void Up(std::int64_t device, Vec2 position, double now, bool cancelled = false);
    /// Every live touch ends as cancelled (focus lost).
    void CancelAll(double now);
    bool IsDown(std::int64_t device) const;

    /// Publishes the touches of the frame that starts now.
    void BeginFrame(double now);
    std::span<const Touch> Touches() const { return published; }

private:
    struct Finger {
        std::int64_t Device = 0;
        int Id = 0;
        Vec2 Position{0};
        Vec2 Published{0};
        double LastChange = 0;
        int TapCount = 1;
        bool Fresh = true;  // not yet reported
        bool Moved = false;
        bool Ending = false;
        bool Cancelled = false;
        bool Gone = false;  // reported ended; removed at the next frame
    };
    Finger* Live(std::int64_t device);
    int FreeId() const;

    std::vector<Finger> fingers;
    std::vector<Touch> published;
    Vec2 lastTapAt{0};
    double lastTapTime = -1e9;
    int lastTapCount = 0;
};

}  // namespace engine
