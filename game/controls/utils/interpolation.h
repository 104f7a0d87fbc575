#pragma once
// Easing between two values. The factor t is not clamped: past 1 the curves run on.

#include "engine/math/types.h"

namespace game::controls {

class Interpolation {
public:
    static float Lerp(float a, float b, float t) { return (1 - t) * a + t * b; }

    /// Smoothstep: k = 3t² − 2t³, flat at both ends.
    template <class V>
    static V LerpS(V a, V b, float t) {
        const float k = 3 * t * t - 2 * t * t * t;
        return (1 - k) * a + k * b;
    }
    /// k = t + t² − t³: a steep start that still lands on b at t = 1.
    template <class V>
    static V LerpS2(V a, V b, float t) {
        const float k = t + t * t - t * t * t;
        return (1 - k) * a + k * b;
    }
    /// k = 1 − t − t² + t³: runs from b at t = 0 back to a at t = 1.
    static float LerpS3(float a, float b, float t) {
        const float k = 1 - t - t * t + t * t * t;
        return (1 - k) * a + k * b;
    }
};

}  // namespace game::controls
