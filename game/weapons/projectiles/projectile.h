#pragma once
// Projectile: what launchers and vehicle guns fire instead of rays. A pooled projectile carries
// its owner and damage values, hits what it touches with a direct hit, then sets off a pooled
// explosion where it is and goes back to its pool. One that touches nothing for a minute of game
// time is cleaned up and returned the same way, without a hit or a blast, so a pool never runs dry
// of rockets lost in the sky.
//
// A damage value of -1 handed to Init keeps the template's own value.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/character/damage/damage_type.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Template;
class SceneObject;
}  // namespace engine

namespace game::weapons::projectiles {

using character::damage::DamageType;
using character::damage::HitEntity;

class Projectile : public engine::Component {
public:
    /// Game seconds a projectile may fly (or rest) without contact before it is returned.
    static constexpr double MaxFlightTime = 60;
    /// The value of Init's damages that keeps the template's.
    static constexpr float KeepTemplateValue = -1;

    const engine::Template* ExplosionPrefab = nullptr;
    engine::Ref<engine::SceneObject> Trail;
    float ExplosionRange = 5;
    float ExplosionDamage = 100;
    float ExplosionForce = 1000;
    float ProjectileDamage = 50;
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;

    /// Explodes and returns.
    virtual void onHit() = 0;
    /// The short form: explosion damage 0, the template's projectile damage, Explosion, no piercing.
    virtual void Init(HitEntity* projectileOwner);
    virtual void Init(HitEntity* projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    /// Cleans up and returns to the pool.
    virtual void DeInit() = 0;

    /// Between the arming and the return.
    bool IsFlying() const { return flying; }
    double LaunchTime() const { return launchTime; }

protected:
    /// The arming's bookkeeping: the flight clock starts.
    void StartFlight();
    /// Ends the flight and gives the object back to its pool.
    void ReturnToPool();
    /// A minute without contact: cleaned up as DeInit does, with no hit and no explosion.
    virtual void Expire() { DeInit(); }
    /// Checks the flight clock; kinds with their own step call it first.
    void OnStep() override;
    /// Shows the trail and clears what it drew in the projectile's previous life.
    void ShowTrail();
    void HideTrail();
    /// The explosion of the template, lent at the projectile's position and armed. Without force
    /// the explosion's own force applies.
    void SetOffExplosion(HitEntity* owner, float damage, float range);
    void SetOffExplosion(HitEntity* owner, float damage, float range, float force);

private:
    bool flying = false;
    double launchTime = 0;
};

}  // namespace game::weapons::projectiles
