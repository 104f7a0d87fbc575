/*
 * Drives a light's intensity from a countdown that a flash refills and each frame shortens.
 */
#include "game/weapons/effects/fading_light.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game::weapons::effects {

void FadingLight::OnEnable() { Flash(); }

void FadingLight::Flash() {
    if (!Light) Light = Owner().Get<engine::Light>();
    left = FadeTime;
    Apply();
}

void FadingLight::OnFrame() {
    if (left <= 0) return;
    // Ending at exactly 0 lets the last Apply switch the light off before the check above stops
    // the updates.
    left = std::max(0.0f, left - engine::Time::DeltaTime());
    Apply();
}

void FadingLight::Apply() {
    if (!Light) return;
    // Half the time left gives a quarter of Intensity.
    const float share = FadeTime > 0 ? left / FadeTime : 0;
    // Eased out: bright at once, a soft tail.
    Light->Intensity = Intensity * share * share;
    Light->SetEnabled(Light->Intensity > 0.001f);
}

}  // namespace game::weapons::effects
