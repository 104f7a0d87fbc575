#pragma once
// The touch gesture layer's own view of the fingers: finger ids 0 and 1 only, each with a status
// that runs Start, Stationary / Moving, End, Invalid. A finger counts as Moving once it has moved
// more than MoveThreshold pixels since it last counted; smaller moves add up until they do.
// Positions are pixels from the bottom left.

#include <vector>

#include "engine/math/types.h"

namespace game::controls {

enum class TouchStatus { Invalid = 0, Start = 1, Stationary = 2, Moving = 3, End = 4 };

struct SimTouch {
    int FingerId = 0;
    engine::Vec2 Position{0};
    engine::Vec2 StartPosition{0};
    TouchStatus Status = TouchStatus::Invalid;
    int TapCount = 0;
    float DeltaTime = 0;
    engine::Vec2 DeltaPosition{0};
    float PressTime = 0;  ///< Seconds held.
    float MoveThreshold = 0.5f;
    engine::Vec2 lastPosition{0};
};

class TouchProcessor {
public:
    explicit TouchProcessor(int numberOfTouches);
    /// Updates every tracked finger from this frame's platform touches.
    void ScanInput();
    SimTouch& GetTouch(int index) { return touches[static_cast<std::size_t>(index)]; }
    std::vector<SimTouch>& GetTouches() { return touches; }
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    /// Tracked fingers whose status is not Invalid.
    int GetActiveTouchCount() const;

private:
    std::vector<SimTouch> touches;
};

}  // namespace game::controls
