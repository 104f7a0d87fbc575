/*
 * Plays and stops a list of particle systems together, with two hooks where a derived class ties
 * StartVFX and StopVFX to its events. Empty references in the list are skipped.
 */
#include "game/weapons/effects/triggerable_vfx.h"

#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/core/flow/game_manager.h"

namespace game::weapons::effects {

void TriggerableVFX::OnStart() {
    // Stopping comes before subscribing, so an event that fires during subscription is not
    // cancelled by it.
    StopAll();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopAll();
    UnsetTriggerEvent();
}

void TriggerableVFX::StopAll() {
    for (const auto& particles : ParticleSystems)
        if (particles) particles->Stop();
}

void TriggerableVFX::StartVFX() {
    // The log needs both this object's flag and the game-wide one.
    if (ShowDebug && core::GameManager::ShowDebugs) engine::log::Info("{}: effect on", Owner().Name());
    for (const auto& particles : ParticleSystems)
        if (particles) particles->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && core::GameManager::ShowDebugs) engine::log::Info("{}: effect off", Owner().Name());
    StopAll();
}

}  // namespace game::weapons::effects
