/*
 * Produces smooth noise from random gradients placed on a repeating lattice. The constructor fills
 * and shuffles the tables, which stay fixed afterwards, so one object gives the same value for the
 * same input. Each Noise overload uses Setup to find the cell on every axis, multiplies the corner
 * gradients by the offsets from those corners, and blends the products with Fade and Mix.
 */
#include "game/camera/effects/perlin.h"

#include <cmath>

#include "engine/math/random_source.h"

namespace game::camera {
namespace {

/// One axis of the lattice: the cell below, the cell above and the offsets from both.
struct Lattice {
    // Low and High are already wrapped to 0..255, so the last cell's upper neighbour is cell 0.
    int Low;
    int High;
    float FromLow;
    float FromHigh;
};

// The shift is a multiple of 256 and so does not change the cell. An input of -0.25 becomes
// 4095.75, which gives Low 255, High 0, FromLow 0.75 and FromHigh -0.25. The cast rounds toward
// zero, which equals rounding down only while the shifted value is not negative, so inputs should
// not go below -4096.
Lattice Setup(float value) {
    const float t = value + static_cast<float>(Perlin::N);
    const int whole = static_cast<int>(t);
    const int low = whole & Perlin::BM;
    const float from = t - static_cast<float>(whole);
    return {low, (low + 1) & Perlin::BM, from, from - 1};
}

// The slope is 0 at both ends, so neighbouring cells join without a crease; 0.25 maps to about
// 0.156 and 0.5 to itself.
float Fade(float t) { return t * t * (3 - 2 * t); }
float Mix(float t, float a, float b) { return a + t * (b - a); }

/// A gradient component: an integer in [-B, B) divided by B.
float Component(engine::RandomSource& random) {
    return static_cast<float>(random.Range(0, Perlin::B + Perlin::B) - Perlin::B) / static_cast<float>(Perlin::B);
}

}  // namespace

Perlin::Perlin(engine::RandomSource& random) {
    for (int i = 0; i < B; ++i) {
        p[i] = i;
        g1[i] = Component(random);
        engine::Vec2 two(Component(random), Component(random));
        // Both components can come out as 0, and such a vector cannot be normalised, so it stays
        // zero.
        g2[i] = glm::length(two) > 0 ? glm::normalize(two) : two;
        engine::Vec3 three(Component(random), Component(random), Component(random));
        g3[i] = glm::length(three) > 0 ? glm::normalize(three) : three;
    }
    // Swapping keeps each number from 0 to 255 in the table exactly once.
    for (int i = B - 1; i > 0; --i) std::swap(p[i], p[random.Range(0, B)]);
    // Must run upward: the last two passes copy entries 256 and 257, which the first two passes
    // have just written.
    for (int i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g1[B + i] = g1[i];
        g2[B + i] = g2[i];
        g3[B + i] = g3[i];
    }
}

float Perlin::Noise(float x) const {
    const Lattice l = Setup(x);
    const float u = l.FromLow * g1[p[l.Low]];
    const float v = l.FromHigh * g1[p[l.High]];
    return Mix(Fade(l.FromLow), u, v);
}

float Perlin::Noise(float x, float y) const {
    const Lattice lx = Setup(x), ly = Setup(y);
    // The x cell is hashed first and the y cell is added before the second lookup. That sum is at
    // most 255 + 255 = 510, inside the 514 entries.
    const int i = p[lx.Low], j = p[lx.High];
    const auto at = [this](int cell, float rx, float ry) { return rx * g2[cell].x + ry * g2[cell].y; };
    const float sx = Fade(lx.FromLow), sy = Fade(ly.FromLow);
    const float a = Mix(sx, at(p[i + ly.Low], lx.FromLow, ly.FromLow), at(p[j + ly.Low], lx.FromHigh, ly.FromLow));
    const float b = Mix(sx, at(p[i + ly.High], lx.FromLow, ly.FromHigh), at(p[j + ly.High], lx.FromHigh, ly.FromHigh));
    return Mix(sy, a, b);
}

float Perlin::Noise(float x, float y, float z) const {
    const Lattice lx = Setup(x), ly = Setup(y), lz = Setup(z);
    const int i = p[lx.Low], j = p[lx.High];
    const int b00 = p[i + ly.Low], b10 = p[j + ly.Low], b01 = p[i + ly.High], b11 = p[j + ly.High];
    const auto at = [this](int cell, float rx, float ry, float rz) {
        return glm::dot(g3[cell], engine::Vec3(rx, ry, rz));
    };
    const float sx = Fade(lx.FromLow), sy = Fade(ly.FromLow), sz = Fade(lz.FromLow);
    // Blends the four corners of one z face. The sum of hash and z cell indexes g3 directly,
    // without another lookup in p, and may reach into the repeated part.
    const auto plane = [&](int low, float rz) {
        const float a = Mix(sx, at(b00 + low, lx.FromLow, ly.FromLow, rz), at(b10 + low, lx.FromHigh, ly.FromLow, rz));
        const float b =
            Mix(sx, at(b01 + low, lx.FromLow, ly.FromHigh, rz), at(b11 + low, lx.FromHigh, ly.FromHigh, rz));
        return Mix(sy, a, b);
    };
    return Mix(sz, plane(lz.Low, lz.FromLow), plane(lz.High, lz.FromHigh));
}

}  // namespace game::camera
