/*
 * Switches the look of timed effects on and off along with their timing. Starts and stops pair the
 * base's timing part with the virtual ActivateFX or DeactivateFX, so a kind changes its look by
 * overriding those two and leaves the timing alone.
 */
#include "game/weapons/effects/particles_vfx.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace game::weapons::effects {

void BaseParticlesVFX::StartEffect() {
    StartTiming();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    StopTiming();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const auto& particles : ParticleEffects)
        if (particles) particles->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const auto& particles : ParticleEffects)
        if (particles) particles->Stop();
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    // One particle for each activation, so starting again while the effect runs emits another.
    for (const auto& particles : OneshotParticles)
        if (particles) particles->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    // The trail's whole object is switched, so its other components go on and off with it.
    for (const auto& trail : Trails)
        if (trail) trail->Owner().SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseParticlesVFX::DeactivateFX();
    for (const auto& trail : Trails)
        if (trail) trail->Owner().SetActive(false);
}

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    StartTiming();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    StopTiming();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const auto& object : GameObjects)
        if (object) object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const auto& object : GameObjects)
        if (object) object->SetActive(false);
}

}  // namespace game::weapons::effects
