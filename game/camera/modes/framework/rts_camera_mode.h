#pragma once
// RTSCameraMode: the framework's top-down strategy camera over a bounded map. It looks down at a
// look point on the ground, zooms and pitches as ZoomPitchCameraMode, and moves the look point by
// dragging the ground under the pointer (Pan slot; the drag glides out when let go), by the Move
// slot ("KeyMove") and by the pointer near a screen edge ("ScreenBorderMove"). The map is
// "MapCenter" ± "MapSize"/2 on x and z; a drag may overshoot it by "SoftBorder" metres and springs
// back. "FollowTargetY" keeps the look point at the target's height. Store: RTSConfig.
//
// Only the camera demonstration content selects it. Main thread only.

#include "engine/math/plane.h"
#include "game/camera/modes/framework/zoom_pitch_camera_mode.h"

namespace game::camera {

class RTSCameraMode final : public ZoomPitchCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::RTS; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(engine::SceneObject* target) override;
    void Reset() override;
    void FixedStepUpdate() override { UpdateCollision(); }
    void PostUpdate() override;

    /// Clamps `point` into the map (widened by "SoftBorder" with `border`); the disabled axes keep
    /// `currTarget`'s value.
    void ClampWithinMapBounds(engine::Vec3 currTarget, engine::Vec3& point, bool border) const;
    bool IsInMapBounds(engine::Vec3 point) const;
    bool Panning() const { return panning; }

private:
    void DragCamera(engine::Vec2 pointer);
    void UpdateDragMomentum();
    void MoveCamera(engine::Vec2 move);
    void MoveCameraByScreenBorder(engine::Vec2 pointer);
    /// Where the ray through the pointer meets the ground plane, or targetDistance along it.
    engine::Vec3 GroundUnder(engine::Vec2 pointer) const;
    void HorizontalAxes(engine::Vec3& forward, engine::Vec3& right) const;

    engine::Plane groundPlane;
    bool panning = false;
    engine::Vec3 panMousePosition{0};
    engine::Vec3 panCameraTarget{0};
    engine::Vec3 panCameraPos{0};
    engine::Vec3 dragVelocity{0};
    float dragSlowdown = 0;
};

}  // namespace game::camera
