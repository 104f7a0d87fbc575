#pragma once
// FractalNoise: octaves of Perlin noise summed at rising frequencies (each `lacunarity` times the
// last). Every octave's weight is lacunarity^-H: the table holds the same value in every entry, so
// the finer octaves are not damped further than the second one.
//
// HybridMultifractal is what the camera shakes read; RidgedMultifractal (ridges where the noise
// crosses 0) and BrownianMotion (plain sum) are the two other classic mixes over the same table.

#include <memory>
#include <vector>

#include "game/camera/effects/perlin.h"

namespace game::camera {

class FractalNoise {
public:
    /// `octaves` may carry a fraction: the last, partial octave is added by that share.
    FractalNoise(float H, float lacunarity, float octaves, std::unique_ptr<Perlin> noise);

    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

private:
    std::vector<float> m_Exponent;
    int m_IntOctaves = 0;
    float m_Lacunarity = 2;
    float m_Octaves = 0;
    std::unique_ptr<Perlin> m_Noise;
};

}  // namespace game::camera
