#pragma once
// The quality table: ten or more levels, chosen by index. The game uses 6 (Low) to 9 (Ultra); the
// lower ones exist for slower phones and tests.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class AntiAliasing : std::uint8_t { None, Fxaa, Msaa4 };

struct QualityLevel {
    std::string Name;
    int ShadowResolution = 1024;  ///< Pixels a side; 0 turns shadows off.
    int ShadowTaps = 1;           ///< 1 or 4 filtered taps.
    float ShadowDistance = 76;    ///< Metres covered by the sun's map along its width.
    AntiAliasing Smoothing = AntiAliasing::Fxaa;
    float LodBias = 1;      ///< Multiplies the screen height at which detail levels switch.
    float RenderScale = 1;  ///< Of the screen size, 0.5..1.
    int ParticleBudget = 2000;
};

/// The whole table, at least ten entries.
std::span<const QualityLevel> QualityTable();

}  // namespace engine
