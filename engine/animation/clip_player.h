#pragma once
// ClipPlayer: plays one clip on the objects below its own, without a state machine: loops, plays
// once, stops and restarts. Interface panels use it (with UnscaledTime) for position, scale,
// colour, group alpha and activation; events reach this object's ClipEventReceiver.

#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AnimationSystem;
class AnimatedProperties;

class ClipPlayer final : public Component {
public:
    enum class Mode { Once, Loop, ClipDefault };

    /// Played from the start when the component is first enabled, if set.
    ClipHandle Clip;
    bool PlayOnEnable = true;
    bool UnscaledTime = false;
    float Speed = 1;

    /// Starts `clip` (the current one when none) from its start.
    void Play(ClipHandle clip = nullptr, Mode mode = Mode::ClipDefault);
    /// Holds the pose where it is.
    void Stop();
    /// From the start again, in the same mode.
    void Restart();
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip.
    float Time() const { return time; }

    void Advance(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Bind();
    void Apply();

    struct Target {
        Ref<SceneObject> Object;
        Ref<engine::Component> Holder;
        AnimatedProperties* Properties = nullptr;
        int Channel = -1;
    };
    std::vector<Ref<SceneObject>> tracks;  // per pose track
    std::vector<Target> properties;        // per property track
    const AnimationClip* bound = nullptr;
    Ref<AnimationSystem> system;
    float time = 0;
    bool loop = false;
    bool playing = false;
    bool started = false;
};

}  // namespace engine
