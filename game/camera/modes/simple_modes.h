#pragma once
// The small camera modes.
//
//   EmptyCameraMode  leaves the camera where it is (nothing in the game selects it)
//   DeadCameraMode   circles the dead or knocked-down body at a fixed downward pitch ("Angle"
//                    degrees, "RotationSpeed" radians a second), kept clear of walls while
//                    "Collision" is set; otherwise at the distance it had when it became active
//   ShopCameraMode   glides toward a point 2 m to the side of the shop item, 1 % of the remaining
//                    way per frame (so its speed follows the frame rate)
//   FPSCameraMode    first person at the target's eye point (framework demonstrations)
//   DebugCameraMode  free flight with W, A, S, D and the locked mouse (framework demonstrations)

#include "game/camera/modes/camera_mode.h"

namespace game::camera {

class EmptyCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

class DeadCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    float rotX = 0, rotY = 0, angle = 0;
};

class ShopCameraMode final : public CameraMode {
public:
    float Indent = -2;  ///< Kept for the editor; the finder stands at x = −2 regardless.
    float CameraSpeed = 0.01f;

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(engine::SceneObject* target) override;
    void SetCameraConfigMode(const std::string&) override {}
    void GameUpdate() override;

private:
    void PlaceFinder();
    engine::Ref<engine::SceneObject> positionFinder;
};

class FPSCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::FPS; }
    void Init() override;
    void OnActivate() override;
    void SetCameraTarget(engine::SceneObject* target) override;
    void Reset() override { activateTimeout = 0.1f; }
    void OnDeactivate() override;
    void PostUpdate() override;

private:
    engine::Vec3 GetEyePos() const;
    /// The target hidden or shown as "HideTarget" says, on a change only.
    void UpdateTargetVisibility();
    void Rotate(float x, float y);
    void LookAlongTarget();
    float rotX = 0, rotY = 0;
    bool targetHide = false;
    float activateTimeout = 0;
};

class DebugCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Debug; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    void Rotate(float x, float y);
    float rotX = 0, rotY = 0;
};

}  // namespace game::camera
