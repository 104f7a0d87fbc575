/*
 * Fires pooled projectiles from the muzzle. Every attack first passes PrepareAttack, which spends
 * the round, and only then borrows an object; Launch throws a plain one, while a homing one gets
 * its target through Init. The camera-aimed attack can skip the projectile and settle the hit at
 * the aim point. The alarm still follows when the pool lends nothing.
 */
#include "game/weapons/ranged/range_weapon_projectile.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/aim/target_manager.h"
#include "game/weapons/explosions/explosion.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "game/weapons/projectiles/projectile.h"

namespace game::weapons {

using projectiles::HomingProjectile;

engine::Vec3 RangeWeaponProjectile::BaseVelocity() const {
    const auto* body = BaseRigidbody.Get();
    return body ? body->Velocity() : engine::Vec3(0);
}

projectiles::Projectile* RangeWeaponProjectile::LendAtMuzzle() {
    auto* pool = core::PoolManager::InstanceOrNull();
    const auto* muzzle = Muzzle.Get();
    if (!pool || !muzzle || !Projectile) return nullptr;
    auto& lent = pool->GetFromPool(*Projectile, muzzle->Position(), muzzle->Rotation());
    auto* projectile = lent.Get<projectiles::Projectile>();
    if (!projectile) pool->ReturnToPool(&lent);  // a template without a projectile flies nothing
    return projectile;
}

HomingProjectile* RangeWeaponProjectile::LendHomingAtMuzzle() {
    auto* projectile = LendAtMuzzle();
    auto* homing = dynamic_cast<HomingProjectile*>(projectile);
    // The caller gets null for a projectile of another kind and could not return it, so it goes
    // back here. Instance can be used because LendAtMuzzle yields a projectile only when a pool
    // exists.
    if (projectile && !homing) core::PoolManager::Instance().ReturnToPool(&projectile->Owner());
    return homing;
}

void RangeWeaponProjectile::Launch(projectiles::Projectile& projectile, engine::Vec3 direction) {
    // Normalizing a zero-length vector would divide by zero, so a direction that short becomes
    // zero and leaves just the curve and the base velocity. With a speed of 50 and a curve of 0.1,
    // a level shot gets 50 forward and 5 up.
    const engine::Vec3 unit = glm::length(direction) > 1e-6f ? glm::normalize(direction) : engine::Vec3(0);
    if (auto* body = projectile.Owner().Get<engine::Rigidbody>())
        body->AddForce((unit + engine::VecUp * CurveRate) * ProjectileSpeedRate + BaseVelocity(),
                       engine::ForceMode::VelocityChange);
    // The weapon's Damage replaces the template's direct damage, while the explosion damage stays
    // the template's.
    projectile.Init(WeaponOwner(), projectiles::Projectile::KeepTemplateValue, Damage, WeaponDamageType,
                    DefenceIgnorence);
}

void RangeWeaponProjectile::Attack(HitEntity* owner) {
    // A refused attack ends before any aiming, borrowing or alarm.
    if (!PrepareAttack()) return;
    auto* aim = TargetManager::Instance();
    if (!aim) return;
    engine::Vec3 shotDirection{0};
    const CastResult& result =
        aim->ShootFromCamera(owner, GetScatterVector(), shotDirection, AttackDistance, this, true);
    HitEntity* victim = result.HitEntity;
    const float rayLength = result.RayLength;
    // When the ray finds nothing, a point 100 units along the shot direction stands in, so the
    // muzzle still has something to throw at.
    const engine::Vec3 targetPoint =
        result.TargetObject ? result.HitPosition : aim->GetCameraScreenPointToRay().Origin + shotDirection * 100.0f;
    if (rayLength < MinDistanceForShoot) {
        PointBlank(victim, targetPoint, shotDirection);
    } else if (auto* projectile = LendAtMuzzle()) {
        const auto& muzzle = *Muzzle;
        engine::Vec3 launch = targetPoint - muzzle.Position();
        // The aim point is found from the camera and can lie behind the muzzle. A negative dot
        // product shows this, and the shot direction then keeps the projectile from flying
        // backwards.
        if (glm::dot(launch, muzzle.Forward()) < 0) launch = shotDirection;
        Launch(*projectile, launch);
    }
    OnShootAlarm(owner, nullptr);
}

// A wall or body closer than the launch needs: the projectile's hit and blast happen at the aim
// point at once, with the template's own values (a pooled projectile carries its last launch's).
void RangeWeaponProjectile::PointBlank(HitEntity* victim, engine::Vec3 targetPoint, engine::Vec3 shotDirection) {
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool || !Projectile) return;
    const auto* projectile = Projectile->Prototype().Get<projectiles::Projectile>();
    if (!projectile) return;
    // Without a victim the direct hit is skipped, but the blast below still happens.
    if (victim)
        victim->OnHit(projectile->HitDamageType, WeaponOwner(), projectile->ProjectileDamage, targetPoint,
                      shotDirection, 0);
    if (const engine::Template* blast = projectile->ExplosionPrefab)
        if (auto* explosion = pool->GetFromPool<explosions::Explosion>(*blast, targetPoint, engine::IdentityQuat()))
            explosion->Init(WeaponOwner(), projectile->ExplosionDamage, projectile->ExplosionRange,
                            projectile->ExplosionForce);
}

void RangeWeaponProjectile::Attack(HitEntity* owner, engine::Vec3 direction) {
    if (!PrepareAttack()) return;
    // The direction may have any length, since Launch normalizes it.
    if (auto* projectile = LendAtMuzzle()) Launch(*projectile, direction);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity* owner, engine::Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    // No push is given here: a homing projectile is moved by its own code once Init has set its
    // target.
    if (auto* homing = LendHomingAtMuzzle())
        homing->Init(targetPosition, WeaponOwner(), projectiles::Projectile::KeepTemplateValue, Damage,
                     WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(HitEntity* owner, HitEntity* target) {
    if (!PrepareAttack()) return;  // the cartridge is spent even when nothing is launched
    // A missing target, or the shooter as its own target, ends the attack without a projectile and
    // without an alarm.
    if (!target || target == owner) return;
    if (auto* homing = LendHomingAtMuzzle())
        homing->Init(*target, owner, projectiles::Projectile::KeepTemplateValue, Damage, WeaponDamageType,
                     DefenceIgnorence);
    OnShootAlarm(owner, target);
}

}  // namespace game::weapons
