#pragma once
// HomingProjectile: moved by code in two legs, first to an offset point in front of the launcher,
// then to a target body (followed as it moves) or a target point (where it rests if nothing is
// there to touch). Its collider stays off until the first leg ends, so it cannot hit its launcher.
// Its direct hit is always an Explosion hit without piercing.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/weapons/projectiles/projectile.h"

namespace engine {
class Rigidbody;
class SphereCollider;
struct Contact;
}  // namespace engine

namespace game::weapons::projectiles {

class HomingProjectile final : public Projectile {
public:
    /// A plain launch enables the collider this far from its start.
    static constexpr float SimpleArmingDistance = 1.2f;

    /// The first leg's end: a world offset for a plain launch, else along the projectile's own
    /// right, up and forward axes.
    engine::Vec3 FirstPoint{0, 2, 3};
    float Speed = 10;  ///< Metres per second on both legs.

    void onHit() override;
    using Projectile::Init;
    /// A plain launch: the projectile flies on its launch velocity.
    void Init(HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void Init(engine::Vec3 position, HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(HitEntity& target, HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void DeInit() override;

    bool HomingToFirstPos() const { return homingToFirstPos; }
    bool HomingToTarget() const { return homingToTarget; }
    engine::Vec3 FirstLegEnd() const { return currentTargetPos; }

private:
    void OnStep() override;
    void OnContactBegin(const engine::Contact& contact) override;
    void Arm(HitEntity* projectileOwner, float projectileDamage, DamageType damageType, float damageReduction);
    void AimFirstLeg();
    void FlyFirstLeg(float step);
    void FlyToTarget(float step);
    void FlyToPoint(float step);
    void SetCollider(bool on);

    float homingStep = 0;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<HitEntity> currentOwner;
    engine::Vec3 currentTargetPos{0};
    engine::Vec3 endPosition{0};
    engine::Vec3 startPosition{0};
    engine::Ref<HitEntity> currentTarget;
    bool homingToFirstPos = false;
    bool homingToTarget = false;
    bool haveTarget = false;
    bool havePosition = false;
    bool isSimple = false;
};

}  // namespace game::weapons::projectiles
