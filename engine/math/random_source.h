#pragma once
// The game's one source of chance: a small, fast generator (128 bits of state, xoshiro-style) that
// runs the same on every machine. One seed and the same calls give the same numbers, so a soak run or
// a bug report replays. The world owns one (World::Randomness); game code reaches it via Random.
//
// Not for anything secret. Copying a source copies its position in the stream.

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/math/types.h"

namespace engine {

class RandomSource {
public:
    /// Seeded with 0.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    /// Restarts the stream: every seed (0 too) gives its own, well-mixed sequence.
    void Seed(std::uint64_t seed);

    /// The next 32 raw bits.
    std::uint32_t NextBits();
    /// An integer in [min, maxExclusive), without bias. When maxExclusive <= min the range is read
    /// the other way round: min itself when they are equal, else a value in (maxExclusive, min].
    int Range(int min, int maxExclusive);
    /// A float in [min, max], both ends included (either order).
    float Range(float min, float max);
    /// A float in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    float Value();
    /// True with the given probability (0..1).
    bool Chance(float probability);

    /// A point in the unit disc (edge included), uniform over its area.
    Vec2 InsideUnitCircle();
    /// A point in the unit ball, uniform over its volume.
    Vec3 InsideUnitSphere();
    /// A direction, uniform over the sphere.
    Vec3 OnUnitSphere();
    /// A rotation, uniform over all rotations.
    Quat Rotation();
    /// Puts the items in a random order, every order equally likely (for "each once before any
    /// repeats").
    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    using State = std::array<std::uint32_t, 4>;
    const State& CurrentState() const { return state; }
    /// A hash of the state, for determinism checks that compare two runs.
    std::uint64_t StateHash() const;

    friend bool operator==(const RandomSource&, const RandomSource&) = default;

private:
    State state;
};

}  // namespace engine
