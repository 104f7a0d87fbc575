/*
 * Carries out a whole explosion inside one Init call: it shows the look, hits everything in range,
 * restores the template's values and returns the object to the pool. Blast gathers the colliders
 * and Explode handles them one by one, measuring the target, scaling force and damage by distance
 * and then choosing the treatment by KindOf. The current fields hold the target being handled, so
 * MeasureTarget must run before Shielded or a push reads them. Callers should not use the
 * explosion after Init returns.
 */
#include "game/weapons/explosions/explosion.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/body/human.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/ragdoll/ragdoll_mark.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/core/objects/pool_manager.h"
#include "game/weapons/effects/explosion_sfx.h"
#include "game/weapons/explosions/explosion_ports.h"

namespace game::weapons::explosions {

using character::damage::HitEntity;
using engine::Vec3;

namespace {
constexpr Vec3 WorldUp{0, 1, 0};
// Room for the colliders of one blast: a crowd, a few cars and their wheels.
constexpr std::size_t GatherCapacity = 256;

// Ignoring an object also ignores everything below it in the scene tree; null entries are skipped.
bool IsIgnored(const engine::SceneObject& object, std::span<engine::SceneObject* const> ignored) {
    for (engine::SceneObject* skip : ignored)
        if (skip && (&object == skip || object.IsDescendantOf(*skip))) return true;
    return false;
}
}  // namespace

void Explosion::Init(HitEntity* initiator, std::span<engine::SceneObject* const> ignored) {
    Init(initiator, MaxDamage, ExplosionRange, ignored);
}

void Explosion::Init(HitEntity* initiator, float maxDamage, float explosionRange, float explosionForce,
                     std::span<engine::SceneObject* const> ignored) {
    // Must come before MaxForce is overwritten, or the caller's force would be remembered as the
    // template's. The same call in the next Init then finds the values known and does nothing.
    RememberAuthoredValues();
    MaxForce = explosionForce;
    Init(initiator, maxDamage, explosionRange, ignored);
}

void Explosion::Init(HitEntity* initiator, float maxDamage, float explosionRange,
                     std::span<engine::SceneObject* const> ignored) {
    RememberAuthoredValues();
    explosionInitiator = initiator;
    currentMaxDamage = MaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    // The look is shown even if the blast then finds no targets.
    if (auto* look = effects::ExplosionSFX::Instance()) look->Emit(Owner().Position(), ExplosionFxPrefab);
    Blast(ignored);
    // A pooled object is used again, and a later Init that passes fewer arguments reads these
    // fields as its defaults.
    RestoreAuthoredValues();
    explosionInitiator = nullptr;
    // Comes last, since the position, the initiator and the values are needed until the blast is
    // over.
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(&Owner());
}

void Explosion::RememberAuthoredValues() {
    // The values before the first arming are the template's.
    if (authoredKnown) return;
    authored = {MaxDamage, ExplosionRange, MaxForce};
    authoredKnown = true;
}

void Explosion::RestoreAuthoredValues() {
    MaxDamage = authored.MaxDamage;
    ExplosionRange = authored.ExplosionRange;
    MaxForce = authored.MaxForce;
}

void Explosion::Blast(std::span<engine::SceneObject* const> ignored) {
    explodedEntities.clear();
    explodedEntities.reserve(ExplodedEntitiesCapacity);
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    // A range of zero must stop here, because Explode divides by it.
    if (!physics || ExplosionRange <= 0) return;
    gathered.resize(GatherCapacity);
    const int count = physics->OverlapSphere(Owner().Position(), ExplosionRange, gathered, AffectedLayerMask,
                                             engine::QueryTriggers::Hit);
    // A hit may kill, and a death may switch objects off: hold the colliders weakly.
    std::vector<engine::Ref<engine::Collider>> targets(gathered.begin(), gathered.begin() + count);
    for (const auto& collider : targets)
        if (collider) Explode(*collider, ignored);
    // Keeps no references to the victims while the object waits in the pool.
    explodedEntities.clear();
}

void Explosion::Explode(engine::Collider& collider, std::span<engine::SceneObject* const> ignored) {
    engine::SceneObject& object = collider.Owner();
    if (IsIgnored(object, ignored)) return;
    MeasureTarget(collider);
    // Linear falloff, from 1 at the centre to 0 at the edge: with range 10, a target 2.5 away gets
    // 0.75, so a maximum damage of 200 becomes 150.
    const float k = 1 - currentDistance / ExplosionRange;
    currentForce = MaxForce * k;
    currentDamage = currentMaxDamage * k;
    switch (KindOf(object)) {
        case ExplodableTypes::HitEntity:
            // KindOf chooses this case only when the object has a HitEntity, so the pointer is not
            // null.
            HitEntityTarget(*object.Get<HitEntity>());
            break;
        case ExplodableTypes::PDO:
            PropTarget(object);
            break;
        case ExplodableTypes::Ragdoll:
            RagdollTarget(object);
            break;
        default:
            // A bare rigid body is not pushed.
            break;
    }
}

void Explosion::MeasureTarget(engine::Collider& collider) {
    const Vec3 centre = Owner().Position();
    Vec3 min, max;
    collider.Bounds(min, max);
    // The nearest point of the bounding box: from a centre at the origin, a box from (3, -1, -1)
    // to (5, 1, 1) gives (3, 0, 0), so distance 3 and direction (1, 0, 0).
    currentTargetPos = glm::clamp(centre, min, max);
    const Vec3 offset = currentTargetPos - centre;
    currentDistance = glm::length(offset);
    // A centre inside the box gives distance 0, hence full damage, and a zero direction in place
    // of a division by zero.
    currentDirection = currentDistance > 1e-6f ? offset / currentDistance : Vec3(0);
}

ExplodableTypes Explosion::KindOf(engine::SceneObject& object) const {
    // Body-part receivers are entities too, so each is a target of its own.
    if (object.Get<HitEntity>()) return ExplodableTypes::HitEntity;
    const auto& ports = GameExplosionPorts();
    // The order decides for objects that fit several kinds: entity before prop, prop before
    // ragdoll.
    if (ports.IsProp && ports.IsProp(object)) return ExplodableTypes::PDO;
    if (object.Get<character::ragdoll::RagdollMark>()) return ExplodableTypes::Ragdoll;
    return ExplodableTypes::None;
}

bool Explosion::Shielded() const {
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return false;
    engine::RaycastHit hit;
    // Tests one line to the nearest point measured for the current target, so cover hides it only
    // when it crosses that line. With no physics world nothing counts as shielded.
    return physics->Linecast(Owner().Position(), currentTargetPos, hit, ExplosionBlockerLayerMask,
                             engine::QueryTriggers::Hit);
}

void Explosion::HitEntityTarget(HitEntity& entity) {
    if (!entity.IsActiveAndEnabled()) return;
    // An entity may be reached through several colliders; it takes damage only from the first that
    // gets through.
    for (const auto& done : explodedEntities)
        if (done.Get() == &entity) return;
    // A shielded entity is not recorded, so another of its colliders can still expose it.
    if (Shielded()) return;
    entity.OnHit(DamageType, explosionInitiator.Get(), currentDamage, currentTargetPos, currentDirection, 0);
    explodedEntities.emplace_back(entity);
    // Runs after the damage, so a victim killed by the hit is already dead when the throw is
    // decided.
    if (ChangeHumanOnRagdoll) ThrowOnRagdoll(entity);
}

void Explosion::ThrowOnRagdoll(HitEntity& entity) {
    // The added unit of lift is not scaled, so the vector points up even when the direction is
    // zero.
    const Vec3 forceVector = currentDirection * currentForce * ForceMultipliers.human + WorldUp;
    if (auto* human = dynamic_cast<character::body::Human*>(&entity)) {
        if (!human->IsDead() && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, forceVector, false);
        // Returns even if the human was not replaced, so a dead or invulnerable one is not tried
        // as another kind.
        return;
    }
    const auto& ports = GameExplosionPorts();
    // The port returns true when it has dealt with the entity; otherwise the ragdoll and vehicle
    // cases are tried.
    if (ports.RagdollNpc && ports.RagdollNpc(entity, forceVector)) return;
    if (dynamic_cast<character::ragdoll::RagdollStatus*>(&entity)) {
        PushRigidbody(entity.GetInParent<engine::Rigidbody>(),
                      currentDirection * currentForce * ForceMultipliers.ragdoll, Vec3(0));
        return;
    }
    if (ports.VehicleBody) {
        bool heavy = false;
        if (engine::Rigidbody* body = ports.VehicleBody(entity, heavy)) PushVehicle(*body, heavy);
    }
}

void Explosion::PushVehicle(engine::Rigidbody& body, bool heavy) {
    const float m = heavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car;
    // The random lift varies how high the vehicle is thrown: direction (1, 0, 0), lift 0.5, force
    // 100 and multiplier 2 give (200, 100, 0).
    const Vec3 force = (currentDirection + WorldUp * engine::Random::Range(0.3f, 1.0f)) * currentForce * m;
    // For a level or rising direction the sign tips the top of the vehicle away from the blast;
    // for a falling one the roll is reversed.
    const float s = currentDirection.y < 0 ? 1.0f : -1.0f;
    // A direction straight up or down gives a zero cross product and so no torque.
    const Vec3 torque = glm::cross(currentDirection, WorldUp) * s * currentForce * m * body.Mass();
    PushRigidbody(&body, force, torque);
}

void Explosion::RagdollTarget(engine::SceneObject& object) {
    // A lying body thrown by a blast stays down.
    if (auto* wakeUper = object.GetInChildren<character::ragdoll::RagdollWakeUper>(true))
        wakeUper->SetRagdollWakeUpStatus(false);
    PushRigidbody(object.Get<engine::Rigidbody>(), currentDirection * currentForce * ForceMultipliers.ragdoll, Vec3(0));
}

void Explosion::PropTarget(engine::SceneObject& object) {
    // Tested here because the replacement does not pass through PushRigidbody, which makes this
    // test for the other pushes.
    if (Shielded()) return;
    const auto& ports = GameExplosionPorts();
    if (ports.ReplaceOnDynamic)
        ports.ReplaceOnDynamic(object, currentDirection * currentForce * ForceMultipliers.PDO, Vec3(0));
}

void Explosion::PushRigidbody(engine::Rigidbody* body, Vec3 force, Vec3 torque) {
    // A missing body is accepted, so callers may pass the result of a lookup directly. The line
    // test runs only for a body that is heavy enough.
    if (!body || body->Mass() < MinMassToBeExploded || Shielded()) return;
    // Applied as one impulse, since the blast acts once and not over several steps.
    body->AddForce(force, engine::ForceMode::Impulse);
    if (torque != Vec3(0)) body->AddTorque(torque, engine::ForceMode::Impulse);
}

}  // namespace game::weapons::explosions
