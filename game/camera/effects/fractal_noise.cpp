/*
 * Mixes several octaves of one owned Perlin source into a single value, in three ways. The
 * constructor fills the weight table, and each method then samples the noise, scales x and y by
 * the lacunarity and samples again. The methods change no members, and their sums are not scaled
 * back to a fixed range.
 */
#include "game/camera/effects/fractal_noise.h"

#include <algorithm>
#include <cmath>

namespace game::camera {

FractalNoise::FractalNoise(float H, float lacunarity, float octaves, std::unique_ptr<Perlin> noise)
    : m_IntOctaves(static_cast<int>(octaves)), m_Lacunarity(lacunarity), m_Octaves(octaves), m_Noise(std::move(noise)) {
    // One entry more than the whole octaves, for the partial one: 2.5 octaves give three entries.
    // H 1 with lacunarity 2 makes each 0.5.
    m_Exponent.assign(static_cast<std::size_t>(m_IntOctaves) + 1, std::pow(lacunarity, -H));
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (m_Noise->Noise(x, y) + offset) * m_Exponent[0];
    float weight = result;
    x *= m_Lacunarity;
    y *= m_Lacunarity;
    int i = 1;
    for (; i < m_IntOctaves; ++i) {
        // The running weight is a product of earlier signals, so a low start quiets the finer
        // octaves; the cap stops high areas from amplifying them.
        weight = std::min(weight, 1.0f);
        const float signal = (m_Noise->Noise(x, y) + offset) * m_Exponent[i];
        weight *= signal;
        result += weight;
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    // With 0 octaves the loop leaves i at 1 while the table holds one entry, so the index is held
    // to 0.
    const float last = m_Exponent[std::min<std::size_t>(static_cast<std::size_t>(i), m_Exponent.size() - 1)];
    return result + (m_Octaves - static_cast<float>(m_IntOctaves)) * m_Noise->Noise(x, y) * last;
}

float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    float signal = offset - std::abs(m_Noise->Noise(x, y));
    signal *= signal;
    float result = signal;
    for (int i = 1; i < m_IntOctaves; ++i) {
        x *= m_Lacunarity;
        y *= m_Lacunarity;
        // The previous octave's signal scales this one, so detail gathers near ridges and fades in
        // flat areas.
        const float weight = std::clamp(signal * gain, 0.0f, 1.0f);
        signal = offset - std::abs(m_Noise->Noise(x, y));
        signal *= signal * weight;
        result += signal * m_Exponent[i];
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    float result = 0;
    int i = 0;
    for (; i < m_IntOctaves; ++i) {
        result += m_Noise->Noise(x, y) * m_Exponent[i];
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    const float remainder = m_Octaves - static_cast<float>(m_IntOctaves);
    // Here i equals the whole octave count and so reads the extra entry; 2.5 octaves add half of
    // the third.
    if (remainder > 0) result += remainder * m_Noise->Noise(x, y) * m_Exponent[i];
    return result;
}

}  // namespace game::camera
