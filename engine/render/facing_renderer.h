#pragma once
// FacingRenderer: the base of things drawn as flat, blended sheets that are rebuilt every frame for
// the camera (lines, trails, particles, sprites). They draw after opaque things, with both faces,
// through "Line" materials by default (vertex colour x "_Color" x "_MainTex", cut at "_Progress").

#include <memory>

#include "engine/math/types.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
struct MeshData;

class FacingRenderer : public Component {
public:
    /// Made as a "Line" material on first enable when empty.
    std::shared_ptr<Material> FacingMaterial;

    /// The sheets for a camera at `eye` with screen-up `up`, in world space; empty draws nothing.
    /// Renderer use.
    virtual void BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
