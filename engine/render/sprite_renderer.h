#pragma once
// SpriteRenderer: a tinted picture on a quad in the world (a marker, a decal on a wall, a shadow
// blob). It lies in its object's xy plane (with Euler (90, 0, 0) it lies flat, top towards +z), or
// turns to the camera when Billboard is set. Both faces draw, blended.

#include "engine/render/facing_renderer.h"

namespace engine {

class SpriteRenderer final : public FacingRenderer {
public:
    Vec2 Size{1, 1};  ///< Metres, before the object's scale.
    Vec2 Pivot{0.5f, 0.5f};
    Vec4 Color{1};  ///< Linear tint; alpha blends.
    bool Billboard = false;

    void BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const override;
};

}  // namespace engine
