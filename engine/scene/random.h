#pragma once
// Chance for game code: static calls on the current world's random source, so that every roll of
// the game comes from one seeded stream (see World::SetSeed). Throws engine::Error when no world
// exists. Ranges follow RandomSource: integers exclude the top, floats include it.

#include <cstdint>

#include "engine/math/random_source.h"

namespace engine {

class Random {
public:
    static RandomSource& Source();
    static void Seed(std::uint64_t seed);

    /// [min, maxExclusive).
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    /// [min, max].
    static float Range(float min, float max) { return Source().Range(min, max); }
    /// [0, 1].
    static float Value() { return Source().Value(); }
    static bool Chance(float probability) { return Source().Chance(probability); }
    static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }
    static Quat Rotation() { return Source().Rotation(); }
    template <class T>
    static void Shuffle(std::span<T> items) {
        Source().Shuffle(items);
    }
};

}  // namespace engine
