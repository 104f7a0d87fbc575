#include "game/camera/effects/rotation_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/camera/effects/smooth_random.h"
#include "game/controls/utils/interpolation.h"

namespace game::camera {
using engine::Vec3;
using game::controls::Interpolation;

namespace {
/// The turn about one axis (0 pitch, 1 yaw) in place of the one added before.
void ReplaceAngle(engine::SceneObject& eye, float& added, float offset, int axis, bool local = false) {
    Vec3 before(0), after(0);
    before[axis] = added;
    after[axis] = offset;
    ReplaceEulerOffset(eye, before, after, local);
    added = offset;
}
}  // namespace

// ---- Shakes -------------------------------------------------------------------------------------

void ShakeEffect::OnPlay() { OnStop(); }

void ShakeEffect::OnStop() {
    if (engine::SceneObject* eye = CameraObject()) ReplaceEulerOffset(*eye, diff, Vec3(0));
    diff = Vec3(0);
}

void ShakeEffect::OnUpdate() {
    engine::SceneObject* eye = CameraObject();
    if (!eye) return;
    size = Size * FadeWeight();
    ReplaceEulerOffset(*eye, diff, SmoothRandom::GetVector3(Speed) * size);
}

// ---- Recoil -------------------------------------------------------------------------------------

void FireKick::OnPlay() {
    OnStop();
    KickTime = std::clamp(KickTime, 0.0f, std::max(Length, 0.0f));
}

void FireKick::OnStop() {
    if (engine::SceneObject* eye = CameraObject()) ReplaceAngle(*eye, diff, 0, 0);
    diff = 0;
}

float FireKick::KickAt(float t) const {
    if (t < KickTime) return Interpolation::LerpS2(0.0f, KickAngle, t / KickTime);
    // A kick as long as the effect has no settling part: it is over once the kick time is reached.
    if (Length <= KickTime) return 0;
    return Interpolation::LerpS(KickAngle, 0.0f, std::min(1.0f, (t - KickTime) / (Length - KickTime)));
}

void FireKick::OnUpdate() {
    engine::SceneObject* eye = CameraObject();
    if (!eye) return;
    // Up is a negative pitch.
    ReplaceAngle(*eye, diff, Playing() ? -KickAt(timeout) : 0, 0);
}

// ---- Nod and head-shake -------------------------------------------------------------------------

void NodEffect::OnPlay() {
    OnStop();
    if (engine::SceneObject* eye = CameraObject()) origPos = currPos = eye->Position();
}

void NodEffect::OnStop() {
    if (engine::SceneObject* eye = CameraObject()) Turn(*eye, 0);
    diff = 0;
}

void NodEffect::Turn(engine::SceneObject& eye, float swing) { ReplaceAngle(eye, diff, swing, Axis(), Axis() == 1); }

void NodEffect::OnUpdate() {
    engine::SceneObject* eye = CameraObject();
    if (!eye) return;
    size = Angle * FadeWeight();
    // In a paused frame the mode has not moved the camera: the held position stays as it is.
    if (frameTime > 0) {
        if (fadeState == FadeState::FadeOut || !Playing()) {
            // Let go of the held position over the fade-out.
            const float t = Playing() ? fadeOutNormalized : 1.0f;
            const Vec3 now = eye->Position();
            for (int i = 0; i < 3; ++i) currPos[i] = Interpolation::LerpS2(origPos[i], now[i], t);
        } else {
            currPos = origPos;
        }
        eye->SetPosition(currPos);
    }
    Turn(*eye, std::sin(timeout * Speed) * size);
}

}  // namespace game::camera
