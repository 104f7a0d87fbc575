#pragma once
// Light: the sun (directional, shining along its object's +z) or a point light (position, range).
// The first enabled directional light is the sun, and only it casts shadows. Lighting is worked
// per vertex, so a point light reaches the four renderers' nearest lights only.

#include <cstdint>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightKind : std::uint8_t { Directional, Point };

class Light final : public Component {
public:
    LightKind Kind = LightKind::Directional;
    Vec3 Color{1.34f, 0.95f, 0.47f};  ///< Linear; the warm late-afternoon sun by default.
    float Intensity = 1;
    float Range = 10;     ///< Metres, point lights.
    bool Shadows = true;  ///< Directional lights only.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
