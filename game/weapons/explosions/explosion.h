#pragma once
// Explosion: the one area blast of the game. Rockets, grenades, exploding vehicles and props and
// the hero's hard landing lend one from the pool and arm it; the arming blasts at once and gives
// the explosion back to the pool before it returns.
//
// Damage and push fall off linearly from the full value at the centre to none at the radius, with
// the distance to the nearest point of each collider's bounds. A collider on a blocker layer between
// the centre and that point shields the target. An entity with several colliders in range is hit
// once per blast (at the first of its colliders met); every body-part receiver is an entity, and so
// a target, of its own. With ChangeHumanOnRagdoll the blast also knocks people down and throws
// ragdolls and vehicles; lying ragdolls and loose props are thrown either way.
//
// A pooled instance blasts with the values it was armed with, then takes back its template's
// damage, radius and force, so a later short arming never inherits another weapon's blast.

#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/physics/layers.h"
#include "game/character/damage/damage_type.h"
#include "game/character/damage/force_multipliers.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/explosions/effect.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
class Template;
}  // namespace engine

namespace game::weapons::explosions {

enum class ExplodableTypes { None = 0, Rigidbody = 1, HitEntity = 2, BodyPartDMGReceiver = 3, PDO = 4, Ragdoll = 5 };

/// Push factors per kind of target, authored per explosion.
using character::damage::ForceMultipliers;

class Explosion : public Effect {
public:
    /// Lighter rigid bodies are not pushed (kg).
    static constexpr float MinMassToBeExploded = 4.5f;
    static constexpr int ExplodedEntitiesCapacity = 100;

    // Authored.
    engine::LayerMask AffectedLayerMask = engine::Layers::Movers();
    engine::LayerMask ExplosionBlockerLayerMask = engine::Layers::LineOfSight();
    /// The look and sound of the blast; none: the scene's blast effect shows at the point.
    const engine::Template* ExplosionFxPrefab = nullptr;
    float ExplosionRange = 10;  ///< Metres.
    float MaxDamage = 100;      ///< At the centre.
    character::damage::DamageType DamageType = character::damage::DamageType::Explosion;
    bool ChangeHumanOnRagdoll = false;
    float MaxForce = 1000;  ///< Push at the centre.
    explosions::ForceMultipliers ForceMultipliers;

    using Effect::Init;
    /// Arms with the explosion's own damage and radius and blasts. `ignored`: colliders on these
    /// objects or below them are skipped.
    void Init(character::damage::HitEntity* initiator, std::span<engine::SceneObject* const> ignored = {});
    void Init(character::damage::HitEntity* initiator, float maxDamage, float explosionRange,
              std::span<engine::SceneObject* const> ignored = {});
    /// Also sets the push at the centre.
    void Init(character::damage::HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
              std::span<engine::SceneObject* const> ignored = {});

    // The target being handled (kept in the instance, not per target).
    engine::Vec3 CurrentTargetPos() const { return currentTargetPos; }
    engine::Vec3 CurrentDirection() const { return currentDirection; }
    float CurrentDistance() const { return currentDistance; }
    float CurrentDamage() const { return currentDamage; }
    float CurrentForce() const { return currentForce; }
    character::damage::HitEntity* ExplosionInitiator() const { return explosionInitiator.Get(); }

private:
    struct AuthoredValues {
        float MaxDamage, ExplosionRange, MaxForce;
    };

    void Blast(std::span<engine::SceneObject* const> ignored);
    void Explode(engine::Collider& collider, std::span<engine::SceneObject* const> ignored);
    void MeasureTarget(engine::Collider& collider);
    ExplodableTypes KindOf(engine::SceneObject& object) const;
    bool Shielded() const;
    void HitEntityTarget(character::damage::HitEntity& entity);
    void ThrowOnRagdoll(character::damage::HitEntity& entity);
    void PushVehicle(engine::Rigidbody& body, bool heavy);
    void RagdollTarget(engine::SceneObject& object);
    void PropTarget(engine::SceneObject& object);
    void PushRigidbody(engine::Rigidbody* body, engine::Vec3 force, engine::Vec3 torque);
    void RememberAuthoredValues();
    void RestoreAuthoredValues();

    engine::Ref<character::damage::HitEntity> explosionInitiator;
    engine::Vec3 currentTargetPos{0};
    engine::Vec3 currentDirection{0};
    float currentMaxDamage = 0;
    float currentForce = 0;
    float currentDistance = 0;
    float currentDamage = 0;
    std::vector<engine::Ref<character::damage::HitEntity>> explodedEntities;
    std::vector<engine::Collider*> gathered;
    AuthoredValues authored{};
    bool authoredKnown = false;
};

}  // namespace game::weapons::explosions
