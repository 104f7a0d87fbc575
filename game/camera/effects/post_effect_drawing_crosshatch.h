#pragma once
// PostEffectDrawingCrosshatch: runs the camera's picture through the crosshatch drawing shader
// ("PostEffect/Drawing_Crosshatch": ink strokes over a paper tint). The line width in pixels is
// Width, which every instance takes from the shared ChangeWidth each frame; "_TimeX" runs from 0 to
// 100 seconds and starts again. Put it on the camera that draws last onto the screen.
//
// Without a shader the picture passes unchanged; where full-screen effects are not supported the
// component switches itself off. Switching it off drops its material at once.

#include <memory>
#include <string>

#include "engine/render/screen_effect.h"

namespace engine {
class Material;
}

namespace game::camera {

class PostEffectDrawingCrosshatch final : public engine::ScreenEffect {
public:
    static inline float ChangeWidth = 2;
    std::string ScShader;
    float timeX = 1;
    float Width = 2;

    /// The material, made from ScShader on first use.
    engine::Material& Material();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnRenderImage(int sourceWidth, int sourceHeight) override;

    std::shared_ptr<engine::Material> scMaterial;
};

}  // namespace game::camera
