/*
 * Moves a camera about a look point, cameraTarget, and keeps it targetDistance behind that point
 * along its view. Activation, a new target or a reset picks the look point; after that PostUpdate
 * either glides toward newTarget or reads the input slots and pans, zooms, turns and resets, in
 * that order. The camera's pose, cameraTarget and targetDistance have to agree after each step,
 * because the next one starts from them. The helpers use QuendaCamera and config without a check,
 * so the public entry points test both first.
 */
#include "game/camera/modes/framework/orbit_camera_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/config/framework_configs.h"
#include "game/camera/modes/framework/input_slot.h"
#include "game/controls/utils/camera_math.h"

namespace game::camera {
using engine::Vec2;
using engine::Vec3;
using framework::Slot;
using game::controls::InputType;
using game::controls::Math;

namespace {
constexpr float Epsilon = std::numeric_limits<float>::epsilon();
// Pitch settings are in degrees and have the opposite sign to the spherical angle in radians: an
// angle of -0.524 reads as a pitch of about 30.
constexpr float DegreesPerRadianDown = -180.0f / std::numbers::pi_v<float>;
constexpr float RadiansPerDegreeDown = -std::numbers::pi_v<float> / 180.0f;

// With the eye exactly on the point there is no direction to face, so the rotation stays as it
// was.
void LookAt(engine::SceneObject& eye, Vec3 point) {
    if (glm::length(point - eye.Position()) > 0) eye.SetRotation(engine::LookRotation(point - eye.Position()));
}

/// Turns the camera's object about `pivot`: its position and its rotation.
void TurnAbout(engine::SceneObject& eye, Vec3 pivot, Vec3 axis, float degrees) {
    // Position and rotation turn by the same angle, so a pivot straight ahead of the camera is
    // still straight ahead afterwards.
    eye.SetPose(engine::RotateAround(eye.Position(), pivot, axis, degrees),
                engine::AngleAxis(degrees, axis) * eye.Rotation());
}
}  // namespace

Vec3 OrbitCameraMode::PointAlong(Vec3 origin, Vec3 direction) const {
    engine::RaycastHit hit;
    // Without a physics world the ray counts as a miss and takes the fallback below, which is 100
    // m only for a direction of unit length.
    if (auto* physics = TheWorld().Service<engine::PhysicsWorld>(); physics && physics->Raycast(origin, direction, hit))
        return hit.Point;
    return origin + direction * 100.0f;
}

void OrbitCameraMode::PlaceBehindLookPoint() {
    engine::SceneObject& eye = QuendaCamera->Owner();
    eye.SetPosition(cameraTarget - eye.Forward() * targetDistance);
}

void OrbitCameraMode::Init() {
    CameraMode::Init();
    if (QuendaCamera) LookAt(QuendaCamera->Owner(), cameraTarget);
    FetchConfig<OrbitConfig>();
}

// Jumps the look point to the target and measures the distance from wherever the camera stands. A
// glide of 0 or more makes PostUpdate skip input until it has run out; a negative one lets input
// in at once.
void OrbitCameraMode::FollowTarget(engine::SceneObject& target, float glide, Vec2 rotation) {
    cameraTarget = newTarget = target.Position();
    interpolateTime = glide;
    engine::SceneObject& eye = QuendaCamera->Owner();
    LookAt(eye, cameraTarget);
    targetDistance = glm::length(eye.Position() - cameraTarget);
    // RotateCamera returns early while a drag is recorded, so the drag has to be dropped first.
    panValid = false;
    RotateCamera(rotation);
}

void OrbitCameraMode::OnActivate() {
    if (!QuendaCamera || !config) return;
    if (engine::SceneObject* target = Target.Get()) {
        FollowTarget(*target, -0.1f, Vec2(1, 1));
    } else {
        engine::SceneObject& eye = QuendaCamera->Owner();
        cameraTarget = newTarget = PointAlong(eye.Position(), eye.Forward());
        targetDistance = glm::length(eye.Position() - cameraTarget);
        RotateCamera(Vec2(0));
    }
    ForgetPan();
}

void OrbitCameraMode::SetCameraTarget(engine::SceneObject* target) {
    // A null target only clears the reference: the camera goes on orbiting the last look point.
    Target = target;
    // At activation the director hands the target over before Init: OnActivate does the rest then.
    // The next 0.1 s only glide to the new look point.
    if (target && QuendaCamera && config) FollowTarget(*target, 0.1f, Vec2(0));
    ForgetPan();
}

void OrbitCameraMode::ForgetPan() {
    lastPanPosition = Vec2(0);
    // The next pan step records the pointer again: a drag measured from the corner would throw the
    // rig across the scene.
    panValid = false;
}

void OrbitCameraMode::PostUpdate() {
    if (disableInput || !QuendaCamera || !config) return;
    if (interpolateTime >= 0) {
        UpdateLookPointGlide();
        return;
    }
    if (!InputManager) return;
    QuendaCamera->FieldOfView = config->GetFloat("FOV");
    if (const Vec2* pan = Slot<Vec2>(InputManager, InputType::Pan)) {
        PanCamera(*pan);
    } else {
        if (const Vec2* move = Slot<Vec2>(InputManager, InputType::Move)) PanCameraWithMove(*move);
        // Left valid, the flag would go on blocking RotateCamera, and the next drag would jump
        // from the old pointer position.
        panValid = false;
    }
    // Zoom comes before rotation because RotateCamera puts the camera back at targetDistance,
    // which ZoomCamera updates.
    if (const float* zoom = Slot<float>(InputManager, InputType::Zoom)) ZoomCamera(*zoom);
    if (const Vec2* rotate = Slot<Vec2>(InputManager, InputType::Rotate)) RotateCamera(*rotate);
    // Without a mouse on the screen there is nothing under a pointer to pick.
    if (const bool* reset = Slot<bool>(InputManager, InputType::Reset); reset && *reset)
        if (Vec2 pointer; InputManager->MousePointer(pointer)) ResetCamera(pointer);
}

void OrbitCameraMode::RotateCamera(Vec2 input) {
    if (config->GetBool("DisableRotation") || panValid) return;
    engine::SceneObject& eye = QuendaCamera->Owner();
    TurnAbout(eye, cameraTarget, eye.Right(), -input.y * config->GetFloat("RotationSpeedY"));
    // The pitch limits hold only where they are tighter than their own range.
    const float yMin = config->GetFloat("RotationYMin"), yMax = config->GetFloat("RotationYMax");
    float rotX = 0, rotY = 0;
    Math::ToSpherical(eye.Forward(), rotX, rotY);
    const float pitch = rotY * DegreesPerRadianDown;
    const bool belowMin = yMin > config->GetFloatMin("RotationYMin") && pitch < yMin;
    const bool aboveMax = yMax < config->GetFloatMax("RotationYMax") && pitch > yMax;
    // The heading rotX is kept and only the pitch is replaced: with a maximum of 40, a pitch of 50
    // is rebuilt as 40, an angle of about -0.698.
    if (belowMin || aboveMax) {
        Vec3 forward;
        Math::ToCartesian(rotX, (belowMin ? yMin : yMax) * RadiansPerDegreeDown, forward);
        eye.SetPose(cameraTarget - forward * targetDistance, engine::LookRotation(forward));
    }
    // Turning about world up leaves the pitch alone, so it can follow the limit check without
    // breaking it.
    TurnAbout(eye, cameraTarget, engine::VecUp, input.x * config->GetFloat("RotationSpeedX"));
    // Restores the exact distance, so rounding in the turns does not add up over the frames.
    PlaceBehindLookPoint();
}

void OrbitCameraMode::ZoomCamera(float amount) {
    if (config->GetBool("DisableZoom")) return;
    const float z = config->GetFloat("ZoomSpeed") * amount;
    if (std::abs(z) <= Epsilon) return;
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (IsOrthoCamera()) {
        QuendaCamera->OrthographicSize = std::max(0.01f, QuendaCamera->OrthographicSize - z * GetZoomFactor());
    } else {
        const Vec3 forward = eye.Forward();
        // A step that would reach the look point is dropped whole, not shortened: from 2 m away a
        // step of 1.5 m is taken, while one of 2.5 m leaves the camera where it is.
        const Vec3 moved = eye.Position() + forward * (z * std::max(GetZoomFactor(), 0.01f));
        // Not onto the look point nor past it.
        if (glm::dot(moved - cameraTarget, forward) < 0) eye.SetPosition(moved);
    }
    targetDistance = glm::length(eye.Position() - cameraTarget);
}

void OrbitCameraMode::PanCamera(Vec2 pointer) {
    if (config->GetBool("DisablePan")) return;
    if (!panValid) {
        lastPanPosition = pointer;
        panValid = true;
        return;
    }
    // With PanSpeed 2 and a zoom factor of 1, a drag of 50 gives 1, and the rig moves by that much
    // the opposite way.
    const Vec2 d = (pointer - lastPanPosition) * (config->GetFloat("PanSpeed") * 0.01f * GetZoomFactor());
    lastPanPosition = pointer;
    const engine::SceneObject& eye = QuendaCamera->Owner();
    PanCameraDelta(-eye.Up() * d.y - eye.Right() * d.x);
}

void OrbitCameraMode::PanCameraWithMove(Vec2 move) {
    if (glm::length(move) <= Epsilon || config->GetBool("DisablePan")) return;
    const float s = config->GetFloat("PanSpeed") * 0.1f * GetZoomFactor();
    const engine::SceneObject& eye = QuendaCamera->Owner();
    PanCameraDelta(eye.Up() * (move.y * s) + eye.Right() * (move.x * s));
}

void OrbitCameraMode::PanCameraDelta(Vec3 shift) {
    engine::SceneObject& eye = QuendaCamera->Owner();
    if (!config->GetBool("DragLimits")) {
        eye.SetPosition(eye.Position() + shift);
        cameraTarget += shift;
        return;
    }
    // Each pair holds the lower bound in x and the upper in y; std::clamp requires them in that
    // order.
    const Vec2 x = config->GetVector2("DragLimitX"), y = config->GetVector2("DragLimitY"),
               z = config->GetVector2("DragLimitZ");
    Vec3 next = eye.Position() + shift;
    next = Vec3(std::clamp(next.x, x.x, x.y), std::clamp(next.y, y.x, y.y), std::clamp(next.z, z.x, z.y));
    // The look point moves by what the limits left of the shift, which keeps its offset to the
    // camera: at x 9 with a limit of 10, a shift of 3 moves both by 1.
    cameraTarget += next - eye.Position();
    eye.SetPosition(next);
}

// Only sets the goal and the time; the following PostUpdate calls do the moving. A negative
// TargetInterpolation starts no glide.
void OrbitCameraMode::ResetCamera(Vec2 pointer) {
    const engine::Ray ray = QuendaCamera->ScreenPointToRay(pointer);
    newTarget = PointAlong(ray.Origin, ray.Direction);
    interpolateTime = config->GetFloat("TargetInterpolation");
}

void OrbitCameraMode::UpdateLookPointGlide() {
    const float dt = engine::Time::DeltaTime();
    interpolateTime -= dt;
    // Covers a share of the remaining way, so the glide slows as it nears: at a frame time of 0.02
    // s the share is a fifth. The cap at 1 stops a frame longer than 0.1 s from overshooting. Time
    // ends the glide, not arrival, so a short one can leave cameraTarget short of newTarget.
    cameraTarget = glm::mix(cameraTarget, newTarget, std::min(10 * dt, 1.0f));
    PlaceBehindLookPoint();
    targetDistance = glm::length(QuendaCamera->Owner().Position() - cameraTarget);
}

}  // namespace game::camera
