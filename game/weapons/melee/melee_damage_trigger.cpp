/*
 * Turns touches of a trigger collider into melee hits. StartWindow schedules an arm and a disarm;
 * while the collider is enabled, both physics callbacks feed Touch, which finds the entity behind
 * the touched collider, filters it and raises the weapon's damage event. Init must run first,
 * since Touch does nothing without a parent weapon.
 */
#include "game/weapons/melee/melee_damage_trigger.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/ragdoll/ragdoll_damage_reciever.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/core/flow/game_manager.h"
#include "game/weapons/core/weapons_ports.h"
#include "game/weapons/melee/melee_weapon.h"

namespace game::weapons {

using character::damage::HitEntity;

namespace {
// Starts at the object itself and climbs through its parents, so the nearest entity wins; null
// when the whole chain has none.
HitEntity* NearestEntity(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (auto* entity = at->Get<HitEntity>()) return entity;
    return nullptr;
}

// The entity a blow on this collider's object lands on: a ragdoll bone hits its ragdoll's status,
// a body part the body it belongs to.
HitEntity* VictimOf(engine::SceneObject& object) {
    // A bone is settled here for good: one without a status gives no victim and does not fall
    // through to the lookup below.
    if (auto* bone = object.Get<character::ragdoll::RagdollDamageReciever>())
        return bone->RdStatus ? static_cast<HitEntity*>(bone->RdStatus.Get()) : nullptr;
    auto* entity = object.Get<HitEntity>();
    if (entity && Ports().RerouteEntity) entity = Ports().RerouteEntity(*entity);
    return entity;
}
}  // namespace

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    parentWeapon = engine::Ref<MeleeWeapon>(weapon);
    if (!DamageTrigger)
        if (auto* collider = Get<engine::Collider>()) DamageTrigger = engine::Ref<engine::Collider>(*collider);
    // This entity serves as the attacker only while the weapon names no owner of its own; see
    // Touch.
    auto* found = NearestEntity(Owner());
    owner = found ? engine::Ref<HitEntity>(*found) : engine::Ref<HitEntity>();
}

// The hit list is cleared on arming only, so HitCount still tells the last window's hits after
// disarming.
void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (DamageTrigger) DamageTrigger->SetEnabled(status);
    if (status) hitedObjectsList.clear();
}

bool MeleeDamageTrigger::Armed() const { return DamageTrigger && DamageTrigger->Enabled(); }

// Both delays count from this call, not from each other: with 0.2 and 1.0 the volume is live for
// 0.8 seconds. The names are what StopWindow cancels by.
void MeleeDamageTrigger::StartWindow(float armAfter, float disarmAfter) {
    Invoke(armAfter, [this] { SetAttackStatus(true); }, "Arm");
    Invoke(disarmAfter, [this] { SetAttackStatus(false); }, "Disarm");
}

// Drops the pending calls only. A volume that is already armed stays armed until
// SetAttackStatus(false).
void MeleeDamageTrigger::StopWindow() {
    CancelInvoke("Arm");
    CancelInvoke("Disarm");
}

// Stay is handled like enter, so a body that was already inside when the window opened can still
// be hit.
void MeleeDamageTrigger::OnTriggerEnter(engine::Collider& other) { Touch(other); }
void MeleeDamageTrigger::OnTriggerStay(engine::Collider& other) { Touch(other); }

void MeleeDamageTrigger::Touch(engine::Collider& other) {
    if (!Armed() || !parentWeapon) return;
    HitEntity* victim = VictimOf(other.Owner());
    // The holder may have given the weapon an owner the trigger did not see at its start.
    HitEntity* attacker = parentWeapon->WeaponOwner() ? parentWeapon->WeaponOwner() : owner.Get();
    if (!victim || victim == attacker) return;
    // Stay can report the same body again and again, and a body may have several colliders; both
    // end here.
    const bool already = std::ranges::any_of(hitedObjectsList, [&](const auto& hit) { return hit.Get() == victim; });
    if (already) return;
    if (DebugLog && core::GameManager::ShowDebugs) engine::log::Info("Boom");
    // Without an attacker there is no faction to compare, so anyone can be hit.
    if (attacker && AreFriendly(attacker->Faction, victim->Faction)) return;
    const engine::Vec3 from = Owner().Position();
    engine::Vec3 towards = victim->Owner().Position() + victim->NPCShootVectorOffset() - from;
    // A zero vector cannot be normalized, so it is passed on as zero.
    if (glm::length(towards) > 0) towards = glm::normalize(towards);
    parentWeapon->InflictDamageEvent.Raise(parentWeapon.Get(), attacker, victim, from, towards, 0.0f);
    parentWeapon->PlayHitSound(from);
    // Recorded last, so the list holds only bodies that passed every filter.
    hitedObjectsList.emplace_back(*victim);
}

}  // namespace game::weapons
