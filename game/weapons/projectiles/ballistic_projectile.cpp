/*
 * Takes a physics-driven projectile from arming to blast and back to the pool. Init settles the
 * owner and damage values and starts the flight; a contact in flight deals the direct hit, then
 * onHit sets off the explosion and DeInit clears the instance for its next launch.
 */
#include "game/weapons/projectiles/ballistic_projectile.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/player/player.h"

namespace game::weapons::projectiles {

using character::stats::StatsList;

// Looked up on first use and kept; null when the object has no rigid body.
engine::Rigidbody* BallisticProjectile::Body() {
    if (!rigidBody)
        if (auto* body = Owner().Get<engine::Rigidbody>()) rigidBody = engine::Ref<engine::Rigidbody>(*body);
    return rigidBody.Get();
}

void BallisticProjectile::Init(HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner ? engine::Ref<HitEntity>(*projectileOwner) : engine::Ref<HitEntity>();
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // KeepTemplateValue leaves the member as it stands; any other number replaces it.
    if (explosionMaxDamage != KeepTemplateValue) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != KeepTemplateValue) ProjectileDamage = projectileDamage;
    // The player's multipliers act on these copies, not on the members they come from, so they do
    // not pile up when the instance is launched again. A damage of 100 with a multiplier of 1.5
    // blasts with 150.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (auto* player = dynamic_cast<character::player::Player*>(projectileOwner)) {
        finalExplosionDamage *= player->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= player->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    ShowTrail();
    StartFlight();
}

void BallisticProjectile::OnContactBegin(const engine::Contact& contact) {
    if (IsFlying()) OnContact(contact);
}

void BallisticProjectile::OnContact(const engine::Contact& contact) {
    // The direct hit must come first: onHit ends in DeInit, which clears the owner the hit is
    // credited to.
    HitTouched(contact);
    onHit();
}

void BallisticProjectile::HitTouched(const engine::Contact& contact) {
    // Only the touched object itself is asked, not its parents. Without an entity there, the blast
    // alone can do damage.
    auto* victim = contact.Other->Owner().Get<HitEntity>();
    if (!victim) return;
    const auto points = contact.Points();
    // A contact may carry no points; the hit is then placed at the projectile with a zero normal.
    const engine::Vec3 point = points.empty() ? Owner().Position() : points.front().Point;
    const engine::Vec3 normal = points.empty() ? engine::Vec3(0) : points.front().Normal;
    victim->OnHit(HitDamageType, currentOwner.Get(), ProjectileDamage, point, normal, DefenceIgnorance);
}

void BallisticProjectile::onHit() {
    SetOffExplosion(currentOwner.Get(), finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

void BallisticProjectile::StopFlying() {
    HideTrail();
    if (auto* body = Body()) {
        // A pooled body would otherwise carry its old motion into the next launch.
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    currentOwner.Reset();
}

void BallisticProjectile::DeInit() {
    StopFlying();
    ReturnToPool();
}

}  // namespace game::weapons::projectiles
