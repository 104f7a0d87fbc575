#pragma once
// BodyPartDamageReciever: on the collider of a body part, passes its hits on to the entity it
// belongs to, scaled by the part's factor (blows count in full).

#include "engine/base/ref.h"
#include "game/character/damage/hit_entity.h"

namespace game::city::people {

class BodyPartDamageReciever final : public character::damage::HitEntity {
public:
    engine::Ref<character::damage::HitEntity> RerouteEntity;
    float DamageCounter = 1;

    void OnHit(character::damage::DamageType damageType, character::damage::HitEntity* owner, float damage,
               engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction) override;
};

}  // namespace game::city::people
