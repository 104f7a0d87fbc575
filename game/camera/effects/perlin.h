#pragma once
// Perlin: classic gradient noise in one, two and three dimensions over a lattice of B = 256 cells
// (wrapped with the mask BM), inputs shifted by N = 4096 so that small negatives stay on the
// lattice. The gradients and the permutation come from the random source given at construction.
//
// Values lie roughly in [-0.7, 0.7] and are 0 on every lattice point.

#include <array>

#include "engine/math/types.h"

namespace engine {
class RandomSource;
}

namespace game::camera {

class Perlin {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    explicit Perlin(engine::RandomSource& random);

    float Noise(float x) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

private:
    // The first B + 2 entries are repeated behind the tables, so a cell's neighbour needs no wrap.
    std::array<int, B + B + 2> p{};
    std::array<float, B + B + 2> g1{};
    std::array<engine::Vec2, B + B + 2> g2{};
    std::array<engine::Vec3, B + B + 2> g3{};
};

}  // namespace game::camera
