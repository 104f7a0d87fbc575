/*
 * Turns hits and hard contacts on one bone into damage on the shared RagdollStatus, which holds
 * the health. A direct hit is scaled by the bone's multiplier and also pushes the ragdoll, while a
 * contact must pass several filters before it counts. Nothing happens until RdStatus is set, which
 * RagdollStatus::Init does when it prepares the bones.
 */
#include "game/character/ragdoll/ragdoll_damage_reciever.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/core/objects/pool_manager.h"

namespace game::character::ragdoll {
namespace {

struct StaticLayers {
    int Terrain = engine::Layers::NameToLayer("Terrain");
    int Simple = engine::Layers::NameToLayer("SimpleStaticObject");
    int Complex = engine::Layers::NameToLayer("ComplexStaticObject");
    bool Static(int layer) const { return layer == Terrain || layer == Simple || layer == Complex; }
};

// The layer names are looked up on the first call and then shared by all bones.
const StaticLayers& Layers() {
    static const StaticLayers layers;
    return layers;
}

// The layer of vehicles, from whose contacts a player ragdoll takes no damage.
constexpr int PlayerIgnoredContactLayer = 13;

}  // namespace

void RagdollDamageReciever::OnStart() { BodyPartRigidbody(); }

engine::Rigidbody* RagdollDamageReciever::BodyPartRigidbody() {
    // Looked up on demand, so callers do not depend on OnStart having run.
    if (!rigidBody) rigidBody = engine::Ref<engine::Rigidbody>(Get<engine::Rigidbody>());
    return rigidBody.Get();
}

float RagdollDamageReciever::Magnitude() {
    auto* body = BodyPartRigidbody();
    return body ? glm::length(body->Velocity()) : 0.0f;
}

void RagdollDamageReciever::OnHit(damage::DamageType damageType, damage::HitEntity* owner, float damage,
                                  engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction) {
    if (!RdStatus) return;
    RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    // The status is tested again because the hit may have killed the ragdoll and ended the
    // episode. The push uses the damage before the multiplier, capped at 15: a damage of 40 gives
    // 15 / 20 = 0.75 along the hit direction.
    auto* body = BodyPartRigidbody();
    const float length = glm::length(hitVector);
    if (RdStatus && body && length > 1e-6f)
        RdStatus->ApplyForce(body, hitVector / length * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::DeInit() {
    if (auto* sensor = RecieverSensor.Get())
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(sensor);
    RecieverSensor = nullptr;
}

void RagdollDamageReciever::OnContactBegin(const engine::Contact& contact) {
    if (!RdStatus || contact.PointCount() == 0) return;
    engine::SceneObject& other = contact.Other->Owner();
    // Bones of the same ragdoll touch constantly, and such contacts must not hurt it.
    if (rootParent && other.IsDescendantOf(*rootParent)) return;
    // Scenery hurts only while the body lies in physics, not while it blends into getting up.
    if (Layers().Static(other.Layer())) {
        auto* wakeUper = RdStatus->WakeUper();
        if (!wakeUper || wakeUper->CurrentState != RagdollState::Ragdolled) return;
    }
    const engine::ContactPoint& first = contact.Points()[0];
    // Only the speed along the normal counts: 10 m/s at 60 degrees to it gives 5, below the
    // threshold of 6, so a glancing touch is ignored.
    const float strength = glm::dot(contact.RelativeVelocity, first.Normal);
    if (std::abs(strength) < OnContactKnockingTreshold) return;
    if (RdStatus->Faction == damage::Faction::Player && other.Layer() == PlayerIgnoredContactLayer) return;
    RdStatus->OnHit(damage::DamageType::Collision, nullptr, strength, first.Point, glm::normalize(first.Normal), 0);
}

}  // namespace game::character::ragdoll
