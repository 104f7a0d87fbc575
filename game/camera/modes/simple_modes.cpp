/*
 * Poses the camera for the small modes. Init fetches a config (the shop has none), activation
 * takes over the distance or angles the camera has at that moment, and the per-frame step writes
 * position and rotation to the camera's scene object. The modes that turn first read rotX and rotY
 * back from the camera's forward, so a turn made elsewhere is carried on. The shop mode instead
 * chases a helper object placed beside the item.
 */
#include "game/camera/modes/simple_modes.h"

#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/framework_configs.h"
#include "game/camera/config/game_configs.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/utils/camera_math.h"
#include "game/controls/utils/cursor_locking.h"
#include "game/controls/utils/interpolation.h"
#include "game/controls/utils/object_debug.h"

namespace game::camera {
using engine::Vec3;
using game::controls::Math;

namespace {
// Elevation is in radians with up positive, while the configs give degrees with down positive,
// hence the minus signs. An "Angle" of 30 becomes about -0.524, and -0.524 gives 30 back.
constexpr float DegreesPerRadianDown = -180.0f / std::numbers::pi_v<float>;
constexpr float RadiansPerDegreeDown = -std::numbers::pi_v<float> / 180.0f;

// Keeps the present rotation when the camera stands exactly on the point, as a zero-length
// direction defines none.
void LookAt(engine::Camera* camera, Vec3 point) {
    if (!camera) return;
    engine::SceneObject& eye = camera->Owner();
    if (glm::length(point - eye.Position()) > 0) eye.SetRotation(engine::LookRotation(point - eye.Position()));
}

// Has no zero-length check, so forward must not be zero; callers pass the result of ToCartesian.
void SetForward(engine::Camera* camera, Vec3 forward) {
    if (camera) camera->Owner().SetRotation(engine::LookRotation(forward));
}
}  // namespace

// ---- Empty ----------------------------------------------------------------------------------------

void EmptyCameraMode::Init() {
    CameraMode::Init();
    LookAt(QuendaCamera, cameraTarget);
    FetchConfig<EmptyConfig>();
}

// ---- Dead -----------------------------------------------------------------------------------------

void DeadCameraMode::Init() {
    CameraMode::Init();
    LookAt(QuendaCamera, cameraTarget);
    FetchConfig<DeadConfig>();
}

void DeadCameraMode::OnActivate() {
    // Starting from the present distance avoids a jump on the first frame. PostUpdate changes it
    // only while "Collision" is set.
    if (QuendaCamera) targetDistance = glm::length(cameraTarget - QuendaCamera->Owner().Position());
}

void DeadCameraMode::PostUpdate() {
    if (!QuendaCamera || !config) return;
    QuendaCamera->FieldOfView = config->GetFloat("FOV");
    engine::SceneObject& eye = QuendaCamera->Owner();
    // The yaw read here is advanced by this frame's share: at speed 0.5 and a 0.02 s frame, 0.01
    // radians. The pitch read here is replaced by "Angle" below.
    Math::ToSpherical(eye.Forward(), rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * engine::Time::DeltaTime();
    rotX += angle;
    rotY = config->GetFloat("Angle") * RadiansPerDegreeDown;
    // The solver works with the look point and forward of the previous frame, since both are
    // renewed further down. Only its free distance is used; share is ignored.
    if (config->GetBool("Collision") && collision) {
        float share = 1, free = 0;
        collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), eye.Forward(), config->GetFloat("Distance"),
                                    share, free);
        // Too far out, the camera comes in at the clip speed; with room behind it, it goes back at
        // the return speed.
        const float s = targetDistance > free ? collision->GetClipSpeed() : collision->GetReturnSpeed();
        targetDistance = game::controls::Interpolation::Lerp(targetDistance, free, s);
    }
    Vec3 forward;
    Math::ToCartesian(rotX, rotY, forward);
    SetForward(QuendaCamera, forward);
    const Vec3 base = Target ? Target->Position() : cameraTarget;
    // Renewed before the position is set, because the camera is placed targetDistance behind this
    // point along the new forward.
    cameraTarget = base + OffsetAlongView(config->GetVector3("TargetOffset"));
    eye.SetPosition(cameraTarget - forward * targetDistance);
}

// ---- Shop -----------------------------------------------------------------------------------------

void ShopCameraMode::Init() {
    CameraMode::Init();
    PlaceFinder();
}

