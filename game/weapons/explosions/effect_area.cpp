/*
 * Tracks what is inside a trigger volume and, in the derived areas, resizes it and damages its
 * occupants. Activate turns the trigger on, lists what is already inside and starts the look;
 * trigger events then keep the list current until Deactivate clears it. OnStep ends a timed area,
 * and each derived step runs its base step first, so expiry is settled before growth or damage.
 * The damage area keeps a second list, of entities, beside the base's list of colliders.
 */
#include "game/weapons/explosions/effect_area.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/effects/base_fx.h"
#include "game/weapons/explosions/explosion_ports.h"

namespace game::weapons::explosions {

namespace {
constexpr float NoDuration = 0.001f;

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    // Compares identity, not contents: two references match when they point at the same object.
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}
template <class T>
void Drop(std::vector<engine::Ref<T>>& list, const T* item) {
    // Also sweeps out references whose object has gone.
    std::erase_if(list, [item](const engine::Ref<T>& r) { return !r || r.Get() == item; });
}

// A body-part receiver stands for the body it belongs to.
character::damage::HitEntity* StandIn(character::damage::HitEntity* entity) {
    if (!entity) return nullptr;
    const auto& ports = GameExplosionPorts();
    if (ports.RerouteEntity)
        if (auto* body = ports.RerouteEntity(*entity)) return body;
    return entity;
}
}  // namespace

void EffectArea::OnCreate() {
    // A collider set beforehand is kept; otherwise the one on this object is used, and the area
    // may have none at all.
    if (!TriggerCollider) TriggerCollider = Owner().Get<engine::Collider>();
    if (TriggerCollider) {
        TriggerCollider->SetTrigger(true);
        // The trigger stays off until Activate, so an idle area collects no occupants.
        TriggerCollider->SetEnabled(false);
    }
    if (VisualEffects) {
        VisualEffects->EffectDuration = EffectDuration;
        VisualEffects->StartEffect();
    }
}

void EffectArea::OnEnable() {
    if (EffectDuration < NoDuration) Activate();
}

void EffectArea::OnDisable() {
    if (EffectDuration < NoDuration) Deactivate();
}

void EffectArea::Activate(character::damage::HitEntity* initiator) {
    // Stored before activation so that the first hits already carry it. The call below is virtual
    // and so runs the derived Activate; on an area already active only the initiator changes.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // A repeated call does not restart the clock or the look.
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = engine::Time::GameTime();
    if (TriggerCollider) {
        TriggerCollider->SetEnabled(true);
        // Lists what already stood inside when the trigger came on. Should an enter event report
        // the same collider as well, ListCollider refuses the duplicate.
        for (engine::Collider* inside : CheckTrigger(*TriggerCollider)) ListCollider(*inside);
    }
    // Runs after the list is filled, so an override can read the first occupants.
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    if (!effectIsActive) return;
    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    // Cleared before StopEffect, so an override of that hook finds no occupants left.
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    std::string names;
    for (const auto& collider : affectedColliders)
        if (collider) names += collider->Owner().Name() + " ";
    engine::log::Info("EffectArea {}: {}", Owner().Name(), names);
}

void EffectArea::SetIgnorable(std::span<engine::Collider* const> colliders) {
    // Replaces the earlier ignore list. Colliders already listed as occupants stay listed, so set
    // this before activation.
    ignoreColliders.assign(colliders.begin(), colliders.end());
}

std::vector<engine::Collider*> EffectArea::CheckTrigger(engine::Collider& sensorCollider) {
    // The query writes into these 64 slots, which are cut down to the number found further below.
    std::vector<engine::Collider*> found(OverlapCapacity);
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return {};
    const engine::SceneObject& self = Owner();
    const engine::Vec3 centre = self.Position() + sensorCollider.Center();
    int count = 0;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&sensorCollider)) {
        count = physics->OverlapSphere(centre, sphere->Radius(), found, AffectedLayers);
    } else if (dynamic_cast<engine::BoxCollider*>(&sensorCollider)) {
        engine::Vec3 min, max;
        sensorCollider.Bounds(min, max);
        count = physics->OverlapBox(centre, (max - min) * 0.5f, self.Rotation(), found, AffectedLayers);
    } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(&sensorCollider)) {
        engine::Vec3 axis(0);
        // The clamp keeps the index within the three components of the vector.
        axis[std::clamp(capsule->Axis(), 0, 2)] = 1;
        // Half the distance between the centres of the end caps: height 2 and radius 0.5 give 0.5
        // each way, and the caps bring the reach back to 1.
        const engine::Vec3 half = axis * (capsule->Height() / 2 - capsule->Radius());
        count = physics->OverlapCapsule(centre + half, centre - half, capsule->Radius(), found, AffectedLayers);
    } else {
        // Other shapes have no matching query and are taken as a sphere of radius 1 about the
        // object.
        count = physics->OverlapSphere(self.Position(), 1, found, AffectedLayers);
    }
    // Removes the unused slots, which hold null and would otherwise be dereferenced by Activate.
    found.resize(static_cast<std::size_t>(count));
    // The area's own trigger is no occupant.
    std::erase(found, &sensorCollider);
    return found;
}

