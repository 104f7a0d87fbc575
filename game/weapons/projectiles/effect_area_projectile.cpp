/*
 * Leaves a damage area behind when a ballistic projectile lands. A contact deals the direct hit,
 * sets off the blast, and lends and activates the area; DeInit then schedules the area's return
 * and gives back the projectile. The area reference is held only between those steps, which is how
 * DeInit knows whether there is one to schedule.
 */
#include "game/weapons/projectiles/effect_area_projectile.h"

#include "engine/math/rotation.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/explosions/effect_area.h"

namespace game::weapons::projectiles {

// Replaces the base reaction and does not go through onHit, so the blast is set off once, here.
void EffectAreaProjectile::OnContact(const engine::Contact& contact) {
    HitTouched(contact);
    HitEntity* owner = currentOwner.Get();
    // The blast of the template's own force, without the player's upgrades.
    SetOffExplosion(owner, ExplosionDamage, ExplosionRange);
    auto* pool = core::PoolManager::InstanceOrNull();
    if (pool && AreaEffectPrefab) {
        const engine::Vec3 position = Owner().Position();
        const engine::Vec3 towardsOrigin = -position;
        // A vector close to zero has no usable direction, hence the fallbacks to world up and to
        // no rotation.
        const engine::Vec3 up = glm::length(contact.Impulse) > 1e-6f ? glm::normalize(contact.Impulse) : engine::VecUp;
        const engine::Quat rotation =
            glm::length(towardsOrigin) > 1e-6f ? engine::LookRotation(towardsOrigin, up) : engine::IdentityQuat();
        auto& area = pool->GetFromPool(*AreaEffectPrefab, position, rotation);
        effectArea = engine::Ref<engine::SceneObject>(area);
        if (auto* script = area.Get<explosions::EffectArea>()) {
            effectAreaScript = engine::Ref<explosions::EffectArea>(*script);
            script->Activate(owner);
        }
    }
    DeInit();
}

void EffectAreaProjectile::DeInit() {
    StopFlying();
    // Only an area lent by a contact is scheduled back; a projectile that touched nothing has none.
    if (auto* area = effectArea.Get()) {
        // A duration of 10 with the default delay of 5 returns the area after 15 seconds; an area
        // without the script goes back after the delay alone.
        const float duration = effectAreaScript ? effectAreaScript->EffectDuration : 0.0f;
        if (auto* pool = core::PoolManager::InstanceOrNull())
            pool->ReturnToPoolWithDelay(area, duration + ReturnToPoolDelay);
    }
    // Cleared so that a later flight of this instance without contact does not schedule the same
    // area again.
    effectArea.Reset();
    effectAreaScript.Reset();
    ReturnToPool();
}

}  // namespace game::weapons::projectiles
