/*
 * Reports the player's stamina as an ammunition count, finding the player by tag on first need and
 * keeping the reference for later calls.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"
#include "game/weapons/ammo/joint_ammo_container.h"

namespace game::weapons::ammo {

void EnergyAmmoContainer::OnCreate() {
    if (IsPlayer) ThePlayer();
}

character::player::Player* EnergyAmmoContainer::ThePlayer() const {
    if (!player)
        if (auto* body = TheWorld().FindWithTag(character::damage::HitEntity::PlayerTag))
            if (auto* found = body->Get<character::player::Player>())
                player = engine::Ref<character::player::Player>(*found);
    return player.Get();
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return ammoCount;
    const auto* body = ThePlayer();
    // The cast drops the fraction, so 7.9 stamina counts as 7; with no player the reserve reads as
    // empty.
    return body ? static_cast<int>(body->stats.stamina.Current) : 0;
}

}  // namespace game::weapons::ammo
