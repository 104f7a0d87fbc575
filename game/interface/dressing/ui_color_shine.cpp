/*
 * Swaps a graphic's material for one of its own while a component is enabled. OnEnable finds the
 * graphic, MakeMaterial checks the shader and carries the old values over, and Initialize then
 * takes the property names. From there OnFrame has UpdateShader write the current values into the
 * material's map, until OnDisable puts the default material back. ShineAnimation never touches the
 * material: it sets shinePositon on the UIColorShine beside it, and that component's next
 * UpdateShader passes the value on.
 */
#include "game/interface/dressing/ui_color_shine.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/graphic.h"

namespace game::interface {
namespace {
constexpr const char* DefaultMaterial = "UI/Default";
}

void UISpriteColorBase::OnEnable() {
    if (auto* graphic = Get<engine::Graphic>()) uispriteRenderer = engine::Ref<engine::Graphic>(*graphic);
    if (!uispriteRenderer) {
        engine::log::Warn("'{}' without UISpriteRenderer, disabled.", ClassName());
        SetEnabled(false);
        return;
    }
    if (MakeMaterial()) Initialize();
}

bool UISpriteColorBase::MakeMaterial() {
    // Only the bare class name goes into the material name: "game::interface::UIColorShine"
    // becomes "UIColorShine", and the material "UISprite/UIColorShine".
    std::string name = ClassName();
    if (const auto dot = name.rfind("::"); dot != std::string::npos) name = name.substr(dot + 2);
    if (name.starts_with("UISpriteColorBase.")) name = name.substr(std::string_view("UISpriteColorBase.").size());
    if (m_Shader.empty()) {
        engine::log::Warn("Failed to load '{}', {} disabled.", m_Shader, name);
        SetEnabled(false);
        return false;
    }
    if (!engine::Graphic::ShaderSupported(m_Shader)) {
        engine::log::Warn("Shader '{}' not supported, {} disabled.", m_Shader, name);
        SetEnabled(false);
        return false;
    }
    auto& graphic = *uispriteRenderer;
    // This refers to the graphic's live map, so everything to be kept must be read into the new
    // map before MaterialValues is replaced below. Keys that are not listed are dropped.
    const auto& old = graphic.MaterialValues;
    auto value = [&old](const char* key, float fallback) {
        const auto found = old.find(key);
        return found == old.end() ? fallback : found->second;
    };
    std::map<std::string, float> copied{
        {"_MainTex_OffsetX", value("_MainTex_OffsetX", 0)},
        {"_MainTex_OffsetY", value("_MainTex_OffsetY", 0)},
        {"_MainTex_ScaleX", value("_MainTex_ScaleX", 1)},
        {"_MainTex_ScaleY", value("_MainTex_ScaleY", 1)},
        {"_ColorR", value("_ColorR", 1)},
        {"_ColorG", value("_ColorG", 1)},
        {"_ColorB", value("_ColorB", 1)},
        {"_ColorA", value("_ColorA", 1)},
    };
    if (value("PIXELSNAP_ON", 0) != 0) {
        copied["PIXELSNAP_ON"] = 1;
        copied["PixelSnap"] = 1;
    }
    // Offset and scale of the bump map are carried over only when the old material has a nonzero
    // "_BumpMap".
    if (value("_BumpMap", 0) != 0) {
        copied["_BumpMap_OffsetX"] = value("_BumpMap_OffsetX", 0);
        copied["_BumpMap_OffsetY"] = value("_BumpMap_OffsetY", 0);
        copied["_BumpMap_ScaleX"] = value("_BumpMap_ScaleX", 1);
        copied["_BumpMap_ScaleY"] = value("_BumpMap_ScaleY", 1);
    }
    // The name differs from DefaultMaterial, which is how OnDisable knows there is a material to
    // undo.
    graphic.MaterialName = "UISprite/" + name;
    graphic.MaterialValues = std::move(copied);
    graphic.SetShader(m_Shader);
    materialMade = true;
    return true;
}

void UISpriteColorBase::OnFrame() {
    // materialMade stays false after a refused shader, so no values are written into a material
    // this component did not make.
    if (uispriteRenderer && materialMade) UpdateShader();
}

void UISpriteColorBase::OnDisable() {
    if (uispriteRenderer && uispriteRenderer->MaterialName != DefaultMaterial) {
        uispriteRenderer->MaterialName = DefaultMaterial;
        uispriteRenderer->MaterialValues.clear();
        uispriteRenderer->SetShader(engine::Graphic::DefaultShader);
    }
    materialMade = false;
}

void UIColorShine::Initialize() {
    // The names are read once per enabling; a property name changed later takes effect at the next
    // one.
    locationId = m_LocationPropertyName;
    widthId = m_ShineWidthPropertyName;
    emissionId = m_EmissionPropertyName;
}

void UIColorShine::UpdateShader() {
    auto& values = uispriteRenderer->MaterialValues;
    values[locationId] = shinePositon;
    values[widthId] = shineWidth;
    values[emissionId] = shineEmission;
}

void ShineAnimation::OnEnable() {
    // Each enabling replays the curve from its start.
    t = 0;
    if (auto* shine = Get<UIColorShine>()) m_UIColorShine = engine::Ref<UIColorShine>(*shine);
}

void ShineAnimation::OnFrame() {
    // Unscaled time keeps the shine moving when the game's time scale is zero. With speed 2, half
    // a second advances t by 1. It is not wrapped here, so any repeat must come from the curve.
    t += speed * engine::Time::UnscaledDeltaTime();
    if (m_UIColorShine) m_UIColorShine->shinePositon = animCurve.Evaluate(t);
}

}  // namespace game::interface
