/*
 * Splits the chase camera between physics steps and frames. The steps move the follow point
 * targetPos, sample the target's velocity and let the collision set how far back the camera may
 * stand. PostUpdate then turns the view, blends the look point cameraTarget and places the camera
 * behind it along the view direction. Both sides share targetPos, rollbackDistance and the
 * collision values, so a step works with the pull-back left by the last frame. The flight variant
 * replaces the step and samples velocity per frame instead, but keeps the same PostUpdate.
 */
#include "game/camera/modes/vehicle_camera_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/director/smooth_damp.h"
#include "game/camera/modes/dead_zone.h"
#include "game/camera/modes/debug_draw.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/panels/controls.h"
#include "game/controls/utils/camera_math.h"
#include "game/controls/utils/interpolation.h"
#include "game/controls/utils/ring_primitive.h"

namespace game::camera {
using engine::Vec2;
using engine::Vec3;
using game::controls::Interpolation;
using game::controls::Math;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
// Tuning pitches are degrees counted downwards while rotY is an elevation in radians, hence the
// minus sign in both factors.
constexpr float DegreesPerRadianDown = -180.0f / std::numbers::pi_v<float>;
constexpr float RadiansPerDegreeDown = -std::numbers::pi_v<float> / 180.0f;
/// Degrees of a rotation, exact for small turns too (a frame's turn at the slowest rate is well
/// below a tenth of a degree).
float TurnDegrees(const engine::Quat& q) {
    // The absolute w treats q and -q, which are the same rotation, alike, so the result stays
    // within 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(q.x, q.y, q.z)), std::abs(q.w)));
}
}  // namespace

void VehicleCameraMode::Init() {
    CameraMode::Init();
    engine::SceneObject* target = Target.Get();
    if (LerpFromLastPos && target) targetPos = target->Position();
    // A camera standing exactly on cameraTarget has no direction to look in, so its rotation is
    // left alone.
    if (QuendaCamera && glm::length(cameraTarget - QuendaCamera->Owner().Position()) > 0)
        QuendaCamera->Owner().SetRotation(engine::LookRotation(cameraTarget - QuendaCamera->Owner().Position()));
    FetchStore();
    if (target) lastTargetPos = target->Position();
    targetVelocity = Vec3(0);
    if (dbgRing && !debugRing) debugRing = &game::controls::RingPrimitive::Create(3, 3, 0.1f, 50, {1, 0, 0, 1});
    targetFilter = game::controls::PositionFilter(10, 1);
    velocityFilter = game::controls::PositionFilter(10, 1);
    if (target) {
        targetFilter.Reset(target->Position());
        targetFilter.AddSample(target->Position());  // so the first frame does not look at the origin
    }
    velocityFilter.Reset(Vec3(0));
    DebugDraw::Enabled = true;
    resetTimeout = 0;
    autoRotSpeed = config ? config->GetFloat("AutoTurnMinSpeed") : 0;
}

void VehicleCameraMode::FetchStore() { FetchConfig<CarConfig>(); }
// A DefaultYRotation of 15 gives about -0.26, a view tilted down. Reads config unchecked:
// PostUpdate has tested it before the calls get here.
float VehicleCameraMode::GoalPitch() const { return config->GetFloat("DefaultYRotation") * RadiansPerDegreeDown; }

void VehicleCameraMode::OnActivate() {
    if (config) config->SetCameraMode(DefaultConfiguration);
    targetVelocity = Vec3(0);
    // UpdateDir counts this second down and keeps the view behind the target meanwhile.
    activateTimeout = 1;
}

void VehicleCameraMode::FixedStepUpdate() {
    if (!Target || !config) return;
    targetFilter.AddSample(Target->Position());
    UpdateCollision();
    UpdateTargetDummy();
    // Reads the lastTargetPos of the step before, so it has to run before the spring branch below
    // overwrites it.
    UpdateTargetVelocity();
    const Vec2 deadZone = config->GetVector2("DeadZone");
    // The squared length is enough to tell a zero dead zone, which selects the plain spring.
    if (glm::dot(deadZone, deadZone) > Epsilon) {
        UpdateDeadZone(deadZone);
    } else {
        targetPos = SmoothDamp(lastTargetPos, Target->Position(), springVelocity, config->GetFloat("Spring"),
                               engine::Time::FixedDeltaTime());
        lastTargetPos = targetPos;
    }
}

void VehicleCameraMode::UpdateTargetVelocity() {
    const float dt = engine::Time::FixedDeltaTime();
    if (dt <= 0) return;
    // Measured from the last follow point to the raw target position, not between two target
    // positions.
    targetVelocity = (Target->Position() - lastTargetPos) / dt;
    velocityFilter.AddSample(targetVelocity);
}

