/*
 * Keeps one set of combo objects under the scene's ComboManager and ties particle effects to the
 * player's super flight. The holder settles at start whether it moves or destroys itself. The
 * flight effect finds its body and motor at start, sets its first state, then lets their signals
 * call StartVFX and StopVFX until it is destroyed.
 */
#include "game/character/combos/combos_placeholder.h"

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/combos/combo_manager.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"

namespace game::character::combos {

void CombosPlaceholder::OnStart() {
    auto* manager = ComboManager::Instance();
    // Without a manager the holder stays where it was placed.
    if (!manager) return;
    // A body built like the hero (a substitute) brings its own: the first one gathered serves
    // every body, so a switch does not add another controller that outlives its body.
    for (auto* other : manager->Owner().GetAllInChildren<CombosPlaceholder>(true))
        if (other != this) {
            // Returning here keeps the doomed object from being moved under the manager as well.
            Owner().Destroy();
            return;
        }
    // The move comes after the search. From then on, a holder that starts later finds this one
    // among the manager's children and removes itself.
    Owner().SetParent(&manager->Owner());
}

void VFXTriggerableOnFly::OnStart() {
    if (!Player)
        if (auto* found = FindPlayerBody(TheWorld())) Player = engine::Ref<player::Player>(*found);
    // A body without a motor leaves this Ref empty, and then only the disable and enable events
    // are followed.
    if (Player)
        if (auto* found = Player->Motor()) motor = engine::Ref<motor::AnimationController>(*found);
    // The signals report changes only, so a flight already under way has to be read from the body
    // here.
    if (Player && Player->IsFlying())
        StartVFX();
    else
        StopVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::OnDestroy() { UnsetTriggerEvent(); }

void VFXTriggerableOnFly::SetTriggerEvent() {
    if (motor) {
        motor->StartSuperFlyEvent.Add(*this, &VFXTriggerableOnFly::StartVFX);
        motor->StopSuperFlyEvent.Add(*this, &VFXTriggerableOnFly::StopVFX);
    }
    if (Player) {
        Player->PlayerDisableEvent.Add(*this, &VFXTriggerableOnFly::StopVFX);
        Player->PlayerEnableEvent.Add(*this, &VFXTriggerableOnFly::StopVFX);
    }
}

// Mirrors SetTriggerEvent pair by pair, so a listener added there needs its removal here. The Refs
// are tested again because either object may have gone before this one.
void VFXTriggerableOnFly::UnsetTriggerEvent() {
    if (motor) {
        motor->StartSuperFlyEvent.Remove(*this, &VFXTriggerableOnFly::StartVFX);
        motor->StopSuperFlyEvent.Remove(*this, &VFXTriggerableOnFly::StopVFX);
    }
    if (Player) {
        Player->PlayerDisableEvent.Remove(*this, &VFXTriggerableOnFly::StopVFX);
        Player->PlayerEnableEvent.Remove(*this, &VFXTriggerableOnFly::StopVFX);
    }
}

void VFXTriggerableOnFly::StartVFX() {
    // The systems are gathered anew on each call, so children added or removed since the last one
    // are accounted for.
    std::vector<engine::ParticleSystem*> systems;
    Owner().GetAllInChildren(systems, true);
    for (auto* system : systems) system->Play();
    playing = true;
}

void VFXTriggerableOnFly::StopVFX() {
    std::vector<engine::ParticleSystem*> systems;
    Owner().GetAllInChildren(systems, true);
    for (auto* system : systems) system->Stop();
    playing = false;
}

}  // namespace game::character::combos
