/*
 * Turns the camera toward a look point without moving it. LookAt stores the start, the goal and a
 * timer; PostUpdate sets the field of view and lets UpdateLookAt turn the camera until the timer
 * drops below 0, when finishedCallback is raised. While there is a Target, every physics step
 * issues a new LookAt and so restarts the timer.
 */
#include "game/camera/modes/framework/look_at_camera_mode.h"

#include <algorithm>
#include <limits>

#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/config/framework_configs.h"
#include "game/controls/utils/interpolation.h"

namespace game::camera {
using engine::Vec3;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
}  // namespace

void LookAtCameraMode::Init() {
    CameraMode::Init();
    FetchConfig<LookAtConfig>();
}

void LookAtCameraMode::OnActivate() { ApplyCurrentCamera(); }

// Takes the look point from what the camera already faces: the first thing its ray hits, or a
// point 100 m ahead when nothing is hit or there is no physics world.
void LookAtCameraMode::ApplyCurrentCamera() {
    if (!QuendaCamera) return;
    const engine::SceneObject& eye = QuendaCamera->Owner();
    engine::RaycastHit hit;
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    cameraTarget = physics && physics->Raycast(eye.Position(), eye.Forward(), hit)
                       ? hit.Point
                       : eye.Position() + eye.Forward() * 100.0f;
    targetDistance = glm::length(cameraTarget - eye.Position());
}

void LookAtCameraMode::LookAt(Vec3 from, Vec3 point, float timeout) {
    if (!QuendaCamera) return;
    // The start is read from the present state, so a call made during a turn continues from where
    // the camera is now.
    oldTarget = cameraTarget;
    oldRot = QuendaCamera->Owner().Rotation();
    newTarget = point;
    // If both points coincide there is no direction to look along, and the previous goal rotation
    // stays.
    if (glm::length(point - from) > 0) newRot = engine::LookRotation(point - from);
    targetTimeoutMax = targetTimeout = timeout;
}

void LookAtCameraMode::LookAt(Vec3 point, float timeout) {
    if (QuendaCamera) LookAt(QuendaCamera->Owner().Position(), point, timeout);
}

// `from` only determines the goal rotation; the camera itself is not moved there.
void LookAtCameraMode::LookFrom(Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }

void LookAtCameraMode::FixedStepUpdate() {
    if (Target) LookAt(Target->Position() + engine::VecUp, 0.1f);
}

void LookAtCameraMode::PostUpdate() {
    if (!QuendaCamera || !config) return;
    QuendaCamera->FieldOfView = config->GetFloat("FOV");
    UpdateLookAt();
}

void LookAtCameraMode::UpdateLookAt() {
    // A timer of exactly 0 still passes, so a LookAt with timeout 0 gets one update and its
    // callback.
    if (targetTimeout < 0) return;
    const float dt = engine::Time::DeltaTime();
    targetTimeout -= dt;
    // With 0.5 s left of 2 s, p is 0.75. A timeout near 0 counts as complete, which avoids
    // dividing by it.
    const float p = targetTimeoutMax < Epsilon ? 1 : 1 - targetTimeout / targetTimeoutMax;
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (config->GetBool("InterpolateTarget")) {
        cameraTarget = glm::mix(oldTarget, newTarget, std::min(2 * dt, 1.0f));
        if (glm::length(cameraTarget - eye.Position()) > 0)
            eye.SetRotation(engine::LookRotation(cameraTarget - eye.Position()));
    } else {
        const engine::Quat goal = engine::Slerp(oldRot, newRot, game::controls::Interpolation::LerpS(0.0f, 1.0f, p));
        eye.SetRotation(engine::Slerp(eye.Rotation(), goal, dt));
    }
    // Raised last, after the rotation is set, so a listener may call LookAt here and start the
    // next turn. The negative timer stops further calls until then.
    if (targetTimeout < 0) finishedCallback.Raise();
}

}  // namespace game::camera
