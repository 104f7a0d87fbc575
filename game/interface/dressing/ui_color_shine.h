#pragma once
// Interface graphics with a material of their own: UISpriteColorBase gives its graphic a material
// of m_Shader (copying the old material's colour, main texture offset and scale and pixel snap)
// and refreshes it every frame; UIColorShine writes a shine's position, width and gain into it;
// ShineAnimation moves the shine along a curve of real time.

#include <string>

#include "engine/base/ref.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
}

namespace game::interface {

class UISpriteColorBase : public engine::Component {
public:
    /// The interface shader of the material ("UI/Shine"); one the renderer cannot draw disables
    /// the component.
    std::string m_Shader;

    engine::Graphic* Graphic() const { return uispriteRenderer.Get(); }

protected:
    virtual void Initialize() {}
    virtual void UpdateShader() {}
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool MakeMaterial();

    engine::Ref<engine::Graphic> uispriteRenderer;
    bool materialMade = false;
};

class UIColorShine final : public UISpriteColorBase {
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    void Initialize() override;
    void UpdateShader() override;
    // Property ids are the names themselves here.
    std::string locationId, widthId, emissionId;
};

class ShineAnimation final : public engine::Component {
public:
    engine::Curve animCurve;
    float speed = 1;

    float T() const { return t; }

private:
    void OnEnable() override;
    void OnFrame() override;
    float t = 0;
    engine::Ref<UIColorShine> m_UIColorShine;
};

}  // namespace game::interface
