/*
 * Sets the alpha of a screen image from a countdown that Hit refills and each frame shortens. The
 * first instance created registers itself as the shared one, and only that one clears the entry
 * when destroyed.
 */
#include "game/weapons/effects/blood_screen_splash.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "game/core/objects/registered_instance.h"

namespace game::weapons::effects {

using core::RegisteredInstance;

BloodScreenSplash* BloodScreenSplash::Instance() { return RegisteredInstance<BloodScreenSplash>().Get(); }

void BloodScreenSplash::OnCreate() {
    auto& instance = RegisteredInstance<BloodScreenSplash>();
    if (!instance) instance = *this;
    if (!ScreenTexture) ScreenTexture = Owner().Get<engine::Image>();
}

void BloodScreenSplash::OnDestroy() {
    auto& instance = RegisteredInstance<BloodScreenSplash>();
    if (instance.Get() == this) instance.Reset();
}

void BloodScreenSplash::Hit() { timeout = FadeoutTimer; }

void BloodScreenSplash::OnFrame() {
    if (ScreenTexture) {
        auto colour = ScreenTexture->Color();
        // With FadeoutTimer 1, MaxAlpha 0.5 and 0.4 seconds left, alpha is 0.2. The clamp holds it
        // at 0 while timeout runs on below zero.
        colour.w = std::clamp(FadeoutTimer > 0 ? timeout / FadeoutTimer : 0.0f, 0.0f, 1.0f) * MaxAlpha;
        ScreenTexture->SetColor(colour);
    }
    timeout -= engine::Time::DeltaTime();
}

}  // namespace game::weapons::effects
