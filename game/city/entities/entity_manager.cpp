/*
 * Tracks living entities, killed ones, players and lying ragdolls through weak references, and
 * runs alarms, kill credit and clean-up on those sets. Register and OnDeath move an entity between
 * the living and the killed set. An alarm goes from OverallAlarm through FindAllClosestNPCs, which
 * picks the people concerned, to AlarmOne, which chooses whom each turns against. The player,
 * relations and sight are asked of a port first, with a fallback when that port is empty.
 */
#include "game/city/entities/entity_manager.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/body/human.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/ragdoll/ragdoll_status.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"
#include "game/city/factions/factions_manager.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"

namespace game::city::entities {

EntityManager& EntityManager::Instance() { return core::ProcessInstance<EntityManager>(); }

EntityPorts& EntityManager::Ports() { return core::ProcessInstance<EntityPorts>(); }

namespace {
// A Ref to a const entity, for looking it up: a Ref only ever names its target.
engine::Ref<HitEntity> Key(const HitEntity& entity) { return engine::Ref<HitEntity>(const_cast<HitEntity&>(entity)); }

NpcStatus* AsNpc(HitEntity* entity) { return dynamic_cast<NpcStatus*>(entity); }

float DistanceSquared(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return glm::dot(d, d);
}

// After a short pause, so the finishing blow lands after whatever is clearing the place.
engine::Routine FinishRagdoll(engine::Ref<character::ragdoll::RagdollWakeUper> wakeUper) {
    co_await engine::Seconds(0.2f);
    // The reference is weak, so a wake-uper destroyed during the pause is skipped.
    if (auto* uper = wakeUper.Get()) uper->DeInitRagdoll(true, true, false);
}
}  // namespace

void EntityManager::Register(HitEntity& enemy) {
    enemies.insert(engine::Ref<HitEntity>(enemy));
    // An entity that comes alive again under the same object would otherwise still be reported by
    // EntityWasKilled.
    killedEntities.erase(engine::Ref<HitEntity>(enemy));
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    // A body registered again moves to the end, so the order is that of the latest registrations;
    // bodies destroyed since are dropped.
    std::erase_if(players, [&](const engine::Ref<HitEntity>& known) { return !known || known.Get() == &player; });
    players.emplace_back(player);
}

void EntityManager::RegisterLivingRagdoll(RagdollStatus& ragdoll) {
    livingRagdolls.insert(engine::Ref<RagdollStatus>(ragdoll));
}

void EntityManager::UnregisterRagdoll(RagdollStatus& ragdoll) {
    livingRagdolls.erase(engine::Ref<RagdollStatus>(ragdoll));
}

HitEntity* EntityManager::Player() const {
    for (const auto& player : players) {
        // A destroyed body gives a null pointer, and the cast of null is null, so the test below
        // drops it together with players that are not humanoid.
        auto* body = dynamic_cast<character::body::Human*>(player.Get());
        if (body && !body->Remote) return body;
    }
    return nullptr;
}

HitEntity* EntityManager::ThePlayer() const {
    // A set port decides alone: if it returns null there is no player, and the list below is not
    // searched.
    if (Ports().Player) return Ports().Player();
    HitEntity* latest = nullptr;
    // Walks from the latest registration back. If A is alive and B, registered later, is dead, A
    // is returned; if both are dead, B is.
    for (const auto& player : std::views::reverse(players)) {
        HitEntity* body = player.Get();
        if (!body) continue;
        if (!body->IsDead()) return body;
        if (!latest) latest = body;
    }
    return latest;
}

Relations EntityManager::RelationOf(const HitEntity& a, const HitEntity& b) const {
    if (const auto& port = Ports().GetRelations) return port(a.Faction, b.Faction);
    if (auto* factions = factions::FactionsManager::InstanceOrNull())
        return factions->GetRelations(a.Faction, b.Faction);
    return Relations::Neutral;
}

void EntityManager::OnDeath(HitEntity& enemy) {
    HitEntity* player = ThePlayer();
    // The null test matters: with no player and no known last hitter both sides of the comparison
    // would be null, and the death would count as the player's kill.
    const bool byPlayer = player != nullptr && enemy.LastHitOwner.Get() == player;
    if (byPlayer) {
        // Truncated toward zero: 7.9 experience adds 7.
        if (RelationOf(*player, enemy) != Relations::Friendly && Ports().AddExperience)
            Ports().AddExperience(static_cast<int>(enemy.ExperienceForAKill), true);
        // Listeners run before the sets change below, so during the event the victim is still in
        // the living set.
        PlayerKillEvent.Raise(&enemy);
    }
    killedEntities.insert(engine::Ref<HitEntity>(enemy));
    enemies.erase(engine::Ref<HitEntity>(enemy));
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const { return killedEntities.contains(Key(entity)); }

HitEntity* EntityManager::Find(engine::Vec3 pos, float radius, std::string_view ignoreTag) const {
    HitEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const float limit = radius * radius;
    for (const auto& member : enemies) {
        HitEntity* entity = member.Get();
        if (!entity || entity->Owner().CompareTag(ignoreTag)) continue;
        const float distance = DistanceSquared(entity->Owner().Position(), pos);
        // Both sides are squared, which spares a square root per entity. For a radius of 10 the
        // limit is 100, so an entity exactly 10 away is not found.
        if (distance < bestDistance && distance < limit) {
            best = entity;
            bestDistance = distance;
        }
    }
    return best;
}

bool EntityManager::PlayerSees(HitEntity& target, float maxDistance) const {
    if (const auto& port = Ports().OnPlayerSignline) return port(target, maxDistance);
    HitEntity* player = ThePlayer();
    if (!player) return false;
    const engine::Vec3 from = player->Owner().Position() + player->NPCShootVectorOffset();
    const engine::Vec3 to = target.Owner().Position() + target.NPCShootVectorOffset();
    const float distance = glm::length(to - from);
    // The ray direction below is divided by this distance, so points that practically coincide
    // count as seen without a ray.
    if (distance < 1e-4f) return true;
    auto* physics = target.TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return true;
    engine::RaycastHit hit;
    // Any hit means that scenery is in the way. For a target 30 away and a maxDistance of 20, the
    // ray stops at 20.
    return !physics->Raycast(from, (to - from) / distance, hit, std::min(distance, maxDistance),
                             engine::Layers::LineOfSight(), engine::QueryTriggers::Ignore);
}

std::vector<HitEntity*> EntityManager::FindAllClosestNPCs(engine::Vec3 aroundPosition, float radius,
                                                          bool onPlayerSignlineOnly) {
    std::vector<HitEntity*> found;
    for (const auto& member : enemies) {
        HitEntity* entity = member.Get();
        if (!entity || !AsNpc(entity) || !entity->Owner().ActiveSelf()) continue;
        if (entity->Faction == character::damage::Faction::Player) continue;
        if (glm::length(entity->Owner().Position() - aroundPosition) > radius) continue;
        // Comes last because it may cast a ray; candidates that fail the simpler tests above never
        // reach it.
        if (onPlayerSignlineOnly && !PlayerSees(*entity, radius)) continue;
        found.push_back(entity);
    }
    return found;
}

void EntityManager::ForgetCaller(engine::SceneObject& returning) {
    // Called before a pooled object goes back. Callers are matched by descent because the entity
    // may sit on a child of the returned object; entries of destroyed callers are dropped along
    // the way.
    std::erase_if(overallCallers, [&](const auto& entry) {
        const HitEntity* caller = entry.first.Get();
        return !caller || caller->Owner().IsDescendantOf(returning);
    });
}

void EntityManager::OverallAlarm(HitEntity* disturber, HitEntity* victim, engine::Vec3 position, float range) {
    if (!disturber) return;
    const double now = engine::Time::GameTime();
    const engine::Ref<HitEntity> key(*disturber);
    auto entry = overallCallers.find(key);
    // The return callback is added only together with a new entry, so repeated alarms by the same
    // disturber do not pile up callbacks.
    if (entry == overallCallers.end()) {
        // Dated back by a full period so that the first alarm passes the check below: at game time
        // 10 the entry says 8, and 10 is not less than 8 + 2.
        entry = overallCallers.emplace(key, now - CallOverallReloadTime).first;
        // On the pooled object the disturber belongs to (its hit-box may sit on a child of it).
        if (auto* pool = core::PoolManager::InstanceOrNull())
            pool->AddBeforeReturnEvent(pool->LentHolderOf(&disturber->Owner()), *this, &EntityManager::ForgetCaller);
    }
    // After an alarm processed at 10, one at 11.5 is dropped and one at 12 goes through. A dropped
    // alarm leaves the stored time alone, so it does not prolong the wait.
    if (now < entry->second + CallOverallReloadTime) return;
    for (HitEntity* candidate : FindAllClosestNPCs(position, range, true)) {
        if (candidate == disturber) continue;
        AlarmOne(*candidate, *disturber, victim);
    }
    // The alarms may have returned the disturber to its pool, and its entry with it: then it stays
    // gone, so the disturber lent again alarms at once.
    if (auto kept = overallCallers.find(key); kept != overallCallers.end()) kept->second = now;
}

void EntityManager::AlarmOne(HitEntity& candidate, HitEntity& disturber, HitEntity* victim) const {
    using character::damage::Faction;
    // Not null here: the candidates come from FindAllClosestNPCs, which keeps only entities that
    // pass this same cast.
    NpcStatus* npc = AsNpc(&candidate);
    const auto alarm = [&](HitEntity& against) { npc->OnStatusAlarm(&against); };
    // Soldiers are on duty: whoever sides with the attacker, or has a quarrel with the soldier,
    // turns on the soldier; the soldier's friends turn on the attacker.
    if (victim && victim->Faction == Faction::Military) {
        // The first matching branch wins, so a candidate friendly to both the attacker and the
        // soldier turns on the soldier.
        if (RelationOf(candidate, disturber) == Relations::Friendly ||
            RelationOf(candidate, *victim) == Relations::Hostile)
            alarm(*victim);
        else if (RelationOf(candidate, *victim) == Relations::Friendly ||
                 RelationOf(candidate, disturber) == Relations::Hostile)
            alarm(disturber);
    }
    // Applies on top of the soldier rule: a coward or police candidate just alarmed against the
    // soldier is then alarmed against the disturber as well.
    if (npc->IsCoward() || candidate.Faction == Faction::Police) alarm(disturber);
    // The victim can be among the candidates itself; the pointer comparison keeps it from being
    // treated as its own friend.
    if (victim && &candidate != victim && RelationOf(candidate, *victim) == Relations::Friendly) alarm(disturber);
}

void EntityManager::SingleAlarm(HitEntity* disturber, HitEntity* victim) {
    if (!disturber || !victim) return;
    // A victim that is not a person's status, such as a vehicle's, is ignored.
    if (NpcStatus* npc = AsNpc(victim)) npc->OnStatusAlarm(disturber);
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(engine::Vec3 point, float radius) {
    // Weak references, looked up again before each return, so an object destroyed by an earlier
    // return's callbacks is skipped.
    std::vector<engine::Ref<engine::SceneObject>> leaving;
    for (const auto& member : enemies) {
        HitEntity* entity = member.Get();
        if (!entity || !entity->Owner().ActiveSelf()) continue;
        if (glm::length(entity->Owner().Position() - point) > radius) continue;
        // A person's own object is returned, but for other entities the port names the vehicle to
        // return. An entity that is neither stays where it is.
        if (AsNpc(entity))
            leaving.emplace_back(entity->Owner());
        else if (const auto& vehicleOf = Ports().VehicleOf)
            if (engine::SceneObject* vehicle = vehicleOf(*entity)) leaving.emplace_back(*vehicle);
    }
    // Returned after the walk: a return runs callbacks that may register or unregister entities.
    if (auto* pool = core::PoolManager::InstanceOrNull())
        for (const auto& object : leaving)
            if (auto* returning = object.Get()) pool->ReturnToPool(returning);
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(engine::Vec3 point, float radius) {
    // A copy, so the walk does not depend on the set staying unchanged while routines are started.
    std::vector<engine::Ref<RagdollStatus>> lying(livingRagdolls.begin(), livingRagdolls.end());
    for (const auto& member : lying) {
        RagdollStatus* ragdoll = member.Get();
        if (!ragdoll || !ragdoll->Owner().ActiveSelf() || !ragdoll->Owner().ActiveInHierarchy()) continue;
        if (glm::length(ragdoll->Owner().Position() - point) <= radius) continue;
        // A ragdoll without a wake-uper is left as it is. The routine is started on the ragdoll
        // and gets only a weak reference to the wake-uper.
        if (auto* wakeUper = ragdoll->WakeUper())
            ragdoll->StartRoutine(FinishRagdoll(engine::Ref<character::ragdoll::RagdollWakeUper>(*wakeUper)));
    }
}

}  // namespace game::city::entities
