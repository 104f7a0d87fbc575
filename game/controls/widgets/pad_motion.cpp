/*
 * Computes one frame's motion from points the caller keeps, holding no state of its own; the
 * caller stores the current point as the previous one afterwards.
 */
#include "game/controls/widgets/pad_motion.h"

#include "engine/math/vector.h"

namespace game::controls {

engine::Vec3 PadMotion(int style, engine::Vec3 p, engine::Vec3& onDownPosition, engine::Vec3 previousTouchPos,
                       float maxScreenSide) {
    constexpr int Swipe = 2, Look = 3;
    if (style == Swipe) {
        onDownPosition = previousTouchPos;
        return engine::Normalize(p - previousTouchPos);
    }
    if (style == Look) {
        onDownPosition = previousTouchPos;
        // On a larger side of 2000, a step of 50 gives 0.025.
        return (p - previousTouchPos) / (maxScreenSide > 0 ? maxScreenSide : 1.0f);
    }
    return engine::Normalize(p - onDownPosition);
}

}  // namespace game::controls
