/*
 * Owns the material of a full-screen pass and feeds it time, width and screen size before each
 * draw. OnStart supplies the shader name, which OnEnable needs to make the material, so a first
 * enable with an empty name makes none. Disabling drops the material, and enabling again builds a
 * new one from the kept name.
 */
#include "game/camera/effects/post_effect_drawing_crosshatch.h"

#include "engine/render/material.h"
#include "engine/scene/time.h"

namespace game::camera {

engine::Material& PostEffectDrawingCrosshatch::Material() {
    if (!scMaterial) scMaterial = engine::Material::Create(ScShader);
    return *scMaterial;
}

void PostEffectDrawingCrosshatch::OnEnable() {
    // The renderer runs the pass only while there is a material; none before the shader is known.
    if (!ScShader.empty()) Material();
    EffectMaterial = scMaterial;
}

void PostEffectDrawingCrosshatch::OnStart() {
    // Keeps the configured width, since OnFrame copies ChangeWidth over Width; later changes must
    // go to ChangeWidth.
    ChangeWidth = Width;
    ScShader = "PostEffect/Drawing_Crosshatch";
    if (!Supported()) {
        SetEnabled(false);
        return;
    }
    Material().SetShader(ScShader);
    EffectMaterial = scMaterial;
}

void PostEffectDrawingCrosshatch::OnFrame() { Width = ChangeWidth; }

void PostEffectDrawingCrosshatch::OnDisable() {
    scMaterial.reset();
    EffectMaterial.reset();
}

void PostEffectDrawingCrosshatch::OnRenderImage(int sourceWidth, int sourceHeight) {
    if (ScShader.empty() || !scMaterial) return;
    timeX += engine::Time::DeltaTime();
    // Restarts the shader clock at 0 rather than carrying the excess over, which keeps the number
    // small.
    if (timeX > 100) timeX = 0;
    scMaterial->SetFloat("_TimeX", timeX);
    scMaterial->SetFloat("_Distortion", Width);
    scMaterial->SetVector("_ScreenResolution", engine::Vec4(sourceWidth, sourceHeight, 0, 0));
}

}  // namespace game::camera
