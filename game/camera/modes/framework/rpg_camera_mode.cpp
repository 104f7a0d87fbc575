/*
 * Follows a target in two stages. Each physics step passes the target's position through
 * targetFilter and then a spring or dead zone into targetPos; PostUpdate handles input, derives
 * cameraTarget from targetPos and places the camera with UpdateDir. The distance comes from the
 * config and from zooming, and during a preset blend the callbacks set in Init overwrite it.
 * ResetView starts distance, points and angles afresh for both OnActivate and Reset.
 */
#include "game/camera/modes/framework/rpg_camera_mode.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera/config/config.h"
#include "game/camera/config/framework_configs.h"
#include "game/camera/director/smooth_damp.h"
#include "game/camera/modes/dead_zone.h"
#include "game/camera/modes/framework/input_slot.h"
#include "game/controls/utils/interpolation.h"
#include "game/controls/utils/ring_primitive.h"

namespace game::camera {
using engine::Vec2;
using engine::Vec3;
using framework::Slot;
using game::controls::InputType;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
}  // namespace

void RPGCameraMode::Init() {
    InitWithStore<RPGConfig>();
    targetFilter = game::controls::PositionFilter(10, 1);
    if (Target) targetFilter.Reset(Target->Position());
    // The ring is made here and kept if Init runs again, so dbgRing has to be set before Init for
    // it to appear.
    if (dbgRing && !debugRing) {
        debugRing = &game::controls::RingPrimitive::Create(3, 3, 0.1f, 50, {1, 0, 0, 1});
        debugRing->SetActive(true);
    }
    if (!config) return;
    // The store outlives no mode of its rig, but a callback must not reach a destroyed one.
    engine::Ref<RPGCameraMode> self(*this);
    config->TransitionStartCallback = [self](const std::string&, const std::string&) {
        if (RPGCameraMode* mode = self.Get()) mode->OnTransitStartMode();
    };
    config->TransitCallback = [self](const std::string&, float t) {
        if (RPGCameraMode* mode = self.Get()) mode->OnTransitMode(t);
    };
}

void RPGCameraMode::OnTransitStartMode() {
    transitDistance = targetDistance;
    transiting = true;
}

// Overwrites whatever zooming did since the last report. From a start of 10, with Distance reading
// 4 and t at 0.25, the result is 8.5.
void RPGCameraMode::OnTransitMode(float t) {
    if (config) targetDistance = game::controls::Interpolation::Lerp(transitDistance, config->GetFloat("Distance"), t);
}

void RPGCameraMode::ResetView() {
    if (!config) return;
    targetDistance = config->GetFloat("Distance");
    // A blend still running from before the activation starts from here, not from nothing.
    transitDistance = targetDistance;
    transiting = false;
    if (Target) {
        cameraTarget = targetPos = Target->Position();
        targetFilter.Reset(targetPos);
    }
    // The pitch depends on targetDistance, which is therefore set above. UpdateYAngle also reads
    // rotX back from the camera, so the forced default yaw has to come after it.
    UpdateYAngle();
    UpdateXAngle(true);
}

void RPGCameraMode::OnActivate() {
    if (config) config->SetCameraMode(DefaultConfiguration);
    ResetView();
    UpdateDir();
    activateTimeout = 2;
}

void RPGCameraMode::Reset() {
    ResetView();
    activateTimeout = 0.1f;
}

void RPGCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (transiting && config && config->GetTransitionTime(config->GetCurrentMode()) >= 1) {
        targetDistance = config->GetFloat("Distance");
        // Cleared so that later zooming is not overwritten with the preset's distance every frame.
        transiting = false;
    }
}

void RPGCameraMode::FixedStepUpdate() {
    if (!Target || !config) return;
    targetFilter.AddSample(Target->Position());
    const Vec2 deadZone = config->GetVector2("DeadZone");
    const float step = engine::Time::FixedDeltaTime();
    const float spring = config->GetFloat("Spring");
    // Compares the squared length, so a zero dead zone takes the plain spring.
    if (glm::dot(deadZone, deadZone) > Epsilon) {
        if (dbgRing && debugRing && QuendaCamera)
            PlaceDeadZoneRing(*debugRing, deadZone, targetPos, &QuendaCamera->Owner());
        targetPos = FollowDeadZone(targetPos, targetFilter.GetValue(), deadZone,
                                   QuendaCamera ? &QuendaCamera->Owner() : nullptr, springVelocity, spring, step);
    } else {
        targetPos = SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, spring, step);
    }
    UpdateCollision();
    UpdateTargetDummy();
}

void RPGCameraMode::PostUpdate() {
    if (!BeginPostUpdate()) return;
    ZoomAndPitch();
    // Has to follow ZoomAndPitch, which reads rotX back from the camera and would discard the
    // turn. UpdateDir then writes it to the camera, where the next frame finds it.
    if (const Vec2* rotate = Slot<Vec2>(InputManager, InputType::Rotate)) RotateCamera(*rotate);
    cameraTarget = targetPos + OffsetAlongView(config->GetVector3("TargetOffset"));
    UpdateDir();
    activateTimeout -= engine::Time::DeltaTime();
}

}  // namespace game::camera
