/*
 * Runs the clock that camera effects share and leaves the visible part to the OnPlay, OnStop and
 * OnUpdate hooks. Play resets the clock, and each PostUpdate advances it, works out the fade, ends
 * or restarts the effect and then calls OnUpdate. FadeWeight turns the fade state of that step
 * into a strength. Effects enter and leave the list of EffectManager here, and each lookup of the
 * registry or director allows for there being none.
 */
#include "game/camera/effects/camera_effect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/modes/camera_mode.h"  // the director's header needs the mode complete
#include "game/controls/utils/interpolation.h"

namespace game::camera {
using game::controls::Interpolation;

void CameraEffect::Init() {
    playing = false;
    initialised = true;
    if (auto* director = CameraManager::Instance()) quendaCamera = director->QuendaCamera;
}

void CameraEffect::OnStart() {
    // A placed effect joins the registry here; one made by the registry is in it already (and
    // may be playing: Init would stop it).
    if (initialised) return;
    if (auto* registry = EffectManager::Instance()) registry->Register(this);
    Init();
}

void CameraEffect::OnDestroy() {
    if (auto* registry = EffectManager::Instance()) registry->Delete(this);
}

void CameraEffect::Play() {
    timeout = 0;
    playing = true;
    // The cut is written back to the fields: Length 1 with FadeIn 3 leaves FadeIn at 1, even if
    // Length grows later. The inner max keeps the upper bound from falling below 0, which
    // std::clamp does not allow.
    FadeIn = std::clamp(FadeIn, 0.0f, std::max(Length, 0.0f));
    FadeOut = std::clamp(FadeOut, 0.0f, std::max(Length, 0.0f));
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    if (auto* registry = EffectManager::Instance()) registry->Delete(this);
}

void CameraEffect::PostUpdate() {
    // Init may have run before there was a director, so the camera is looked up again until one is
    // found.
    if (!quendaCamera)
        if (auto* director = CameraManager::Instance()) quendaCamera = director->QuendaCamera;
    frameTime = engine::Time::DeltaTime();
    timeout += frameTime;
    // A Length of zero or less counts as finished, which also avoids dividing by it.
    timeoutNormalized = Length > 0 ? std::clamp(timeout / Length, 0.0f, 1.0f) : 1.0f;
    fadeState = FadeState::Full;
    if (FadeIn > 0) {
        if (timeout < FadeIn) {
            fadeInNormalized = timeout / FadeIn;
            fadeState = FadeState::FadeIn;
        } else {
            fadeInNormalized = 1;
        }
    }
    // This comes after the fade-in so that its state overwrites the other. With Length 1 and
    // FadeOut 0.5, a timeout of 0.8 gives 0.3 / 0.5 = 0.6.
    if (FadeOut > 0) {
        if (timeout > Length - FadeOut) {
            fadeOutNormalized = std::min(1.0f, (timeout - (Length - FadeOut)) / FadeOut);
            fadeState = FadeState::FadeOut;
        } else {
            fadeOutNormalized = 0;
        }
    }
    if (timeout > Length) {
        if (Loop) {
            // Play resets timeout but not the fade values, so OnUpdate below still sees
            // timeoutNormalized at 1 and the fade of the finished run.
            Play();
        } else {
            Stop();
        }
    }
    // Runs on the ending step too, after OnStop; playing is false by then, so FadeWeight gives 0.
    OnUpdate();
}

float CameraEffect::FadeWeight() const {
    // The step that ends the effect adds nothing, also without a fade-out.
    if (!playing) return 0;
    switch (fadeState) {
        case FadeState::FadeIn:
            return Interpolation::LerpS3(0.0f, 1.0f, 1 - fadeInNormalized);
        case FadeState::FadeOut:
            return Interpolation::LerpS2(1.0f, 0.0f, fadeOutNormalized);
        case FadeState::Full:
            break;
    }
    return 1;
}

engine::SceneObject* CameraEffect::CameraObject() const { return quendaCamera ? &quendaCamera->Owner() : nullptr; }

void ReplaceEulerOffset(engine::SceneObject& eye, engine::Vec3& added, engine::Vec3 offset, bool local) {
    // Unchanged (a paused frame): no round trip through the angles, which would creep.
    if (offset == added) return;
    // Only the difference is applied, which keeps turns made by others: an angle of 10 that holds
    // an added 3 becomes 12 for a new offset of 5.
    if (local)
        eye.SetLocalEulerAngles(eye.LocalEulerAngles() + (offset - added));
    else
        eye.SetEulerAngles(eye.EulerAngles() + (offset - added));
    added = offset;
}

}  // namespace game::camera
