#pragma once
// BloodScreenSplash: a red tint over the whole screen that Hit raises to MaxAlpha and that fades out
// over FadeoutTimer seconds. The tinted picture is an image on the splash's own object.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game::weapons::effects {

class BloodScreenSplash final : public engine::Component {
public:
    static BloodScreenSplash* Instance();

    float FadeoutTimer = 1;  ///< Seconds.
    float MaxAlpha = 0.5f;
    /// None: the image on the splash's own object.
    engine::Ref<engine::Image> ScreenTexture;

    void Hit();
    float Timeout() const { return timeout; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    float timeout = 0;
};

}  // namespace game::weapons::effects
