/*
 * Works out how far the camera may stand from its target and which near clip plane suits that
 * distance. ProcessCollision first picks a point between head and camera target, then lets the
 * configured solver test the way from there along the view direction. OnCreate has to run before
 * the rest, since it sets up the config and the solvers that the other calls use without checking.
 * The end of the code decides whether a collision marker applies in the current camera mode.
 */
#include "game/camera/collision/camera_collision.h"

#include "engine/render/camera.h"
#include "game/camera/collision/collision_markers.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"

namespace game::camera {

namespace {
CameraCollision*& Registered() {
    static CameraCollision* instance = nullptr;
    return instance;
}
}  // namespace

CameraCollision* CameraCollision::Instance() { return Registered(); }

void CameraCollision::OnCreate() {
    // The component created last becomes the instance.
    Registered() = this;
    Enabled = true;
    config = Get<CollisionConfig>();
    if (!config) config = &Owner().Add<CollisionConfig>();
    config->EnsureLoaded();
    // Each solver is built on this same config object, so it must exist first.
    targetCollision = std::make_unique<TargetCollision>(*config);
    simpleCollision = std::make_unique<SimpleCollision>(*config);
    volumetricCollision = std::make_unique<VolumetricCollision>(*config);
    sphericalCollision = std::make_unique<SphericalCollision>(*config);
}

void CameraCollision::OnStart() {
    // Read once and kept as the plane for normal distances; cameraNearClipPlanes remembers the
    // plane last chosen.
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    if (auto* camera = TheCamera()) camera->NearClip = standartNeapClipPlane;
    cameraNearClipPlanes = standartNeapClipPlane;
}

void CameraCollision::OnDestroy() {
    // An older component that goes away after a newer one registered must not clear the newer one.
    if (Registered() == this) Registered() = nullptr;
}

engine::Camera* CameraCollision::TheCamera() const {
    // The director's own camera comes first; the main camera serves when there is no director or
    // it holds none.
    if (auto* director = CameraManager::Instance(); director && director->QuendaCamera)
        return director->QuendaCamera.Get();
    return engine::Camera::Main();
}

void CameraCollision::ProcessCollision(engine::Vec3 cameraTarget, engine::Vec3 targetHead, engine::Vec3 dir,
                                       float distance, float& collisionTarget, float& collisionDistance) {
    if (!Enabled) {
        // 1 means the camera target itself, and the distance passes through unshortened.
        collisionTarget = 1;
        collisionDistance = distance;
    } else {
        collisionTarget = targetCollision->CalculateTarget(targetHead, cameraTarget);
        ViewCollision* solver = nullptr;
        try {
            solver = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm").value_or(""));
        } catch (const engine::Error&) {  // NOLINT(bugprone-empty-catch)
            // An index outside the options: the plain ray below.
        }
        // A selection that names no solver falls back to the plain ray.
        if (!solver) solver = simpleCollision.get();
        // A blend of the two points: 1 gives the camera target, 0 the head, and 0.25 a point a
        // quarter of the way from the head to the target.
        const engine::Vec3 p = cameraTarget * collisionTarget + targetHead * (1 - collisionTarget);
        collisionDistance = solver->Process(p, dir, distance);
    }
    // Runs with collision switched off too, so the near plane still follows the distance.
    ControllCameraNearClipPlanes(collisionDistance);
}

void CameraCollision::SetCollisionConfig(const std::string& modeName) { config->SetCameraMode(modeName); }

// The names must match the config's option texts exactly, case included; for others the null
// result makes ProcessCollision use the simple solver.
ViewCollision* CameraCollision::GetCollisionAlgorithm(const std::string& algorithm) {
    if (algorithm == "Simple") return simpleCollision.get();
    if (algorithm == "Spherical") return sphericalCollision.get();
    if (algorithm == "Volumetric") return volumetricCollision.get();
    return nullptr;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const engine::Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, config->GetString("IgnoreCollisionTag").value_or(""),
                                            config->GetString("TransparentCollisionTag").value_or(""));
}

void CameraCollision::ControllCameraNearClipPlanes(float collisionDistance) {
    // A distance exactly at the threshold keeps the normal plane.
    const float near =
        collisionDistance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    // The camera is written only when the choice changes, not on each call.
    if (near == cameraNearClipPlanes) return;
    if (auto* camera = TheCamera()) camera->NearClip = near;
    cameraNearClipPlanes = near;
}

// These getters ask the config on each call and keep no copy here.
float CameraCollision::GetClipSpeed() const { return config->GetFloat("ClipSpeed"); }
float CameraCollision::GetReturnSpeed() const { return config->GetFloat("ReturnSpeed"); }
float CameraCollision::GetTargetClipSpeed() const { return config->GetFloat("TargetClipSpeed"); }
float CameraCollision::GetReturnTargetSpeed() const { return config->GetFloat("ReturnTargetSpeed"); }
float CameraCollision::GetHeadOffset() const { return config->GetFloat("HeadOffset"); }
float CameraCollision::GetRaycastTolerance() const { return config->GetFloat("RaycastTolerance"); }

// ---- Markers -------------------------------------------------------------------------------------

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    // A marker that lists no modes applies in all of them, even while no mode is active.
    if (NeededCameraMods.empty()) return true;
    auto* director = CameraManager::Instance();
    const CameraMode* mode = director ? director->GetCurrentCameraMode() : nullptr;
    // A marker limited to certain modes stays off while there is no director or current mode.
    if (!mode) return false;
    for (Modes::Type kind : NeededCameraMods)
        if (kind == mode->Type()) return true;
    return false;
}

}  // namespace game::camera
