/*
 * Keeps the life cycle that pooled projectiles share. StartFlight starts the flight clock, OnStep
 * ends a flight that outlasts it through Expire, and ReturnToPool stops the clock before it gives
 * the object back. The trail and explosion helpers serve the derived kinds and do nothing when the
 * trail, template or pool they need is missing.
 */
#include "game/weapons/projectiles/projectile.h"

#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/explosions/explosion.h"

namespace game::weapons::projectiles {

void Projectile::Init(HitEntity* projectileOwner) {
    Init(projectileOwner, 0, KeepTemplateValue, DamageType::Explosion, 0);
}

void Projectile::StartFlight() {
    flying = true;
    launchTime = engine::Time::FixedTime();
}

void Projectile::ReturnToPool() {
    // Cleared before the pool lookup, so the flight clock stops even when there is no pool to
    // return to.
    flying = false;
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

void Projectile::OnStep() {
    // Only a flying projectile can expire, so one already returned is not cleaned up twice.
    // Launched at 100 s, it expires on the first step at or after 160 s.
    if (flying && engine::Time::FixedTime() - launchTime >= MaxFlightTime) Expire();
}

void Projectile::ShowTrail() {
    auto* trail = Trail.Get();
    if (!trail) return;
    trail->SetActive(true);
    if (auto* renderer = trail->Get<engine::TrailRenderer>()) renderer->Clear();
}

void Projectile::HideTrail() {
    if (auto* trail = Trail.Get()) trail->SetActive(false);
}

void Projectile::SetOffExplosion(HitEntity* owner, float damage, float range) {
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool || !ExplosionPrefab) return;
    auto* explosion =
        pool->GetFromPool<explosions::Explosion>(*ExplosionPrefab, Owner().Position(), engine::IdentityQuat());
    if (explosion) explosion->Init(owner, damage, range);
}

void Projectile::SetOffExplosion(HitEntity* owner, float damage, float range, float force) {
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool || !ExplosionPrefab) return;
    auto* explosion =
        pool->GetFromPool<explosions::Explosion>(*ExplosionPrefab, Owner().Position(), engine::IdentityQuat());
    if (explosion) explosion->Init(owner, damage, range, force);
}

}  // namespace game::weapons::projectiles
