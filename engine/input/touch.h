#pragma once
// Touches as the game sees them. Positions are pixels from the bottom left of the screen. The
// mouse acts as finger 0 on a desktop.

#include "engine/math/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int FingerId = 0;  ///< From 0, reused once the finger has ended.
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 PreviousPosition{0};
    int TapCount = 1;
    float DeltaTime = 0;  ///< Seconds since this finger last changed.
};

}  // namespace engine
