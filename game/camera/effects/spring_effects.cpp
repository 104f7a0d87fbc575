/*
 * Steps a spring once per update, weights the displacement by the fade and adds it to the camera's
 * position. The offset is not taken off again, so these effects count on the mode setting a fresh
 * position each running frame; the explosion's turn, in contrast, is remembered and replaced.
 */
#include "game/camera/effects/spring_effects.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/camera/effects/smooth_random.h"

namespace game::camera {

void SpringEffect::Init() {
    CameraEffect::Init();
    spring = Spring{};
}

void SpringEffect::OnPlay() { spring.Setup(Mass, Distance, Strength, Damping); }

// A paused frame passes a step of 0, which leaves the spring's distance and velocity unchanged.
float SpringEffect::Displacement() { return spring.Calculate(frameTime); }

void SpringEffect::Push(engine::Vec3 offset) {
    engine::SceneObject* eye = CameraObject();
    if (!eye || frameTime <= 0) return;
    eye->SetPosition(eye->Position() + offset);
}

void Stomp::OnUpdate() { Push(engine::VecUp * (Displacement() * FadeWeight())); }

void Fall::Init() {
    SpringEffect::Init();
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    const float x = Displacement();
    // An ImpactVelocity of 5 caps the dip at 1 m. Only the downward side is capped: when the
    // spring swings below 0, the camera rises by the full weighted amount.
    DistanceMax = 2 * std::clamp(ImpactVelocity / 10, 0.0f, 1.0f);
    Push(-engine::VecUp * (std::min(x, DistanceMax) * FadeWeight()));
}

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    if (engine::SceneObject* eye = CameraObject()) {
        ReplaceEulerOffset(*eye, diff, engine::Vec3(0));
        const engine::Vec3 toBlast = position - eye->Position();
        // A camera exactly at the blast point has no direction to normalise; the zero vector then
        // leaves the shake without a push.
        v0 = glm::length(toBlast) > 0 ? glm::normalize(toBlast) : engine::Vec3(0);
    }
    diff = engine::Vec3(0);
}

void ExplosionCFX::OnStop() {
    if (engine::SceneObject* eye = CameraObject()) ReplaceEulerOffset(*eye, diff, engine::Vec3(0));
}

void ExplosionCFX::OnUpdate() {
    engine::SceneObject* eye = CameraObject();
    if (!eye) return;
    size = Size * FadeWeight();
    ReplaceEulerOffset(*eye, diff, SmoothRandom::GetVector3(Speed) * size);
    Push(v0 * (Displacement() * FadeWeight()));
}

}  // namespace game::camera
