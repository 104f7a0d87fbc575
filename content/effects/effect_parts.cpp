/*
 * Runs the small behaviours that combat effect objects carry: handing effects to the weapon
 * manager, clearing returned particles, pushing the camera and flying a tracer line. The camera
 * push and the tracer are each armed by one call (OnEnable, Burst) and then worked by OnFrame,
 * with a member that says whether there is still something to do.
 */
#include "content/effects/effect_parts.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/weapons/core/weapon_manager.h"

namespace content::effects {

void ShotEffectsWiring::OnStart() {
    auto* manager = game::weapons::WeaponManager::Instance();
    if (!manager) return;
    auto give = [](engine::Ref<engine::Component>& slot, const engine::Ref<engine::Component>& effect) {
        // A slot that is already filled keeps its effect, so whatever was set earlier wins over
        // these.
        if (!slot) slot = effect;
    };
    give(manager->GunShotSfx, GunShot);
    give(manager->LaserShotSfx, LaserShot);
    give(manager->AlternativeLaserShotSfx, AlternativeLaserShot);
    give(manager->TraceSfx, Trace);
    give(manager->LaserTraceSfx, LaserTrace);
}

void ClearParticlesOnReturn::OnDisable() {
    for (engine::ParticleSystem* particles : Owner().GetAllInChildren<engine::ParticleSystem>(true)) particles->Clear();
}

void BlastCameraPush::OnEnable() { pending = true; }

void BlastCameraPush::OnFrame() {
    if (!pending) return;
    // Cleared before the checks, so a blast with no camera or beyond Reach is dropped, not tried
    // again next frame.
    pending = false;
    const engine::Camera* camera = engine::Camera::Main();
    auto* effects = game::camera::EffectManager::Instance();
    if (!camera || !effects) return;
    const engine::Vec3 at = Owner().Position();
    if (glm::length(camera->Owner().Position() - at) > Reach) return;
    auto& push = effects->Create<game::camera::ExplosionCFX>();
    push.position = at;
    push.Play();
}

void TracerStreak::Burst() {
    if (!line) line = Owner().Get<engine::LineRenderer>();
    start = Owner().Position();
    direction = Owner().Forward();
    age = 0;
    Place(0);
}

void TracerStreak::OnFrame() {
    if (age < 0) return;
    age += engine::Time::DeltaTime();
    // With the defaults the last streak drawn starts at most 0.12 * 240 = 28.8 m out; -1 then
    // marks it idle until the next Burst.
    if (age > LifeTime) {
        age = -1;
        if (line) line->Points.clear();
        return;
    }
    Place(age * Speed);
}

void TracerStreak::Place(float travelled) {
    if (!line) return;
    // It leaves the muzzle a little ahead of the flash, so the flash is not covered by it.
    const float head = travelled + Length;
    // At the start the line runs from 0.4 m to Length; once 2 m have been travelled, from 2 m to 2
    // + Length.
    const float tail = std::max(0.4f, travelled);
    line->UseWorldSpace = true;
    line->Points = {start + direction * tail, start + direction * head};
}

}  // namespace content::effects
