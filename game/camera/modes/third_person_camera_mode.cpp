/*
 * Follows a target in two rhythms that share targetPos, targetDistance and the angles. The physics
 * step samples the target, asks the obstruction solver for room and smooths the follow point;
 * PostUpdate then builds the frame's pose from these results. Within PostUpdate the order matters:
 * input changes the angles, following and pitch easing adjust them, UpdateDir writes the pose, and
 * auto-aim turns the finished pose. RotateCamera reads the angles back from the camera, which is
 * how auto-reset and auto-aim carry over from frame to frame.
 */
#include "game/camera/modes/third_person_camera_mode.h"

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
#include "game/camera/modes/auto_aim.h"
#include "game/camera/modes/dead_zone.h"
#include "game/camera/modes/debug_draw.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/utils/camera_math.h"
#include "game/controls/utils/interpolation.h"
#include "game/controls/utils/ring_primitive.h"

namespace game::camera {
using engine::Vec2;
using engine::Vec3;
using game::controls::InputType;
using game::controls::Interpolation;
using game::controls::Math;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
constexpr float DegreesPerRadianDown = -180.0f / std::numbers::pi_v<float>;
constexpr float RadiansPerDegreeDown = -std::numbers::pi_v<float> / 180.0f;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float LengthSquared(Vec2 v) { return glm::dot(v, v); }

// Null when there is no hub, when the slot is not valid or when it holds another type, so callers
// need a single test.
template <class T>
const T* Slot(controls::InputManager* hub, InputType type) {
    if (!hub) return nullptr;
    const auto& slot = hub->GetInput(type);
    return slot.Valid ? std::get_if<T>(&slot.Value) : nullptr;
}
}  // namespace

// One source for the whole process, created on first use. Its hooks may be empty, so UpdateAutoAim
// tests each before calling it.
AutoAimSource& CameraAutoAim() {
    static AutoAimSource source;
    return source;
}

// Init calls this virtually, which is how the big-body mode runs the same Init on its own config
// class.
Config* ThirdPersonCameraMode::FetchStore() { return FetchConfig<ThirdPersonConfig>(); }
Config* ThirdPersonCameraModeBIG::FetchStore() { return FetchConfig<ThirdPersonConfigBIG>(); }

Vec3 ThirdPersonCameraMode::TargetForward() const { return Target ? Target->Forward() : engine::VecForward; }

void ThirdPersonCameraMode::Init() {
    CameraMode::Init();
    engine::SceneObject* target = Target.Get();
    // Starts the follow point on the target; with the flag off, it keeps the value it had.
    if (LerpFromLastPos && target) targetPos = target->Position();
    if (QuendaCamera && glm::length(cameraTarget - QuendaCamera->Owner().Position()) > 0)
        QuendaCamera->Owner().SetRotation(engine::LookRotation(cameraTarget - QuendaCamera->Owner().Position()));
    FetchStore();
    // Keeps the first UpdateFollow from taking the whole way from an old position as one frame's
    // movement.
    if (target) lastTargetPos = target->Position();
    targetVelocity = 0;
    // Created once at most; a repeated Init reuses the ring.
    if (dbgRing && !debugRing) {
        debugRing = &game::controls::RingPrimitive::Create(3, 3, 0.1f, 50, {1, 0, 0, 1});
        debugRing->SetActive(true);
    }
    targetFilter = game::controls::PositionFilter(10, 1);
    if (target) {
        targetFilter.Reset(target->Position());
        // Without a first sample the average reads the origin until the next physics step, and a
        // frame drawn before it would look at the origin.
        targetFilter.AddSample(target->Position());
    }
    DebugDraw::Enabled = true;
    resetTimeout = 0;
}

void ThirdPersonCameraMode::OnActivate() {
    if (config) config->SetCameraMode(DefaultConfiguration);
    targetVelocity = 0;
    // For this second UpdateDir holds the view behind the target at the default pitch, whatever
    // the Rotate slot says.
    activateTimeout = 1;
}

void ThirdPersonCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (!config) return;
    // With neither spring nor dead zone the point takes the filter's average every frame.
    // Otherwise only the physics step moves it, since the damping there works with the fixed step
    // time.
    if (config->GetFloat("Spring") <= 0 && LengthSquared(config->GetVector2("DeadZone")) <= Epsilon)
        targetPos = targetFilter.GetValue();
    UpdateTargetDummy();
}

void ThirdPersonCameraMode::FixedStepUpdate() {
    if (!Target || !config) return;
    targetFilter.AddSample(Target->Position());
    // Runs before targetPos is renewed, so the solver works from the follow point of the previous
    // step. It reads config unchecked and relies on the test above.
    UpdateCollision();
    const Vec2 deadZone = config->GetVector2("DeadZone");
    const float dt = engine::Time::FixedDeltaTime();
    if (LengthSquared(deadZone) > Epsilon) {
        UpdateDeadZone(deadZone);
    } else {
        targetPos = SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, config->GetFloat("Spring"), dt);
    }
}

