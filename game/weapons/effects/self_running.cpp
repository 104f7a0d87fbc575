/*
 * Per-frame behaviours that need no caller: each works on its own object from the engine's frame
 * callbacks.
 */
#include "game/weapons/effects/self_running.h"

#include <glm/geometric.hpp>

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game::weapons::effects {

// Rearming here gives a reused object its full delay again.
void DelayedDisableObject::OnEnable() { delayTimer = Delay; }

void DelayedDisableObject::OnFrame() {
    if (delayTimer > 0) delayTimer -= engine::Time::DeltaTime();
    // A Delay of zero or less switches the object off on its first frame.
    if (delayTimer <= 0) Owner().SetActive(false);
}

void BetterRotationScript::OnFrame() {
    auto& self = Owner();
    // Multiplying on the right turns about the object's own axis; 120 degrees per second over a
    // 0.05 s frame gives 6 degrees.
    self.SetRotation(self.Rotation() * engine::AngleAxis(degreesPerSecond * engine::Time::DeltaTime(), engine::VecUp));
}

void FaceCamera::OnFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    auto& self = Owner();
    const engine::Vec3 toCamera = camera->Owner().Position() - self.Position();
    // At the camera's own position there is no direction to normalize, so the rotation stays.
    if (glm::length(toCamera) < 1e-5f) return;
    const engine::Quat facing = engine::LookRotation(glm::normalize(toCamera));
    self.SetRotation(facing);
    self.SetRotation(engine::Slerp(self.Rotation(), facing, engine::Time::UnscaledDeltaTime() * 10));
}

}  // namespace game::weapons::effects