void ShopCameraMode::SetCameraTarget(engine::SceneObject* target) {
    // Stored before the call, as PlaceFinder works from Target.
    Target = target;
    PlaceFinder();
}

void ShopCameraMode::PlaceFinder() {
    engine::SceneObject* target = Target.Get();
    if (!target) return;
    // One finder serves successive items: it is moved, and a new one is created only when the
    // reference is empty.
    engine::SceneObject* finder = positionFinder.Get();
    if (!finder) {
        finder = &TheWorld().CreateObject("Position Finder");
        positionFinder = finder;
    }
    // Made a sibling of the item, so that both local positions are in the same space. An item at
    // local (0.5, 1, 3) puts the finder at (-2, 1, 3).
    finder->SetParent(target->Parent(), false);
    finder->SetLocalRotation(target->LocalRotation());
    const Vec3 local = target->LocalPosition();
    finder->SetLocalPosition({-2, local.y, local.z});
    const Vec3 toTarget = target->Position() - finder->Position();
    // An item whose own local x is -2 coincides with the finder, which then keeps the item's
    // rotation copied above.
    if (glm::length(toTarget) > 0) finder->SetRotation(engine::LookRotation(toTarget));
}

void ShopCameraMode::GameUpdate() {
    engine::SceneObject* finder = positionFinder.Get();
    if (!finder || !QuendaCamera) return;
    // A fixed share of the way each frame, whatever the frame's length: the shop has always done so.
    engine::SceneObject& eye = QuendaCamera->Owner();
    // With a share of 0.01, about 37 % of the way is still left after 100 frames (0.99 to the
    // power of 100).
    eye.SetPosition(glm::mix(eye.Position(), finder->Position(), CameraSpeed));
    eye.SetRotation(engine::Slerp(eye.Rotation(), finder->Rotation(), CameraSpeed));
}

// ---- First person -----------------------------------------------------------------------------------

Vec3 FPSCameraMode::GetEyePos() const {
    // The eye goes with the target as it is drawn, or the street would judder with the steps.
    const Vec3 base = Target ? Target->DrawnPosition() : cameraTarget;
    // The offset is added along the world axes, so it does not turn with the body. Without the
    // setting the eye is at the base point itself.
    if (config && config->IsVector3("TargetOffset")) return base + config->GetVector3("TargetOffset");
    return base;
}

// Changes only rotX and rotY; PostUpdate turns the camera. Rotate(0, 0) thus takes over the
// camera's present angles, with the pitch brought within its limits.
void FPSCameraMode::Rotate(float x, float y) {
    if (!QuendaCamera || !config) return;
    Math::ToSpherical(QuendaCamera->Owner().Forward(), rotX, rotY);
    // An input of 2 at a speed of 5 adds 2 × 5 × 0.01 = 0.1 radians. Frame time plays no part.
    rotY += y * config->GetFloat("RotationSpeedY") * 0.01f;
    rotX += x * config->GetFloat("RotationSpeedX") * 0.01f;
    const float p = rotY * DegreesPerRadianDown;
    // The limits are degrees down: with a maximum of 60, a pitch of 70 is set back to 60, stored
    // as about -1.047.
    if (p > config->GetFloat("RotationYMax")) rotY = config->GetFloat("RotationYMax") * RadiansPerDegreeDown;
    if (p < config->GetFloat("RotationYMin")) rotY = config->GetFloat("RotationYMin") * RadiansPerDegreeDown;
}

void FPSCameraMode::LookAlongTarget() {
    if (!QuendaCamera || !Target) return;
    const Vec3 eye = GetEyePos();
    QuendaCamera->Owner().SetPosition(eye);
    LookAt(QuendaCamera, eye + Target->Forward());
}

void FPSCameraMode::Init() {
    CameraMode::Init();
    FetchConfig<FPSConfig>();
    if (Target) cameraTarget = Target->Position();
    if (QuendaCamera) QuendaCamera->Owner().SetPosition(GetEyePos());
    // The angles are taken over only once the config has its rotation values, which Rotate reads.
    if (config && config->IsFloat("RotationSpeedY")) Rotate(0, 0);
}

void FPSCameraMode::OnActivate() {
    if (!Target) return;
    cameraTarget = Target->Position();
    // Must come before Rotate(0, 0), which reads the angles from the forward set here.
    LookAlongTarget();
    Rotate(0, 0);
    // OnDeactivate shows the target again, so the flag has to say "shown" too. Left at true, it
    // would match "HideTarget" on the next activation and the body would stay visible.
    targetHide = false;
    activateTimeout = 1;
}

