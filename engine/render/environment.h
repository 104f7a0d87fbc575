#pragma once
// What the scene's air and sky look like: fog, sky light and sky colours. Colours are linear
// unless marked sRGB. The defaults are the city's late afternoon.

#include <cstdint>

#include "engine/math/types.h"

namespace engine {

enum class FogMode : std::uint8_t { Linear, Exponential };

struct FogSettings {
    bool Enabled = true;
    FogMode Mode = FogMode::Exponential;
    /// Metres. Linear: none before Start, full (MaxDensity) at End. Exponential: starts at Start
    /// and grows as 1 - exp(-(d - Start) / End).
    float Start = 18;
    float End = 700;
    float MaxDensity = 0.8f;
    Vec3 Color{0.80f, 0.76f, 0.72f};      ///< Near the ground (sRGB-ish; squared in the shader).
    Vec3 HighColor{0.50f, 0.66f, 0.84f};  ///< Looking up past a ray height of 0.1.
};

struct SkySettings {
    Vec3 Horizon{0.980f, 0.890f, 0.769f};  ///< sRGB FAE3C4.
    Vec3 Middle{0.620f, 0.812f, 0.910f};   ///< sRGB 9ECFE8, at ray height 0.22.
    Vec3 Zenith{0.271f, 0.549f, 0.851f};   ///< sRGB 458CD9, at ray height 0.6.
    float Clouds = 0.45f;                  ///< 0 clear .. 1 overcast.
    Vec2 Wind{3, 1};                       ///< Cloud drift, metres a second at cloud height.
};

struct AmbientSettings {
    Vec3 Down{0.44f, 0.37f, 0.36f};  ///< Light on faces turned down (warm, bounced off the street).
    Vec3 Up{0.38f, 0.49f, 0.72f};    ///< Light on faces turned up (the blue of the sky).
    Vec3 Back{0.13f, 0.11f, 0.11f};  ///< Added on faces turned from the sun.
};

struct Environment {
    FogSettings Fog;
    SkySettings Sky;
    AmbientSettings Ambient;
    /// Multiplies the whole picture at the end (a red flash, a fade); alpha is the strength.
    Vec4 ScreenTint{0, 0, 0, 0};
    float Vignette = 0.3f;
};

}  // namespace engine
