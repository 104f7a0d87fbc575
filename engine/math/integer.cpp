/*
 * Every conversion to int here rounds in double, where each float is exact, then goes through
 * Saturate to be bounded before the cast. RoundHalfEven stays in float and AddClamped works on
 * integers, so neither needs it.
 */
#include "engine/math/integer.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
int Saturate(double whole) {
    // NaN compares false with both limits below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(whole)) return 0;
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}
}  // namespace

int TruncateToInt(float value) { return Saturate(std::trunc(static_cast<double>(value))); }
int TruncateToInt(double value) { return Saturate(std::trunc(value)); }
// nearbyint follows the current rounding mode, which nothing in the program changes from
// round-to-nearest-even.
int RoundToInt(float value) { return Saturate(std::nearbyint(static_cast<double>(value))); }
int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
float RoundHalfEven(float value) { return std::nearbyint(value); }
int FloorToInt(float value) { return Saturate(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return Saturate(std::ceil(static_cast<double>(value))); }

// Bounds are tested before narrowing: 2'146'999'990 + 100 with max CounterMax gives 2'147'000'000.
int AddClamped(int value, std::int64_t delta, int min, int max) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    if (sum < min) return min;
    if (sum > max) return max;
    return static_cast<int>(sum);
}

}  // namespace engine
