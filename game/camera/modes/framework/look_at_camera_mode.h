#pragma once
// LookAtCameraMode: the framework's camera that turns smoothly toward a point. Every physics step it
// aims at a point 1 m above the target; LookAt and LookFrom start a turn of `timeout` seconds
// toward a point (or from a place). With "InterpolateTarget" the look point eases toward the new
// point at 2 × frame time a frame and the camera keeps facing it; without it the rotation follows
// a smoothstep-eased turn. When a turn's time has run out, the finish listeners are called once.
// Store: LookAtConfig.
//
// Only the camera demonstration content selects it. Main thread only.

#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "game/camera/modes/camera_mode.h"

namespace game::camera {

class LookAtCameraMode final : public CameraMode {
public:
    /// The listeners of a finished turn, each bound to its owner.
    using OnLookAtFinished = engine::Signal<>;

    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    void LookAt(engine::Vec3 point, float timeout);
    void LookAt(engine::Vec3 from, engine::Vec3 point, float timeout);
    void LookFrom(engine::Vec3 from, float timeout);
    /// Called once when a turn has run its time.
    template <class O>
    void RegisterFinishCallback(O& owner, void (O::*method)()) {
        finishedCallback.Add(owner, method);
    }
    template <class O>
    void UnregisterFinishCallback(O& owner, void (O::*method)()) {
        finishedCallback.Remove(owner, method);
    }

private:
    /// The look point is what lies ahead of the camera (or 100 m ahead).
    void ApplyCurrentCamera();
    /// One step of the turn in progress; the listeners hear of its end.
    void UpdateLookAt();

    engine::Vec3 newTarget{0};
    engine::Vec3 oldTarget{0};
    engine::Quat oldRot{1, 0, 0, 0};
    engine::Quat newRot{1, 0, 0, 0};
    float targetTimeoutMax = 0;
    float targetTimeout = -1;  ///< Seconds left of the turn; below 0: no turn.
    OnLookAtFinished finishedCallback;
};

}  // namespace game::camera
