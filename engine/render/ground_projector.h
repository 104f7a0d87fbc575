#pragma once
// GroundProjector: throws a soft coloured spot (or its material's picture) along its object's +z
// onto whatever opaque things lie in its cone: an aim marker, a blob shadow, a torch. It draws those
// things again, blended, after the opaque pass.

#include <memory>

#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Texture;

class GroundProjector final : public Component {
public:
    Vec4 Color{1, 1, 1, 0.5f};  ///< Linear; alpha is the strength.
    float FieldOfView = 30;     ///< Degrees across the cone.
    float NearClip = 0.1f;
    float FarClip = 10;  ///< Metres along +z.
    /// Darkens instead of lighting (a blob shadow under a character).
    bool Darken = false;
    /// Picture to throw; none gives a round spot that fades at the rim.
    std::shared_ptr<Texture> Picture;

    Mat4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
