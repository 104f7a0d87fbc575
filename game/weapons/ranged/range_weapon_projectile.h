#pragma once
// RangeWeaponProjectile: a launcher. Each shot lends a projectile from the pool at the muzzle and
// throws it at the aim point; a target closer than a metre is hit and blasted at once, without a
// projectile. Projectiles and point-blank hits are always credited to the weapon's owner. Vehicle
// guns also fire homing projectiles at a point or a body.

#include "engine/base/ref.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace engine {
class Rigidbody;
class Template;
}  // namespace engine

namespace game::weapons::projectiles {
class Projectile;
class HomingProjectile;
}  // namespace game::weapons::projectiles

namespace game::weapons {

class RangeWeaponProjectile : public RangedWeapon {
public:
    /// Closer aim points are hit without a projectile (metres).
    static constexpr float MinDistanceForShoot = 1;

    /// The projectile template.
    const engine::Template* Projectile = nullptr;
    float ProjectileSpeedRate = 50;
    /// Upward share added to the launch direction.
    float CurveRate = 0;
    /// A body whose velocity is added to the launch (the vehicle the weapon rides on).
    engine::Ref<engine::Rigidbody> BaseRigidbody;

    void Attack(HitEntity* owner) override;
    void Attack(HitEntity* owner, engine::Vec3 direction) override;
    using RangedWeapon::Attack;
    void HomingAttack(HitEntity* owner, engine::Vec3 targetPosition);
    void HomingAttack(HitEntity* owner, HitEntity* target);

private:
    engine::Vec3 BaseVelocity() const;
    /// A projectile lent at the muzzle's pose, or none without a muzzle, template or pool.
    projectiles::Projectile* LendAtMuzzle();
    projectiles::HomingProjectile* LendHomingAtMuzzle();
    void Launch(projectiles::Projectile& projectile, engine::Vec3 direction);
    void PointBlank(HitEntity* victim, engine::Vec3 targetPoint, engine::Vec3 shotDirection);
};

}  // namespace game::weapons
