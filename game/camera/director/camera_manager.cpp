/*
 * Directs the scene's camera by passing each engine callback on to the one active mode. Creation
 * finds a target and a camera, fills the ports of other folders, registers the sibling modes and
 * starts the first one. SetMode swaps modes and saves the camera's pose, from which OnAfterFrame
 * then blends. Within a frame the order is fixed: input, the mode's update, its late update, the
 * blend, and last the effects.
 */
#include "game/camera/director/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/director/smooth_damp.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/controls/controls_ports.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/utils/camera_math.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ports.h"

namespace game::camera {
using engine::Vec3;

namespace {
// Returns the pointer by reference, so callers can both read and assign the one shared slot.
CameraManager*& Registered() {
    static CameraManager* instance = nullptr;
    return instance;
}
}  // namespace

const char* Modes::TypeName(Type type) {
    // There is no default label, so a compiler with switch warnings on can point out a new kind
    // that has no name here. A value outside the enum falls through to "?".
    switch (type) {
        case Type::ThirdPerson:
            return "ThirdPerson";
        case Type::ThirdPersonVehicle:
            return "ThirdPersonVehicle";
        case Type::RTS:
            return "RTS";
        case Type::RPG:
            return "RPG";
        case Type::LookAt:
            return "LookAt";
        case Type::Orbit:
            return "Orbit";
        case Type::Dead:
            return "Dead";
        case Type::FPS:
            return "FPS";
        case Type::Debug:
            return "Debug";
        case Type::None:
            return "None";
        case Type::Shop:
            return "Shop";
        case Type::Fly:
            return "Fly";
        case Type::ThirdPersonBig:
            return "ThirdPersonBig";
    }
    return "?";
}

// ---- The blend of a mode change ----------------------------------------------------------------

CameraManager::CameraTransform::CameraTransform(const engine::Camera& camera)
    : pos(camera.Owner().Position()), rot(camera.Owner().Rotation()), fov(camera.FieldOfView) {}

// On entry the camera's object holds the pose to reach; on return it holds the blended one. The
// mode therefore has to write its own pose again before the next step, or the blend would chase
// its own result.
bool CameraManager::CameraTransform::Interpolate(engine::Camera& camera, float speed, float timeMax, float deltaTime) {
    engine::SceneObject& body = camera.Owner();
    // Uses the ratio left by the previous step. With speed 0.5 and timeMax 1, the first step
    // smooths over 0.5 s; once timeout has reached 0.25 the ratio is 0.75 and the next step
    // smooths over 0.375 s.
    const float smoothing = speedRatio * speed;
    pos = SmoothDamp(pos, body.Position(), posVel, smoothing, deltaTime);

    const Vec3 from = engine::ToEuler(rot);
    const Vec3 to = engine::ToEuler(body.Rotation());
    Vec3 angles;
    for (int i = 0; i < 3; ++i) angles[i] = SmoothDampAngle(from[i], to[i], rotVel[i], smoothing, deltaTime);
    // If any angle comes out as NaN, the rotation of the last step is kept instead of spoiling the
    // camera's pose.
    if (!std::isnan(angles.x) && !std::isnan(angles.y) && !std::isnan(angles.z)) rot = engine::Euler(angles);
    game::controls::Math::CorrectRotationUp(rot);

    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, 0.05f, deltaTime);

    // Must be measured before SetPose below, which would make every difference zero. The gap is
    // compared squared, so 0.001 means a distance of about 0.032. Running out of time does not end
    // the blend by itself; it only brings the smoothing time down to 0.
    const Vec3 gap = body.Position() - pos;
    const bool ended = glm::dot(gap, gap) < 0.001f && engine::Angle(body.Rotation(), rot) < 0.001f &&
                       std::abs(camera.FieldOfView - fov) < 0.001f;

    timeout += deltaTime;
    // A timeMax of 0 or less counts as time already up, which also avoids dividing by zero.
    speedRatio = 1 - std::clamp(timeMax > 0 ? timeout / timeMax : 1.0f, 0.0f, 1.0f);

    body.SetPose(pos, rot);
    camera.FieldOfView = fov;
    return !ended;
}

// ---- The director ---------------------------------------------------------------------------------

CameraManager* CameraManager::Instance() {
    CameraManager*& instance = Registered();
    // Searches the scene only while the slot is empty. If nothing is found the slot stays null,
    // and the next call searches again.
    if (!instance) instance = engine::World::Current().FindComponent<CameraManager>(true);
    return instance;
}

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        engine::log::Warn("Empty CameraTarget! Creating dummy one...");
        CameraTarget = &TheWorld().CreateObject("DummyTarget");
    }
    Registered() = this;
    cameraModes.clear();
    currMode = nullptr;
    if (!QuendaCamera) QuendaCamera = Get<engine::Camera>();
    if (!QuendaCamera) QuendaCamera = engine::Camera::Main();
    FillPorts();
    if (engine::SceneObject* rig = Owner().Parent()) {
        // Modes must be registered before SetMode below, and registering switches their objects
        // off, so just the chosen one ends up active.
        for (engine::SceneObject* child : rig->Children())
            if (auto* mode = child->Get<CameraMode>()) RegisterMode(*mode);
    }
    // With no start mode set, this passes null, which equals the current mode, and nothing is
    // activated. A first mode has no predecessor, so it appears without a blend.
    SetMode(ActivateModeOnStart.Get(), false);
}