// Does not test the layer; the overlap query and the trigger events have done so before calling.
void EffectArea::ListCollider(engine::Collider& collider) {
    if (Holds(ignoreColliders, &collider) || Holds(affectedColliders, &collider)) return;
    affectedColliders.emplace_back(collider);
}

void EffectArea::UnlistCollider(engine::Collider& collider) { Drop(affectedColliders, &collider); }

void EffectArea::OnTriggerEnter(engine::Collider& other) {
    if (engine::Layers::Contains(AffectedLayers, other.Owner().Layer())) ListCollider(other);
}

void EffectArea::OnTriggerExit(engine::Collider& other) {
    if (engine::Layers::Contains(AffectedLayers, other.Owner().Layer())) UnlistCollider(other);
}

void EffectArea::OnStep() {
    // Activated at 12 s with a duration of 5, the area goes off at the first step at or after 17
    // s. Deactivate is virtual, so a derived area clears its own lists too.
    if (effectIsActive && EffectDuration != 0 && engine::Time::GameTime() - activationTime >= EffectDuration)
        Deactivate();
}

// Growing area.

void EffectGrowingArea::OnCreate() {
    // The base must run first, because it finds the trigger collider that is cast below.
    EffectArea::OnCreate();
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    // Null when the trigger is no sphere; SetAreaRadius then does nothing, though currRadius still
    // changes.
    sphereTriggerCollider = dynamic_cast<engine::SphereCollider*>(TriggerCollider.Get());
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    if (sphereTriggerCollider) sphereTriggerCollider->SetRadius(radius);
}

void EffectGrowingArea::Activate() {
    EffectArea::Activate();
    currRadius = defaultRadius;
}

void EffectGrowingArea::OnStep() {
    EffectArea::OnStep();
    // A radius equal to a limit passes, so growth can begin from MinRadius or MaxRadius; once it
    // is outside the range it stops changing. A negative GrowPerSecond shrinks the area.
    if (!effectIsActive || GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return;
    // Growing by 2 per second with a 0.02 s step adds 0.04 each step.
    currRadius += GrowPerSecond * engine::Time::FixedDeltaTime();
    SetAreaRadius(currRadius);
}

// Damage over time.

void DamageOverTimeArea::SetIgnorable(std::span<character::damage::HitEntity* const> entities) {
    ignoreHitEntities.assign(entities.begin(), entities.end());
}

void DamageOverTimeArea::Activate() {
    // Read before the base call, which sets the flag.
    const bool wasActive = effectIsActive;
    EffectGrowingArea::Activate();
    if (wasActive) return;
    // The base has just filled the collider list; the entities are taken from it, several
    // colliders of one body giving one entry.
    for (const auto& collider : affectedColliders)
        if (collider) ListEntity(collider->Owner().Get<character::damage::HitEntity>());
}

void DamageOverTimeArea::Deactivate() {
    EffectArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::OnStep() {
    // If the time runs out in this step, the base calls Deactivate, which empties the entity list,
    // so the Hit below strikes nobody.
    EffectGrowingArea::OnStep();
    const double now = engine::Time::GameTime();
    // The tic clock also runs while the area is idle, so the first hit after activation comes
    // within one TicPeriod and not exactly one period later.
    if (now - lastTicTime < TicPeriod) return;
    Hit();
    lastTicTime = now;
}

void DamageOverTimeArea::Hit() {
    // A hit may kill and so change the list: hit a copy, then drop the dead.
    const auto listed = affectedHitEntities;
    for (const auto& entity : listed)
        if (entity && entity->IsActiveAndEnabled())
            entity->OnHit(DamageType, areaInitiator.Get(), DamagePerTic, engine::Vec3(0), engine::Vec3(0), 0);
    std::erase_if(affectedHitEntities,
                  [](const engine::Ref<character::damage::HitEntity>& e) { return !e || e->IsDead(); });
}

void DamageOverTimeArea::ListEntity(character::damage::HitEntity* entity) {
    entity = StandIn(entity);
    // The ignore list is compared after rerouting, so it must name the body and not one of its
    // parts.
    if (!entity || Holds(ignoreHitEntities, entity) || Holds(affectedHitEntities, entity)) return;
    affectedHitEntities.emplace_back(*entity);
}

void DamageOverTimeArea::UnlistEntity(character::damage::HitEntity* entity) {
    // Rerouted as on entry, so that a leaving body part matches the body that was listed.
    entity = StandIn(entity);
    if (entity) Drop(affectedHitEntities, entity);
}

void DamageOverTimeArea::OnTriggerEnter(engine::Collider& other) {
    EffectGrowingArea::OnTriggerEnter(other);
    ListEntity(other.Owner().Get<character::damage::HitEntity>());
}

void DamageOverTimeArea::OnTriggerExit(engine::Collider& other) {
    EffectGrowingArea::OnTriggerExit(other);
    UnlistEntity(other.Owner().Get<character::damage::HitEntity>());
}

}  // namespace game::weapons::explosions
