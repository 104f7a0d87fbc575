#pragma once
// ThirdPersonCameraMode: the camera of the player on foot and the director's start mode. It follows
// a smoothed point on the target (a moving average of its positions, sampled every physics step,
// then an optional spring and dead zone), keeps the camera "Distance" behind a look point raised
// by "TargetOffset", turns with the Rotate slot, swings gently toward the walking direction, returns
// behind the body a second after the player stops turning, lets the obstruction solver pull the
// camera in front of walls (and the look point toward the head) once a physics step, and while
// aiming pulls the view toward the weapons' auto-aim target for a moment.
//
// Every value is read from the ThirdPersonConfig beside it when used, so the presets the player's
// states select ("Aim", "Sprint"...) change the camera through their blend.
// ThirdPersonCameraModeBIG is the same mode for big bodies, reading ThirdPersonConfigBIG.
// Needs a target; main thread only.

#include "engine/math/types.h"
#include "game/camera/modes/camera_mode.h"
#include "game/controls/input/input_filter.h"

namespace game::camera {

class ThirdPersonCameraMode : public CameraMode {
public:
    float AutoResetTimeout = 1;  ///< Seconds without turning before the view returns behind.
    float AutoResetSpeed = 1;
    bool AutoReset = true;
    bool LerpFromLastPos = true;
    bool dbgRing = false;
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;  ///< Seconds of pull per aiming.

    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }
    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    engine::Vec3 FollowPoint() const { return targetPos; }
    float RotX() const { return rotX; }
    float RotY() const { return rotY; }
    float CollisionDistance() const { return collisionDistance; }

protected:
    virtual Config* FetchStore();

private:
    void RotateCamera(engine::Vec2 input);
    void UpdateFollow();
    void UpdateDistance();
    engine::Vec3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset(engine::Vec3& dir);
    void UpdateYRotation();
    void UpdateAutoAim();
    void UpdateCollision();
    void UpdateDeadZone(engine::Vec2 deadZone);
    engine::Vec3 TargetForward() const;

    bool rotationInput = false;
    float rotationInputTimeout = 0;
    bool hasRotated = false;
    float rotX = 0, rotY = 0;
    float targetVelocity = 0;
    float collisionDistance = 0;
    float currCollisionTargetDist = 1;
    float collisionTargetDist = 1;
    float collisionTargetVelocity = 0;
    engine::Vec3 targetPos{0};
    engine::Vec3 lastTargetPos{0};
    engine::Vec3 springVelocity{0};
    engine::Ref<engine::SceneObject> debugRing;
    float activateTimeout = 0;
    float resetTimeout = 0;
    game::controls::PositionFilter targetFilter{10, 1};
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

class ThirdPersonCameraModeBIG final : public ThirdPersonCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }

protected:
    Config* FetchStore() override;
};

}  // namespace game::camera
