/*
 * Produces a repeatable stream of random numbers from four 32-bit words. Seed fills the words,
 * NextBits advances them, and every other draw is built on NextBits, either directly or through
 * Value and Range. The order and number of draws are therefore part of the result: one extra call
 * shifts everything that comes after it.
 */
#include "engine/math/random_source.h"

#include <cmath>

namespace engine {
namespace {
// Advances x through the reference, so consecutive calls on one mixer give different words; Seed
// relies on this for its two halves.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1..31, since a shift by 32 is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

RandomSource::RandomSource() { Seed(0); }
RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t mixer = seed;
    const std::uint64_t a = SplitMix(mixer);
    const std::uint64_t b = SplitMix(mixer);
    state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
             static_cast<std::uint32_t>(b >> 32)};
    // An all-zero state would only ever give zeros.
    if (state == State{0, 0, 0, 0}) state[0] = 1;
}

std::uint32_t RandomSource::NextBits() {
    // The output comes from the state before this step, and t below must also be taken before
    // state[1] is overwritten.
    const std::uint32_t result = RotateLeft(state[1] * 5, 7) * 9;
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 11);
    return result;
}

int RandomSource::Range(int min, int maxExclusive) {
    if (min == maxExclusive) return min;
    const bool reversed = maxExclusive < min;
    const std::int64_t low = reversed ? maxExclusive : min;
    const std::int64_t high = reversed ? min : maxExclusive;
    // The difference is taken in 64 bits because it can exceed an int; the widest range, 2^32 - 1,
    // still fits here.
    const auto span = static_cast<std::uint32_t>(high - low);
    // Multiply-shift with rejection of the few values that would favour low results.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
    auto low32 = static_cast<std::uint32_t>(product);
    if (low32 < span) {
        // This is 2^32 mod span, the number of surplus low words to redraw: for span 6 it is 4. It
        // is always below span, so the outer test skips the division for most small spans.
        const std::uint32_t threshold = (0u - span) % span;
        while (low32 < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * span;
            low32 = static_cast<std::uint32_t>(product);
        }
    }
    const auto offset = static_cast<std::int64_t>(product >> 32);
    // Counting down from high keeps min reachable and maxExclusive out: Range(5, 2) has span 3 and
    // gives 5, 4 or 3.
    return static_cast<int>(reversed ? high - offset : low + offset);
}

// 24 bits fit a float exactly, and the largest, 16777215, scales to 1.
float RandomSource::Value() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777215.0f); }

float RandomSource::Range(float min, float max) {
    const float t = Value();
    // This form gives exactly min at 0 and exactly max at 1.
    return (1 - t) * min + t * max;
}

bool RandomSource::Chance(float probability) { return Value() < probability; }

Vec2 RandomSource::InsideUnitCircle() {
    // Draws from the square until a point lands in the disc, about 79% of the time, so the number
    // of draws used varies.
    for (;;) {
        const Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vec3 RandomSource::OnUnitSphere() {
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        const float squared = glm::dot(p, p);
        // Points near the centre have an unreliable direction.
        if (squared > 1e-4f) return p / std::sqrt(squared);
    }
}

Quat RandomSource::Rotation() {
    // Uniform over rotations: three uniform numbers mapped onto the unit 4-sphere.
    const float u1 = Value();
    const float u2 = Value() * glm::two_pi<float>();
    const float u3 = Value() * glm::two_pi<float>();
    // The squares of a and b sum to 1, so the four components already form a unit quaternion up to
    // rounding.
    const float a = std::sqrt(1 - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

// Reads the state without drawing, so hashing does not disturb the stream.
std::uint64_t RandomSource::StateHash() const {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint32_t word : state) {
        hash ^= word;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

}  // namespace engine