void FPSCameraMode::SetCameraTarget(engine::SceneObject* target) {
    Target = target;
    if (!target) return;
    cameraTarget = target->Position();
    LookAlongTarget();
    Rotate(0, 0);
}

void FPSCameraMode::OnDeactivate() {
    if (Target) game::controls::Debug::SetVisible(Target.Get(), true, true);
}

// Reads config unchecked; PostUpdate has tested it before the call.
void FPSCameraMode::UpdateTargetVisibility() {
    const bool hide = config->GetBool("HideTarget");
    if (hide == targetHide) return;
    targetHide = hide;
    if (Target) game::controls::Debug::SetVisible(Target.Get(), !hide, true);
}

void FPSCameraMode::PostUpdate() {
    if (disableInput || !InputManager || !QuendaCamera || !config) return;
    // The body's visibility is left alone until the hold after activation has run out.
    if (activateTimeout < 0) UpdateTargetVisibility();
    QuendaCamera->FieldOfView = config->GetFloat("FOV");
    const auto& rotate = InputManager->GetInput(game::controls::InputType::Rotate);
    if (rotate.Valid)
        if (const auto* value = std::get_if<engine::Vec2>(&rotate.Value)) Rotate(value->x, value->y);
    Vec3 forward;
    Math::ToCartesian(rotX, rotY, forward);
    SetForward(QuendaCamera, forward);
    QuendaCamera->Owner().SetPosition(GetEyePos());
    // While the hold lasts (1 s after activation, 0.1 s after Reset) the pose set above is
    // replaced by the target's own view. This has to come last, or the rotation would win.
    activateTimeout -= engine::Time::DeltaTime();
    if (activateTimeout > 0) LookAlongTarget();
}

// ---- Debug ----------------------------------------------------------------------------------------

void DebugCameraMode::Init() {
    CameraMode::Init();
    LookAt(QuendaCamera, cameraTarget);
    FetchConfig<DebugConfig>();
}

void DebugCameraMode::OnActivate() {
    if (!Target) return;
    cameraTarget = Target->Position();
    // Later turns continue from the camera's present view.
    Rotate(0, 0);
}

// Unlike the first-person Rotate, this sets no pitch limits.
void DebugCameraMode::Rotate(float x, float y) {
    if (!QuendaCamera || !config) return;
    Math::ToSpherical(QuendaCamera->Owner().Forward(), rotX, rotY);
    rotY += y * config->GetFloat("RotationSpeedY") * 0.01f;
    rotX += x * config->GetFloat("RotationSpeedX") * 0.01f;
}

void DebugCameraMode::PostUpdate() {
    if (!QuendaCamera || !config) return;
    QuendaCamera->FieldOfView = config->GetFloat("FOV");
    // With the cursor unlocked the angles stay as they are, so the view holds still while the keys
    // go on moving the camera.
    if (game::controls::CursorLocking::IsLocked())
        Rotate(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"));
    engine::SceneObject& eye = QuendaCamera->Owner();
    static const engine::Scancode W = engine::ScancodeFromName("W"), S = engine::ScancodeFromName("S"),
                                  A = engine::ScancodeFromName("A"), D = engine::ScancodeFromName("D");
    // Opposite keys cancel out, and a zero sum is not normalised, which would divide by zero. Two
    // keys at once move no faster than one.
    Vec3 sum(0);
    if (engine::Input::GetKey(W)) sum += eye.Forward();
    if (engine::Input::GetKey(S)) sum -= eye.Forward();
    if (engine::Input::GetKey(A)) sum -= eye.Right();
    if (engine::Input::GetKey(D)) sum += eye.Right();
    if (glm::length(sum) > 0) sum = glm::normalize(sum);
    // At a "MoveSpeed" of 0.5 and a 0.02 s frame the step is 0.5 × 0.02 × 10 = 0.1 units.
    eye.SetPosition(eye.Position() + sum * (config->GetFloat("MoveSpeed") * engine::Time::DeltaTime() * 10));
    // Turned after the move, so the keys act along the view of the previous frame.
    Vec3 forward;
    Math::ToCartesian(rotX, rotY, forward);
    SetForward(QuendaCamera, forward);
}

}  // namespace game::camera
