#pragma once
// ScreenEffect: a full-screen pass on its camera's picture after the scene, through a material
// whose shader is a full-screen one ("PostEffect/Drawing_Crosshatch"). Effects on one camera run in
// component order. OnRenderImage runs just before the pass, with the source size in pixels, so a
// subclass can set its material's values ("_TimeX", "_ScreenResolution").

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Material;

class ScreenEffect : public Component {
public:
    std::shared_ptr<Material> EffectMaterial;

    /// Whether this machine can run full-screen effects at all (GL ES 3.0 always can).
    static bool Supported() { return true; }

    /// Renderer use: runs OnRenderImage.
    void BeforeImage(int sourceWidth, int sourceHeight) { OnRenderImage(sourceWidth, sourceHeight); }

private:
    virtual void OnRenderImage(int sourceWidth, int sourceHeight) {}
};

}  // namespace engine
