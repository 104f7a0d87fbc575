/*
 * Stands in for another entity on a collider: hits are scaled and forwarded, and none is applied
 * to the part itself. Without a target the hit is lost.
 */
#include "game/city/people/body_part_damage_reciever.h"

namespace game::city::people {

void BodyPartDamageReciever::OnHit(character::damage::DamageType damageType, character::damage::HitEntity* owner,
                                   float damage, engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction) {
    auto* target = RerouteEntity.Get();
    if (!target) return;
    // With a DamageCounter of 2, a hit of 10 arrives as 20, but a melee hit stays 10.
    const float factor = damageType == character::damage::DamageType::MeleeHit ? 1 : DamageCounter;
    target->OnHit(damageType, owner, damage * factor, hitPos, hitVector, defenceReduction);
}

}  // namespace game::city::people
