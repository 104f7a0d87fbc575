// Human: footsteps, splashes and swimming.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "game/character/body/body_motor.h"
#include "game/character/body/human.h"
#include "game/character/sensors/surface_sensor.h"

namespace game::character::body {

void Human::Footsteps() {
    auto* motor = Motor();
    auto* surface = motor ? motor->Surface() : nullptr;
    if (!surface || !AudioSource) return;
    const bool inWater = surface->InWater() || surface->AboveWater();
    if (!surface->AboveGround() && !inWater) return;
    float amount = 2 * std::max(std::abs(motor->ForwardAmount()), std::abs(motor->StrafeAmount()));
    if (amount <= 0.6f) amount /= lowInputMultiplier;
    if (amount <= 0.1f || footsteps.empty()) return;
    // Keeps the index valid if the list has become shorter.
    footstepIndex %= static_cast<int>(footsteps.size());
    if (!AudioSource->IsPlaying()) {
        AudioSource->SetClip(footsteps[static_cast<std::size_t>(footstepIndex)]);
        AudioSource->Play();
        timeToClipEnd = AudioSource->Clip() ? AudioSource->Clip()->Length() : 0;
        return;
    }
    timeToClipEnd -= amount * engine::Time::DeltaTime();
    if (timeToClipEnd > 0) return;
    footstepIndex = (footstepIndex + 1) % static_cast<int>(footsteps.size());
    if (!SwimSplashes.empty()) SplashIndex = (SplashIndex + 1) % static_cast<int>(SwimSplashes.size());
    timeToClipEnd = AudioSource->Clip() ? AudioSource->Clip()->Length() : 0;
    PlayNextStepSound(inWater);
}

// Without splashes, water steps use the footstep clips. The caller has already made sure that
// these and the audio source exist.
void Human::PlayNextStepSound(bool inWater) {
    const auto& clips = inWater && !SwimSplashes.empty() ? SwimSplashes : footsteps;
    const int index = inWater && !SwimSplashes.empty() ? SplashIndex : footstepIndex;
    AudioSource->PlayOneShot(clips[static_cast<std::size_t>(index)]);
}

// Eases only the height: at 5 per second, a 0.02 s step closes a tenth of the gap. The clamp
// prevents overshooting on steps longer than 0.2 s.
void Human::Swim() {
    const engine::Vec3 at = Owner().Position();
    const engine::Vec3 goal(at.x, WaterSurfaceHeight() + SwimOffset, at.z);
    const float t = std::clamp(SwimLerpMult * engine::Time::DeltaTime(), 0.0f, 1.0f);
    Owner().SetPosition(glm::mix(at, goal, t));
    auto* weapons = Weapons();
    // The name check avoids activating the fists anew on each call.
    if (weapons && weapons->HasCurrentWeapon() && weapons->CurrentWeaponName() != "Fists") weapons->ActivateFists();
}

}  // namespace game::character::body
