/*
 * Holds keys sorted by time and reads a value between them. Evaluate first brings the time into
 * the keys' range by the wrap mode of the side it left, then finds the two keys around it and
 * blends them with a cubic Hermite curve. The binary searches rely on the sorted order, which the
 * constructor and AddKey keep.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; }

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    // An infinite tangent makes a step: the left value holds until the next key. It must be caught
    // before the arithmetic below.
    if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) return a.Value;
    const float span = b.Time - a.Time;
    if (span <= 0) return b.Value;
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the scaling by span.
    // With flat tangents and values 0 and 10, s = 0.25 gives 1.5625 and s = 0.5 gives 5.
    const float m0 = a.OutTangent * span;
    const float m1 = b.InTangent * span;
    return (2 * s3 - 3 * s2 + 1) * a.Value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.Value + (s3 - s2) * m1;
}

float WrapInto(float offset, float length, CurveWrap wrap) {
    switch (wrap) {
        case CurveWrap::Loop:
            return Repeat(offset, length);
        case CurveWrap::PingPong:
            return PingPong(offset, length);
        case CurveWrap::Clamp:
            break;
    }
    return Clamp(offset, 0.0f, length);
}
}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::stable_sort(this->keys.begin(), this->keys.end(), EarlierKey);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so they get a flat slope. From (0, 0) to (2, 6) the slope
    // is 3.
    const float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0}, {t1, v1}}); }

Curve Curve::Constant(float t0, float t1, float value) { return Curve({{t0, value}, {t1, value}}); }

void Curve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
    if (at != keys.end() && at->Time == key.Time) {
        *at = key;
    } else {
        keys.insert(at, key);
    }
}

float Curve::Duration() const { return keys.empty() ? 0 : keys.back().Time - keys.front().Time; }

// Needs at least one key, which Evaluate checks first. With keys from 2 to 5 and Clamp, time 6 has
// offset 4, cut to 3, and gives 5.
float Curve::WrapTime(float time) const {
    const float first = keys.front().Time;
    const float length = Duration();
    if (time < first) return first + WrapInto(time - first, length, Before);
    if (time > keys.back().Time) return first + WrapInto(time - first, length, After);
    return time;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1 || Duration() <= 0) return keys.front().Value;
    const float t = WrapTime(time);
    // Finds the first key strictly later than t, so a time exactly on a key starts that key's own
    // segment; on the last key there is none, and its value is returned.
    auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{t}, EarlierKey);
    if (next == keys.end()) return keys.back().Value;
    if (next == keys.begin()) return keys.front().Value;
    return Hermite(*(next - 1), *next, t);
}

}  // namespace engine
