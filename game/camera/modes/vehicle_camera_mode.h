#pragma once
// VehicleCameraMode: the chase camera of the vehicle the player drives. It stands "Distance" behind
// a look point over the vehicle, plus a share of it that grows with speed ("SpeedRollback" per m/s,
// at most another "Distance"); the player turns it with the look axes "Horizontal_R" and
// "Vertical_R"; "AutoResetTimeout" seconds after the last turn it swings back to the default pitch
// and, above "WhenRotateSpeed" km/h (until the speed falls below a tenth of it), behind the
// direction of travel, at a rate that starts at "AutoTurnMinSpeed" and grows by
// "AutoTurnAcceleration" each frame up to "AutoTurnMaxSpeed" degrees a second.
//
// Tuning from the CarConfig beside it ("Default", "Bike", "Tank", "Helicopter", named by the
// vehicle). It ignores the input switch of the base. Needs a target; main thread only.

#include "engine/math/types.h"
#include "game/camera/modes/camera_mode.h"
#include "game/controls/input/input_filter.h"

namespace game::camera {

class VehicleCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;
    bool dbgRing = false;

    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void OnActivate() override;
    void Reset() override { activateTimeout = 1; }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    engine::Vec3 FollowPoint() const { return targetPos; }
    float RollbackDistance() const { return rollbackDistance; }
    float AutoRotSpeed() const { return autoRotSpeed; }
    bool FollowsTravel() const { return autoCameraVelocityTurn; }
    float RotX() const { return rotX; }

protected:
    virtual void FetchStore();
    /// The pitch the automatic turn returns to, radians (elevation).
    virtual float GoalPitch() const;
    /// The pitch held while the view is kept behind the target after activation, radians.
    virtual float HeldPitch() const { return GoalPitch(); }
    void SmoothFollowPoint(float deltaTime);

    void RotateCamera();
    void UpdateDistance();
    engine::Vec3 GetOffsetPos() const;
    void UpdateFOV();
    void UpdateDir();
    void UpdateAutoReset();
    void UpdateCollision();
    void UpdateTargetVelocity();
    void UpdateDeadZone(engine::Vec2 deadZone);

    bool rotationInput = false;
    float rotationInputTimeout = 0;
    float rotX = 0, rotY = 0;
    engine::Vec3 targetVelocity{0};
    float collisionDistance = 0;
    float rollbackDistance = 0;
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
    game::controls::PositionFilter velocityFilter{10, 1};
    bool autoCameraVelocityTurn = false;
    float autoRotSpeed = 0;
};

/// FlyCameraMode: the twin of the chase camera for gliding and rope flight. It reads FlyConfig,
/// reloads its presets at every activation (run-time changes are lost), follows the raw target
/// every frame and the filtered one every physics step, samples the velocity per frame from its
/// follow point, and takes its pitch from the direction of flight instead of a default pitch.
class FlyCameraMode final : public VehicleCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Fly; }
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    void FetchStore() override;
    float GoalPitch() const override;
};

}  // namespace game::camera