// Shares springVelocity with the plain spring branch, so changing between them keeps the motion's
// speed.
void ThirdPersonCameraMode::UpdateDeadZone(Vec2 dz) {
    if (dbgRing && debugRing)
        PlaceDeadZoneRing(*debugRing, dz, targetPos, QuendaCamera ? &QuendaCamera->Owner() : nullptr);
    targetPos = FollowDeadZone(targetPos, targetFilter.GetValue(), dz, QuendaCamera ? &QuendaCamera->Owner() : nullptr,
                               springVelocity, config->GetFloat("Spring"), engine::Time::FixedDeltaTime());
}

void ThirdPersonCameraMode::UpdateCollision() {
    if (!collision || !QuendaCamera) return;
    const Vec3 origin = targetPos + GetOffsetPos();
    const float wanted = config->GetFloat("Distance");
    collision->ProcessCollision(origin, GetTargetHeadPos(), QuendaCamera->Owner().Forward(), wanted,
                                collisionTargetDist, collisionDistance);
    // Limits the look point's share to the share of the distance that is free: with 4 wanted and 1
    // free it is at most 0.25. The test on wanted also prevents a division by zero.
    if (wanted > 0 && collisionTargetDist > collisionDistance / wanted)
        collisionTargetDist = collisionDistance / wanted;
    const float s = targetDistance > collisionDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, collisionDistance, s);
    // The share is damped apart from the distance, with its own velocity and its own pair of
    // speeds for closing in and returning.
    const float smoothing = currCollisionTargetDist > collisionTargetDist ? collision->GetTargetClipSpeed()
                                                                          : collision->GetReturnTargetSpeed();
    currCollisionTargetDist = SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity,
                                         smoothing, engine::Time::FixedDeltaTime());
}

void ThirdPersonCameraMode::PostUpdate() {
    // The helpers called below use config and the camera without testing them again.
    if (disableInput || !InputManager || !config || !QuendaCamera) return;
    // Renewed each frame the slot reads true, so the view stays behind the target until 0.1 s
    // after the last one.
    if (const bool* reset = Slot<bool>(InputManager, InputType::Reset); reset && *reset) activateTimeout = 0.1f;
    UpdateFOV();
    if (const Vec2* rotate = Slot<Vec2>(InputManager, InputType::Rotate)) RotateCamera(*rotate);
    // The steps follow the simulated target; the frame's pose follows it where it is drawn.
    const Vec3 stepped = targetPos;
    // Shifts the point by the gap between drawn and simulated position. With the point at 10.0,
    // the target simulated at 10.2 and drawn at 10.1, the frame uses 9.9.
    if (Target) targetPos += Target->DrawnPosition() - Target->Position();
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
    // Undone so that the shift neither adds up over frames nor enters the next physics step.
    targetPos = stepped;
}

void ThirdPersonCameraMode::UpdateFOV() { QuendaCamera->FieldOfView = config->GetFloat("FOV"); }

void ThirdPersonCameraMode::RotateCamera(Vec2 input) {
    // The timer measures the time since the last real turn. It advances only here, so a valid slot
    // with zero input is what lets it grow.
    rotationInput = LengthSquared(input) > Epsilon;
    rotationInputTimeout += engine::Time::DeltaTime();
    if (rotationInput) {
        rotationInputTimeout = 0;
        hasRotated = true;
    }
    Math::ToSpherical(QuendaCamera->Owner().Forward(), rotX, rotY);
    rotY += config->GetFloat("RotationSpeedY") * input.y;
    rotX += config->GetFloat("RotationSpeedX") * input.x;
    // Both limits test this one value, in degrees down: a pitch of 70 with a maximum of 60 is set
    // to 60, about -1.047 radians.
    const float p = rotY * DegreesPerRadianDown;
    if (p > config->GetFloat("RotationYMax")) rotY = config->GetFloat("RotationYMax") * RadiansPerDegreeDown;
    if (p < config->GetFloat("RotationYMin")) rotY = config->GetFloat("RotationYMin") * RadiansPerDegreeDown;
}

void ThirdPersonCameraMode::UpdateFollow() {
    const float dt = engine::Time::DeltaTime();
    Vec3 v = targetPos - lastTargetPos;
    v.y = 0;
    // The movement is capped at 5 units a frame before the division, which limits the effect of a
    // teleport. A frame time of zero gives no speed.
    targetVelocity = dt > Epsilon ? std::min(glm::length(v), 5.0f) / dt : 0;
    if (const Vec2* move = Slot<Vec2>(InputManager, InputType::Move)) {
        const float length = glm::length(*move);
        if (length <= 0) return;
        const Vec2 m = *move / length;
        // The sine is the sideways part of the move input: 0 straight ahead or back, 1 fully
        // right. At speed 5, a "FollowCoef" of 1 and a 0.02 s frame, fully right adds 0.02
        // radians. The effect fades in over the first second after a turn.
        rotX += Clamp01(rotationInputTimeout) * targetVelocity * config->GetFloat("FollowCoef") *
                std::sin(std::atan2(m.x, m.y)) * dt * 0.2f;
    }
}

