// The glide: a fall faster than fallToGlideSpeed with at least MinHeightForGlide of free air below
// turns into a steered forward glide under the fly camera; it ends on landing, in super-flight or
// when the fall slows.

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/motor/animation_controller.h"

namespace game::character::motor {

using engine::Vec3;

void AnimationController::SwitchToFlyCamera(bool fastTranslation) {
    auto* director = camera::CameraManager::Instance();
    if (!director) return;
    try {
        director->SetMode(camera::Modes::Type::Fly, fastTranslation);
    } catch (const engine::Error& error) {
        // A rig without a fly camera keeps its current view.
        engine::log::Warn("{}", error.what());
    }
}

void AnimationController::ReturnToStartCamera() {
    if (auto* director = camera::CameraManager::Instance(); director && director->ActivateModeOnStart)
        director->SetMode(director->ActivateModeOnStart.Get(), false);
}

void AnimationController::SetGliding(bool on) {
    if (!on) {
        if (!gliding) return;
        ReturnToStartCamera();
        flyCameraEnabled = gliding = false;
        return;
    }
    if (!gliding) {
        SwitchToFlyCamera(false);
        flyCameraEnabled = gliding = true;
    }
    velocity.x = velocity.z = 0;
    Vec3 flat = rbody ? rbody->Owner().Forward() : Owner().Forward();
    flat.y = 0;
    if (glm::dot(flat, flat) > 0) flat = glm::normalize(flat);
    velocity += flat * superheroAirSpeed +
                Vec3(input.camMove.x * superheroFastAirSpeed, 0, input.camMove.z * superheroFastAirSpeed);
}

bool AnimationController::EnoughHeightForGlide() const {
    if (gliding) return true;
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return true;
    const auto hits = physics->RaycastAll(Owner().Position() + Vec3(0, 0.1f, 0), -engine::VecUp, MinHeightForGlide,
                                          advancedSettings.GroundLayerMask);
    return std::none_of(hits.begin(), hits.end(), [](const engine::RaycastHit& hit) { return !hit.IsTrigger; });
}

}  // namespace game::character::motor