void CameraManager::FillPorts() {
    auto& farClip = game::core::GamePorts().Camera.SetFarClip;
    previousFarClip = farClip;
    // The lambdas keep this copy of the reference, so assigning QuendaCamera later does not
    // redirect the ports. They test it at each call, since the camera may be gone by then.
    engine::Ref<engine::Camera> camera = QuendaCamera;
    farClip = [camera](float metres) {
        if (auto* cam = camera.Get()) cam->FarClip = metres;
    };
    auto& controlsPorts = game::controls::GameControlsPorts();
    controlsPorts.GameCamera = [camera]() -> engine::Camera* {
        return camera.Get() ? camera.Get() : engine::Camera::Main();
    };
    controlsPorts.IsSolidForCamera = [](const engine::Collider& collider) {
        if (auto* solver = CameraCollision::Instance())
            return solver->GetCollisionClass(collider) == ViewCollision::CollisionClass::Collision;
        // Without a solver, every collider that is not a trigger counts as solid.
        return !collider.IsTrigger();
    };
    controlsPorts.ShowDebugs = [] { return game::core::GameManager::ShowDebugs; };
    portsFilled = true;
}

void CameraManager::OnDestroy() {
    if (Registered() == this) Registered() = nullptr;
    // A director that never filled the ports must not clear those set by another.
    if (!portsFilled) return;
    game::core::GamePorts().Camera.SetFarClip = previousFarClip;
    auto& controlsPorts = game::controls::GameControlsPorts();
    controlsPorts.GameCamera = nullptr;
    controlsPorts.IsSolidForCamera = nullptr;
    controlsPorts.ShowDebugs = nullptr;
}

void CameraManager::RegisterMode(CameraMode& mode) {
    // emplace keeps an existing entry, so a second mode of the same kind is reported instead of
    // replacing the first.
    const auto [it, added] = cameraModes.emplace(mode.Type(), engine::Ref<CameraMode>(mode));
    if (!added) throw engine::Error(std::string("two camera modes of the kind ") + Modes::TypeName(mode.Type()));
    mode.Owner().SetActive(false);
}

CameraMode* CameraManager::SetMode(CameraMode* mode, bool fastTranslation) {
    // Asking for the active mode again changes nothing: no reset, no new blend, and
    // FastTranslation keeps its value.
    if (mode == currMode.Get()) return mode;
    FastTranslation = fastTranslation;
    if (CameraMode* old = currMode.Get()) {
        old->OnDeactivate();
        old->Owner().SetActive(false);
        if (QuendaCamera) {
            // Starts from the pose the camera shows now, with zero velocities and a fresh timer. A
            // change in the middle of a blend therefore continues from the blended pose.
            oldModeTransform = CameraTransform(*QuendaCamera);
            transition = true;
        }
    }
    currMode = mode;
    if (!mode) return nullptr;
    // The order matters to the mode: it has its target before Init, and its object is active by
    // the time OnActivate and Reset run.
    mode->SetCameraTarget(CameraTarget.Get());
    mode->Init();
    mode->Owner().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return mode;
}

CameraMode* CameraManager::SetMode(Modes::Type type, bool fastTranslation) {
    return SetMode(&GetCameraModeByType(type), fastTranslation);
}

CameraMode& CameraManager::GetCameraModeByType(Modes::Type type) const {
    auto it = cameraModes.find(type);
    // An entry whose reference has become empty is treated like a missing one.
    if (it == cameraModes.end() || !it->second)
        throw engine::Error(std::string("Camera Manager not contains moode for '") + Modes::TypeName(type) +
                            "' mode type.");
    return *it->second;
}

void CameraManager::SetCameraTarget(engine::SceneObject* target) {
    // Stored as well as passed on, because SetMode hands this target to each mode it activates
    // later.
    CameraTarget = target;
    if (CameraMode* mode = currMode.Get()) mode->SetCameraTarget(target);
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, const std::string& configuration) {
    auto it = cameraModes.find(type);
    if (it == cameraModes.end() || !it->second)
        throw engine::Error(std::string("no camera mode of the kind ") + Modes::TypeName(type));
    it->second->DefaultConfiguration = configuration;
}

void CameraManager::SetCameraStatus(bool status) {
    if (QuendaCamera) QuendaCamera->Owner().SetActive(status);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    if (!QuendaCamera) return false;
    // The point is tested as a small box around it; PointBounds of 0.1 a side becomes half sizes
    // of 0.05.
    return QuendaCamera->InFrustum(engine::Bounds{point, PointBounds * 0.5f});
}

void CameraManager::OnFrame() {
    CameraMode* mode = currMode.Get();
    if (!mode) return;
    // The slots must hold this frame's input before the mode reads them.
    game::controls::InputManager::Instance().GameUpdate();
    mode->GameUpdate();
}

void CameraManager::OnGui() {
    if (CameraMode* mode = currMode.Get()) mode->DrawProfile();
}

void CameraManager::OnStep() {
    if (CameraMode* mode = currMode.Get()) mode->FixedStepUpdate();
}

void CameraManager::OnAfterFrame() {
    CameraMode* mode = currMode.Get();
    // Without an active mode, neither the blend nor the effects run.
    if (!mode) return;
    const float dt = engine::Time::DeltaTime();
    // A paused game keeps the last pose; the blend still runs its (zero-time) step.
    if (dt > 0) mode->PostUpdate();
    if (transition && QuendaCamera) {
        // Runs after the mode's PostUpdate, whose pose it takes as the goal. The flag is already
        // false when listeners are called, so InTransition() tells them the blend is over, and a
        // listener that changes the mode can start a new blend without it being cancelled here.
        transition = oldModeTransform.Interpolate(*QuendaCamera, TransitionSpeed(), TransitionTimeMax(), dt);
        if (!transition) finishedCallbak.Raise();
    }

    // The camera effects lay their offsets over the finished pose, also while paused.
    if (auto* effects = EffectManager::Instance()) effects->PostUpdate();
}

}  // namespace game::camera
