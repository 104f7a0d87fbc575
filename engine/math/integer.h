#pragma once
// Float to integer conversions and the saturating counter sum that the game's numbers rely on.

#include <cstdint>

namespace engine {

/// The ceiling of the money and gem counters, a little below the 32-bit limit.
inline constexpr int CounterMax = 2'147'000'000;

/// Drops the fraction (toward zero), like a C cast, but saturates: values beyond the int range give
/// its ends and NaN gives 0 instead of undefined behaviour.
int TruncateToInt(float value);
int TruncateToInt(double value);
/// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2); saturating like TruncateToInt.
int RoundToInt(float value);
int RoundToInt(double value);
/// Nearest whole float, halves to even.
float RoundHalfEven(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// value + delta computed in 64 bits, then clamped to [min, max], so a large reward cannot wrap a
/// counter negative.
int AddClamped(int value, std::int64_t delta, int min, int max);

}  // namespace engine