void VehicleCameraMode::UpdateDeadZone(Vec2 dz) {
    if (dbgRing && debugRing)
        PlaceDeadZoneRing(*debugRing, dz, targetPos, QuendaCamera ? &QuendaCamera->Owner() : nullptr);
    // Fed with the filtered target position, where the spring branch takes the raw one.
    // springVelocity carries the motion from one step to the next in both.
    targetPos = FollowDeadZone(targetPos, targetFilter.GetValue(), dz, QuendaCamera ? &QuendaCamera->Owner() : nullptr,
                               springVelocity, config->GetFloat("Spring"), engine::Time::FixedDeltaTime());
}

void VehicleCameraMode::UpdateCollision() {
    if (!collision || !QuendaCamera) return;
    // Distance 5 with a pull-back of 2 asks the collision for 7.
    const float wanted = config->GetFloat("Distance") + rollbackDistance;
    collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), QuendaCamera->Owner().Forward(), wanted,
                                collisionTargetDist, collisionDistance);
    // Caps the look-point share by the share of the distance that is free: 3 free of 6 wanted
    // allows at most 0.5. The test on wanted keeps the division from zero.
    if (wanted > 0 && collisionTargetDist > collisionDistance / wanted)
        collisionTargetDist = collisionDistance / wanted;
    // Moving in towards an obstacle and moving back out have separate speeds; the look-point share
    // below makes the same distinction.
    const float s = targetDistance > collisionDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, collisionDistance, s);
    const float smoothing = currCollisionTargetDist > collisionTargetDist ? collision->GetTargetClipSpeed()
                                                                          : collision->GetReturnTargetSpeed();
    currCollisionTargetDist = SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                         smoothing, engine::Time::FixedDeltaTime());
}

void VehicleCameraMode::PostUpdate() {
    if (!config || !QuendaCamera) return;
    if (InputManager) {
        const auto& reset = InputManager->GetInput(game::controls::InputType::Reset);
        // Renewed every frame the button is held, so the view stays behind the target until
        // shortly after release. The get_if skips a reset input that carries another kind of
        // value.
        if (const bool* down = std::get_if<bool>(&reset.Value); reset.Valid && down && *down) activateTimeout = 0.1f;
    }
    UpdateFOV();
    // Has to come before UpdateDir, which builds the pose from the rotX and rotY set here.
    RotateCamera();
    // The steps follow the simulated target; the frame's pose follows it where it is drawn.
    const Vec3 stepped = targetPos;
    if (Target) targetPos += Target->DrawnPosition() - Target->Position();
    // Sets cameraTarget, from which UpdateDir then backs the camera away.
    UpdateDistance();
    UpdateDir();
    // Without this the drawn offset would be added again each frame and leak into the next step's
    // smoothing.
    targetPos = stepped;
}

void VehicleCameraMode::UpdateFOV() { QuendaCamera->FieldOfView = config->GetFloat("FOV"); }

void VehicleCameraMode::RotateCamera() {
    const Vec2 input(game::controls::Controls::GetAxis("Horizontal_R"),
                     game::controls::Controls::GetAxis("Vertical_R"));
    rotationInput = glm::dot(input, input) > Epsilon;
    // Seconds since the player last turned the view; UpdateAutoReset reads it to restart its wait.
    rotationInputTimeout += engine::Time::DeltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0;
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    }
    // The angles are read back from the camera each frame, so a rotation set on it elsewhere is
    // the starting point for this turn.
    Math::ToSpherical(QuendaCamera->Owner().Forward(), rotX, rotY);
    rotY += config->GetFloat("RotationSpeedY") * input.y;
    rotX += config->GetFloat("RotationSpeedX") * input.x;
    // The limits are compared in downward degrees. With rotY at -0.5, p is about 28.6; a
    // RotationYMax of 20 then sets rotY to about -0.349.
    const float p = rotY * DegreesPerRadianDown;
    if (p > config->GetFloat("RotationYMax")) rotY = config->GetFloat("RotationYMax") * RadiansPerDegreeDown;
    if (p < config->GetFloat("RotationYMin")) rotY = config->GetFloat("RotationYMin") * RadiansPerDegreeDown;
}

Vec3 VehicleCameraMode::GetOffsetPos() const {
    return config && config->IsVector3("TargetOffset") ? OffsetAlongView(config->GetVector3("TargetOffset")) : Vec3(0);
}

void VehicleCameraMode::UpdateDistance() {
    // A share of 1 looks at the offset point; 0.25 moves the look point three quarters of the way
    // to the head.
    cameraTarget = glm::mix(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1 - currCollisionTargetDist);
}

void VehicleCameraMode::UpdateDir() {
    activateTimeout -= engine::Time::DeltaTime();
    // Overrides what RotateCamera just read, so player input has no effect during the hold. Yaw is
    // 0 along +z and a quarter turn along +x.
    if (activateTimeout > 0 && Target) {
        const Vec3 forward = Target->Forward();
        rotY = HeldPitch();
        rotX = std::atan2(forward.x, forward.z);
    }
    // Runs after the hold so that it turns on from the held angles, and before dir is built from
    // them.
    UpdateAutoReset();
    Vec3 dir;
    Math::ToCartesian(rotX, rotY, dir);
    // With Distance 6, SpeedRollback 0.02 and 25 m/s the share is 0.5 and the pull-back 3. The
    // filtered velocity keeps single jumps out of it.
    rollbackDistance =
        config->GetFloat("Distance") *
        std::clamp(config->GetFloat("SpeedRollback") * glm::length(velocityFilter.GetValue()), 0.0f, 1.0f);
    QuendaCamera->Owner().SetPose(cameraTarget - dir * targetDistance, engine::LookRotation(dir));
}

