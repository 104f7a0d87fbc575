#pragma once
// The finger's motion as the aim stick and the look pad read it, by control style (0 Absolute,
// 1 Relative, 2 Swipe, 3 Look):
// - Swipe: the unit step since the previous frame (zero for a resting finger);
// - Look: the step since the previous frame over the larger screen side;
// - Absolute, Relative: the unit direction from the press point.
// Swipe and Look move the press point to the previous frame's point.

#include "engine/math/types.h"

namespace game::controls {

engine::Vec3 PadMotion(int style, engine::Vec3 p, engine::Vec3& onDownPosition, engine::Vec3 previousTouchPos,
                       float maxScreenSide);

}  // namespace game::controls
