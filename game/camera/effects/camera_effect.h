#pragma once
// CameraEffect: a short shake or kick laid over the finished camera pose. The registry
// (EffectManager) steps the playing effects once a frame, after the camera director's mode has set
// the pose and its mode-change blend has run, so every effect is an offset on top of that pose.
//
// An effect runs Length seconds from Play: it fades in over FadeIn seconds, runs full, and fades
// out over the last FadeOut seconds (the fade-out wins where the two overlap); then it stops, or
// restarts when Loop is set. Play on a running effect restarts it; Stop ends it at once.
//
// A rotation effect takes the turn it added last frame off before it adds the new one; it also
// takes it off when it stops or restarts, so the camera ends where it would have been without it.
// The step that ends an effect adds nothing (past the end the fade-out reads 1, and a stopped
// effect weighs 0), so no offset is left behind.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game::camera {

namespace CameraEffects {
/// The effects that callers may ask for by value; `Fall` is made by its class only.
enum class Type { Explosion = 0, Stomp = 1, Earthquake = 2, Yes = 3, No = 4, FireKick = 5, SprintShake = 6 };
}  // namespace CameraEffects

class CameraEffect : public engine::Component {
public:
    enum class FadeState { FadeIn = 0, Full = 1, FadeOut = 2 };

    bool Loop = false;
    float Length = 1;     ///< Seconds.
    float FadeIn = 0.5f;  ///< Seconds; cut to [0, Length] at each Play.
    float FadeOut = 0.5f;

    bool Playing() const { return playing; }
    void Play();
    void Stop();
    /// Takes this effect out of the registry.
    void Delete();
    /// Not playing; takes the director's camera.
    virtual void Init();
    /// The frame step: advances the clock and the fades, ends or restarts, then OnUpdate.
    void PostUpdate();

    float Timeout() const { return timeout; }
    float TimeoutNormalized() const { return timeoutNormalized; }
    FadeState State() const { return fadeState; }

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    /// 0 → 1 over the fade-in, 1 while full, 1 → 0 over the fade-out; 0 once stopped.
    float FadeWeight() const;
    /// The object of the director's camera, or nullptr.
    engine::SceneObject* CameraObject() const;

    float timeout = 0;
    float timeoutNormalized = 0;
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::Full;
    float frameTime = 0;  ///< Seconds of the frame being stepped; 0 while paused.
    engine::Ref<engine::Camera> quendaCamera;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool playing = false;
    bool initialised = false;
};

/// `eye` turned by the Euler angles `offset` (degrees) in place of `added`, the offset it carries
/// from before; `added` becomes `offset`. A zero `offset` takes the old one off. `local`: the
/// angles of the local rotation, else of the world rotation.
void ReplaceEulerOffset(engine::SceneObject& eye, engine::Vec3& added, engine::Vec3 offset, bool local = false);

}  // namespace game::camera
