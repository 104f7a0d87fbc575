#pragma once
// RPGCameraMode: the framework's angled follow camera. It follows a smoothed point on the target
// (a moving average sampled every physics step, then "Spring" and "DeadZone" as the third-person
// camera does), raised by "TargetOffset", and zooms, pitches and turns as ZoomPitchCameraMode. A
// preset blend also blends the distance: from the distance at the blend's start to the blended
// "Distance", landing on the preset's "Distance" when the blend ends (the store's blend step only
// reports progress below 1, so the last report would leave it short). Store: RPGConfig ("Default",
// "Interior").
//
// Only the camera demonstration content selects it. Main thread only.

#include "engine/base/ref.h"
#include "game/camera/modes/framework/zoom_pitch_camera_mode.h"
#include "game/controls/input/input_filter.h"

namespace game::camera {

class RPGCameraMode final : public ZoomPitchCameraMode {
public:
    bool dbgRing = false;  ///< Show the dead zone as a ring.

    Modes::Type Type() const override { return Modes::Type::RPG; }
    void Init() override;
    void OnActivate() override;
    void Reset() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    engine::Vec3 FollowPoint() const { return targetPos; }

private:
    /// Distance, look point, follow point and filter from the target; pitch and yaw at rest.
    void ResetView();
    void OnTransitStartMode();
    void OnTransitMode(float t);

    engine::Vec3 targetPos{0};
    game::controls::PositionFilter targetFilter{10, 1};
    engine::Vec3 springVelocity{0};
    engine::Ref<engine::SceneObject> debugRing;
    float transitDistance = 0;
    bool transiting = false;  ///< A preset blend carries the distance along.
};

}  // namespace game::camera