void VehicleCameraMode::UpdateAutoReset() {
    if (!config->GetBool("AutoReset")) return;
    const float dt = engine::Time::DeltaTime();
    resetTimeout -= dt;
    if (rotationInputTimeout < 0.1f) resetTimeout = config->GetFloat("AutoResetTimeout");
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    // Holds the elapsed wait at zero instead of letting it run ever further below.
    resetTimeout = 0;
    // Metres per second to km/h, the unit of WhenRotateSpeed.
    const float speed = glm::length(targetVelocity) * 3.6f;
    const float w = config->GetFloat("WhenRotateSpeed");
    // Without travel to follow, the yaw stays and just the pitch returns.
    float goalYaw = rotX;
    // Two thresholds stop flicker around one speed: with WhenRotateSpeed 30, following starts
    // above 30 and holds until the speed drops below 3.
    if (speed > w || (autoCameraVelocityTurn && speed > 0.1f * w)) {
        goalYaw = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    }
    if (autoCameraVelocityTurn && speed < 0.1f * w) autoCameraVelocityTurn = false;
    const float goalPitch = GoalPitch();
    Vec3 from, to;
    Math::ToCartesian(rotX, rotY, from);
    Math::ToCartesian(goalYaw, goalPitch, to);
    // One rotation covers yaw and pitch together, so both arrive at the same time.
    const engine::Quat q = engine::FromToRotation(from, to);
    const float a = TurnDegrees(q);
    // Never faster than the remaining angle, unless that is below the current rate.
    const float upper =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // At rate 20, factor 1.1 and a high maximum, upper is 22: 90 degrees left gives 22, 21 left
    // gives 21, and 5 left keeps 20.
    autoRotSpeed = a < autoRotSpeed ? autoRotSpeed : (a > upper ? upper : a);
    const engine::Quat r = engine::RotateTowards(engine::IdentityQuat(), q, autoRotSpeed * dt);
    // No turn left to make, so the next swing starts slowly again.
    if (TurnDegrees(r) < Epsilon) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    Math::ToSpherical(r * from, rotX, rotY);
}

// ---- Flight ---------------------------------------------------------------------------------------

void FlyCameraMode::FetchStore() {
    if (Config* store = FetchConfig<FlyConfig>()) store->LoadDefault();  // fresh presets every flight
}

float FlyCameraMode::GoalPitch() const {
    // The elevation of the flight direction (none: level).
    const Vec3 v = velocityFilter.GetValue();
    // A velocity of zero has no elevation to take.
    if (glm::dot(v, v) <= Epsilon) return 0;
    float yaw = 0, pitch = 0;
    Math::ToSpherical(v, yaw, pitch);
    return pitch;
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (!config || !Target) return;
    const Vec2 deadZone = config->GetVector2("DeadZone");
    if (config->GetFloat("Spring") <= 0 && glm::dot(deadZone, deadZone) <= Epsilon) targetPos = Target->Position();
    UpdateTargetDummy();
    // The flight's speed as drawn: a frame takes its steps one or two at a time, and a speed read
    // from them would make the view's pull-back pump.
    const Vec3 drawnFollow = targetPos + Target->DrawnPosition() - Target->Position();
    const float dt = engine::Time::DeltaTime();
    // A paused frame keeps the last velocity and its reference point.
    if (dt > 0) {
        // Taken between two drawn follow points, so lastTargetPos here holds a drawn point, unlike
        // in the vehicle's step.
        targetVelocity = (drawnFollow - lastTargetPos) / dt;
        velocityFilter.AddSample(targetVelocity);
        lastTargetPos = drawnFollow;
    }
}

void FlyCameraMode::FixedStepUpdate() {
    if (!Target || !config) return;
    targetFilter.AddSample(Target->Position());
    const Vec2 deadZone = config->GetVector2("DeadZone");
    // Followed directly, every step sees the target where the frame takes it, also the second
    // step of a frame (at 30 frames a second): else the view's collision pumps with the steps.
    if (config->GetFloat("Spring") <= 0 && glm::dot(deadZone, deadZone) <= Epsilon) targetPos = Target->Position();
    UpdateCollision();
    // The spring starts from targetPos itself, because lastTargetPos belongs to the per-frame
    // velocity.
    if (glm::dot(deadZone, deadZone) > Epsilon)
        UpdateDeadZone(deadZone);
    else
        targetPos = SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, config->GetFloat("Spring"),
                               engine::Time::FixedDeltaTime());
}

void FlyCameraMode::PostUpdate() { VehicleCameraMode::PostUpdate(); }

}  // namespace game::camera
