#pragma once
// SmoothRandom: pseudo-random values that wander smoothly with game time, for camera shakes. A
// paused game (game time standing) gives the same value every frame. `speed` scales how fast they
// wander: game time × 0.01 × speed is the position in the noise.
//
// The noise is made on first use, from the world's random stream when a world runs (so a seed
// replays the same shake and another seed gives another), else from seed 0. It is process state:
// a fresh game makes its own.

#include "engine/math/types.h"

namespace game::camera {

class FractalNoise;

class SmoothRandom {
public:
    /// Three independent values (the x, y and z of a shake), each roughly within ±0.3.
    static engine::Vec3 GetVector3(float speed);
    /// One value around 0.65, wandering a hundred times slower than GetVector3's.
    static float Get(float speed);

private:
    static FractalNoise& Noise();
};

}  // namespace game::camera
