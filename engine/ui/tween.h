#pragma once
// Tweens: scale and z-rotation animations of interface nodes (or any scene object), eased.
//
// A rotation tween runs from its start angle to its end angle in degrees exactly as given, so it
// passes below 0 or beyond a full turn without wrapping (a pointer that spins 2.5 turns does). On a
// RectTransform the angle is also kept readable as ZRotation. Tweens run on game time, or on real
// time when unscaled (interface tweens that play while the game is paused); they end with their
// target and never run inside the call that starts them.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"

namespace engine {

class SceneObject;

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicOut, BackOut, ElasticOut, BounceOut, SineInOut };

using TweenId = std::uint64_t;

class Tweens {
public:
    TweenId Scale(SceneObject& target, Vec3 from, Vec3 to, float seconds, Ease ease = Ease::QuadOut,
                  bool unscaled = false);
    TweenId RotateZ(SceneObject& target, float fromDegrees, float toDegrees, float seconds, Ease ease = Ease::QuadOut,
                    bool unscaled = false);
    /// Runs when the tween lands (not when stopped).
    void OnComplete(TweenId id, std::function<void()> action);
    void Stop(TweenId id);
    void StopAll(const SceneObject& target);
    bool Running(TweenId id) const;
    std::size_t Count() const { return entries.size(); }

    /// The interface system calls this once a frame.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    struct Entry {
        TweenId Id;
        Ref<SceneObject> Target;
        float Length, Elapsed = 0;
        bool Unscaled;
        std::function<void(SceneObject&, float progress)> Apply;
        std::function<void()> Done;
    };
    TweenId Start(SceneObject& target, float seconds, bool unscaled, std::function<void(SceneObject&, float)> apply);
    std::vector<std::unique_ptr<Entry>> entries;
    TweenId nextId = 1;
};

}  // namespace engine