Vec3 ThirdPersonCameraMode::GetOffsetPos() const {
    return config && config->IsVector3("TargetOffset") ? OffsetAlongView(config->GetVector3("TargetOffset")) : Vec3(0);
}

void ThirdPersonCameraMode::UpdateDistance() {
    // A share of 1 looks at the offset point, 0 at the head; 0.25 puts the look point three
    // quarters of the way to the head.
    cameraTarget = glm::mix(targetPos + GetOffsetPos(), GetTargetHeadPos(), 1 - currCollisionTargetDist);
}

void ThirdPersonCameraMode::UpdateYRotation() {
    // The pitch is left to the player while turning or while the target is nearly still.
    if (rotationInput || targetVelocity <= 0.1f) return;
    float p = rotY * DegreesPerRadianDown;
    // The weight also grows over the second after the last turn. At speed 5, an "AutoYRotation" of
    // 1 and a 0.02 s frame it reaches 0.1.
    p = Interpolation::Lerp(p, config->GetFloat("DefaultYRotation"),
                            Clamp01(rotationInputTimeout) * Clamp01(targetVelocity * config->GetFloat("AutoYRotation") *
                                                                    engine::Time::DeltaTime()));
    rotY = p * RadiansPerDegreeDown;
}

void ThirdPersonCameraMode::UpdateDir() {
    activateTimeout -= engine::Time::DeltaTime();
    if (activateTimeout > 0) {
        const Vec3 forward = TargetForward();
        rotY = config->GetFloat("DefaultYRotation") * RadiansPerDegreeDown;
        rotX = std::atan2(forward.x, forward.z);
    }
    Vec3 dir;
    Math::ToCartesian(rotX, rotY, dir);
    // May change dir, so it runs before the pose. Position and rotation both come from the result,
    // which keeps the look point in the middle of the view.
    UpdateAutoReset(dir);
    engine::SceneObject& eye = QuendaCamera->Owner();
    eye.SetPose(cameraTarget - dir * targetDistance, engine::LookRotation(dir));
    // Stored after UpdateFollow has used the old value and before PostUpdate removes the shift, so
    // speed is measured between drawn positions.
    lastTargetPos = targetPos;
}

void ThirdPersonCameraMode::UpdateAutoReset(Vec3& dir) {
    if (!AutoReset) return;
    resetTimeout -= engine::Time::DeltaTime();
    // The countdown is refilled until 0.1 s after the last turn, so with a timeout of 1 the return
    // starts after about 1.1 s.
    if (rotationInputTimeout < 0.1f) resetTimeout = AutoResetTimeout;
    if (resetTimeout >= 0 || !hasRotated) return;
    const float goalPitch = config->GetFloat("DefaultYRotation") * RadiansPerDegreeDown;
    const Vec3 forward = TargetForward();
    const float goalYaw = std::atan2(forward.x, forward.z);
    // Near enough on both angles, the return ends with this frame's step and waits for the next
    // turn by the player.
    if (std::abs(goalYaw - rotX) < 0.1f && std::abs(goalPitch - rotY) < 0.1f) hasRotated = false;
    Vec3 goal;
    Math::ToCartesian(goalYaw, goalPitch, goal);
    // Turns dir by a part of the remaining arc: a 0.02 s frame at speed 1 covers 0.2 of it, so the
    // return slows toward its end.
    const engine::Quat q = engine::FromToRotation(dir, goal);
    dir = engine::Slerp(engine::IdentityQuat(), q, engine::Time::DeltaTime() * AutoResetSpeed * 10) * dir;
}

void ThirdPersonCameraMode::UpdateAutoAim() {
    const AutoAimSource& aim = CameraAutoAim();
    if (!aim.UseAutoAim || !aim.UseAutoAim()) return;
    engine::SceneObject* target = aim.AutoAimTarget ? aim.AutoAimTarget() : nullptr;
    const Vec3 offset = aim.TargetLocalOffset ? aim.TargetLocalOffset() : Vec3(0);
    if (target && !target->ActiveInHierarchy()) return;
    const bool* aimSlot = Slot<bool>(InputManager, InputType::Aim);
    const bool aiming = aimSlot && *aimSlot;
    // Once the pull has had its time, it stays off until aiming stops or the target is gone.
    if (currentAutoAimPerformed) {
        if (!aiming || !target) {
            currentAutoAimPerformed = false;
            currentAutoAimDuration = 0;
        }
        return;
    }
    if (!aiming || !target) return;
    engine::SceneObject& eye = QuendaCamera->Owner();
    const float dt = engine::Time::DeltaTime();
    const Vec3 toward = target->Position() + offset - eye.Position();
    // The way to the target is not normalised, so a farther target pulls harder. With a weight of
    // 0.02 and a target straight to the side, the view turns about 1 degree at 1 unit and 11.5
    // degrees at 10.
    const Vec3 forward = glm::mix(eye.Forward(), toward, Clamp01(AutoAimSensitivity * dt));
    if (glm::length(forward) > 0) eye.SetRotation(engine::LookRotation(forward));
    currentAutoAimDuration += dt;
    if (currentAutoAimDuration >= AutoAimDuration) currentAutoAimPerformed = true;
}

}  // namespace game::camera
