#pragma once
// Keyframe curves: a value over time, cubic (Hermite) between keys with per-key slopes. Used for
// fades, recoil, camera shakes and any designer-shaped response.

#include <vector>

namespace engine {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// Slopes (value per second) arriving at and leaving the key. An infinite slope on either side
    /// of a span holds the earlier key's value across it (a step).
    float InTangent = 0;
    float OutTangent = 0;
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

class Curve {
public:
    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1), clamped outside.
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Flat at both ends, smooth in between.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float t0, float t1, float value);

    /// The value at `time`. No keys give 0, one key gives its value everywhere.
    float Evaluate(float time) const;

    /// Inserts in time order; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// Time from the first key to the last.
    float Duration() const;

    CurveWrap Before = CurveWrap::Clamp;
    CurveWrap After = CurveWrap::Clamp;

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> keys;
};

}  // namespace engine
