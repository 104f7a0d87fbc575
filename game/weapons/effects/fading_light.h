#pragma once
// FadingLight: a point light that flashes up to Intensity when its effect bursts (or its object is
// enabled) and fades to dark over FadeTime seconds of game time: the light of a blast or a spark.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/weapons/effects/burstable.h"

namespace engine {
class Light;
}

namespace game::weapons::effects {

class FadingLight final : public engine::Component, public Burstable {
public:
    float Intensity = 1;
    float FadeTime = 0.3f;  ///< Seconds.
    /// None: the light on the same object.
    engine::Ref<engine::Light> Light;

    void Flash();
    void Burst() override { Flash(); }
    float Left() const { return left; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Apply();

    float left = 0;
};

}  // namespace game::weapons::effects
