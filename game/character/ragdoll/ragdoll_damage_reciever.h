#pragma once
// RagdollDamageReciever: a hit receiver on one bone of a ragdoll. Hits go on to the ragdoll's status
// (five times over on the head) and push the whole ragdoll; hard contacts hurt it. A bone never
// dies by itself.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/character/damage/hit_entity.h"

namespace engine {
class Rigidbody;
class SceneObject;
struct Contact;
}  // namespace engine

namespace game::character::ragdoll {

class RagdollStatus;

class RagdollDamageReciever final : public damage::HitEntity {
public:
    static constexpr float OnContactKnockingTreshold = 6;  ///< m/s along the contact normal.
    static constexpr float MaxVelocityCounter = 15;        ///< cap of the damage that pushes.
    static constexpr float AppliedForceReducer = 20;

    engine::Ref<RagdollStatus> RdStatus;
    /// The pooled sensor on the chest bone (none on other bones).
    engine::Ref<engine::SceneObject> RecieverSensor;
    engine::Ref<engine::SceneObject> rootParent;
    float DamageMultiplier = 1;

    void OnHit(damage::DamageType damageType, damage::HitEntity* owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction) override;
    void OnDie() override {}

    /// Speed of the bone (m/s).
    float Magnitude();
    engine::Rigidbody* BodyPartRigidbody();
    /// Gives the chest sensor back to its pool.
    void DeInit();

private:
    void OnStart() override;
    void OnContactBegin(const engine::Contact& contact) override;

    engine::Ref<engine::Rigidbody> rigidBody;
};

}  // namespace game::character::ragdoll
