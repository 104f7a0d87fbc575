#pragma once
// BallisticProjectile: flown by the physics engine after the launcher's velocity change. Its
// explosion takes the player's blast upgrades.

#include "engine/base/ref.h"
#include "game/weapons/projectiles/projectile.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
struct Contact;
}  // namespace engine

namespace game::weapons::projectiles {

class BallisticProjectile : public Projectile {
public:
    void onHit() override;
    using Projectile::Init;
    void Init(HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void DeInit() override;

    float FinalExplosionDamage() const { return finalExplosionDamage; }
    float FinalExplosionForce() const { return finalExplosionForce; }
    HitEntity* CurrentOwner() const { return currentOwner.Get(); }

protected:
    /// The touch of another collider: the direct hit, then the kind's reaction.
    virtual void OnContact(const engine::Contact& contact);
    /// Direct hit of a touched damageable object.
    void HitTouched(const engine::Contact& contact);
    /// Trail hidden, velocities zero, owner cleared.
    void StopFlying();
    engine::Rigidbody* Body();

    engine::Ref<HitEntity> currentOwner;
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

private:
    void OnContactBegin(const engine::Contact& contact) override;

    engine::Ref<engine::Rigidbody> rigidBody;
};

}  // namespace game::weapons::projectiles
