/*
 * Keeps a set of particle systems scaled to the radius of an area. The start gathers the systems
 * and picks the first radius; after that each physics step of an active effect reads the radius
 * from the collider or grows it, then applies it. Activating the look again goes back to the first
 * radius.
 */
#include "game/weapons/effects/area_vfx.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"

namespace game::weapons::effects {

void AreaVFX::OnStart() {
    defaultRadius = SampleCollider ? SampleCollider->Radius() : (StartFromMin ? MinRadius : MaxRadius);
    currRadius = defaultRadius;
    particleSystems.clear();
    particleSystems.reserve(ParticleSystemsCapacity);
    for (const auto& object : EffectObjects)
        if (object)
            if (auto* particles = object->Get<engine::ParticleSystem>()) particleSystems.emplace_back(*particles);
    if (DebugLog_AreaVFX && core::GameManager::ShowDebugs) engine::log::Info("AreaVFX {} started", Owner().Name());
    SetAreaRadius(currRadius);
    // Scaling begins without StartTiming: unless StartEffect has run, timeToStop is 0 and the
    // effect does not time out.
    effectIsActive = true;
}

void AreaVFX::SetAreaRadius(float radius) {
    // A multiplier of (1, 0, 2) with radius 3 gives the scale (3, 1, 6).
    auto axis = [radius](float multiplier) { return multiplier == 0 ? 1.0f : multiplier * radius; };
    const engine::Vec3 scale(axis(ScaleMultiplier.x), axis(ScaleMultiplier.y), axis(ScaleMultiplier.z));
    for (const auto& particles : particleSystems)
        if (particles) particles->Owner().SetLocalScale(scale);
}

void AreaVFX::OnStep() {
    BaseFX::OnStep();
    // Read after the base's step, which may just have stopped the effect.
    if (!effectIsActive) return;
    if (SampleCollider) {
        currRadius = SampleCollider->Radius();
    } else if (GrowPerSecond != 0 && MinRadius <= currRadius && currRadius <= MaxRadius) {
        currRadius += GrowPerSecond * engine::Time::FixedDeltaTime();
    }
    SetAreaRadius(currRadius);
}

void AreaVFX::StartEffect() {
    StartTiming();
    ActivateFX();
}

void AreaVFX::StopEffect() {
    StopTiming();
    DeactivateFX();
}

void AreaVFX::ActivateFX() {
    currRadius = defaultRadius;
    for (const auto& particles : particleSystems)
        if (particles && !particles->IsPlaying()) particles->Play();
}

void AreaVFX::DeactivateFX() {
    for (const auto& particles : particleSystems)
        if (particles) particles->Stop();
}

}  // namespace game::weapons::effects
