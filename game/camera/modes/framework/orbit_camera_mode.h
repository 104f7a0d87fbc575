#pragma once
// OrbitCameraMode: the framework's camera that orbits, pans and zooms around a look point. Rotate
// turns it about the look point (x round world up by "RotationSpeedX" degrees, y round its own right
// by "RotationSpeedY", the pitch held within "RotationYMin".."RotationYMax" where those are tighter
// than their ranges); Pan drags the rig so the scene follows the pointer (the first frame of a drag
// only records it), Move pans by a stick; Zoom moves along the view but never onto the look point;
// Reset glides the look point to whatever lies under the pointer. With "DragLimits" the camera stays
// inside "DragLimitX/Y/Z". Its rays are unlimited and use the physics' default layers. Store:
// OrbitConfig.
//
// Only the camera demonstration content selects it. Main thread only.

#include "game/camera/modes/camera_mode.h"

namespace game::camera {

class OrbitCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(engine::SceneObject* target) override;
    void PostUpdate() override;

    /// Seconds of look-point glide left (below 0: input is read).
    float Gliding() const { return interpolateTime; }

private:
    /// A drag in progress starts again from the next pointer position.
    void ForgetPan();
    void FollowTarget(engine::SceneObject& target, float glide, engine::Vec2 rotation);
    void RotateCamera(engine::Vec2 input);
    void ZoomCamera(float amount);
    void PanCamera(engine::Vec2 pointer);
    void PanCameraWithMove(engine::Vec2 move);
    void PanCameraDelta(engine::Vec3 shift);
    void ResetCamera(engine::Vec2 pointer);
    void UpdateLookPointGlide();
    /// The first solid point along a ray, or the point 100 m along it.
    engine::Vec3 PointAlong(engine::Vec3 origin, engine::Vec3 direction) const;
    void PlaceBehindLookPoint();

    engine::Vec2 lastPanPosition{0};
    bool panValid = false;
    engine::Vec3 newTarget{0};
    float interpolateTime = -1;
};

}  // namespace game::camera
