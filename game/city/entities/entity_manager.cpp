#include "game/city/entities/entity_manager.h"

#include <algorithm>
#include <ranges>

#include "game/character/damage/hit_entity.h"
#include "game/core/objects/registered_instance.h"

namespace game::city::entities {

EntityManager& EntityManager::Instance() { return core::ProcessInstance<EntityManager>(); }

EntityPorts& EntityManager::Ports() { return core::ProcessInstance<EntityPorts>(); }

namespace {
// A Ref to a const entity, for looking it up: a Ref only ever names its target.
engine::Ref<HitEntity> Key(const HitEntity& entity) { return engine::Ref<HitEntity>(const_cast<HitEntity&>(entity)); }
}  // namespace

void EntityManager::Register(HitEntity& enemy) {
    enemies.insert(engine::Ref<HitEntity>(enemy));
    killedEntities.erase(engine::Ref<HitEntity>(enemy));
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    // A body registered again moves to the end, so the order is that of the latest registrations;
    // bodies destroyed since are dropped.
    std::erase_if(players, [&](const engine::Ref<HitEntity>& known) { return !known || known.Get() == &player; });
    players.emplace_back(player);
}

void EntityManager::RegisterLivingRagdoll(HitEntity& ragdoll) {
    livingRagdolls.insert(engine::Ref<HitEntity>(ragdoll));
}

void EntityManager::UnregisterRagdoll(HitEntity& ragdoll) { livingRagdolls.erase(engine::Ref<HitEntity>(ragdoll)); }

HitEntity* EntityManager::ThePlayer() const {
    if (Ports().Player) return Ports().Player();
    HitEntity* latest = nullptr;
    for (const auto& player : std::views::reverse(players)) {
        HitEntity* body = player.Get();
        if (!body) continue;
        if (!body->IsDead()) return body;
        if (!latest) latest = body;
    }
    return latest;
}

void EntityManager::OnDeath(HitEntity& enemy) {
    HitEntity* player = ThePlayer();
    const bool byPlayer = player != nullptr && enemy.LastHitOwner.Get() == player;
    if (byPlayer) {
        const auto& ports = Ports();
        const Relations relation =
            ports.GetRelations ? ports.GetRelations(player->Faction, enemy.Faction) : Relations::Neutral;
        // Truncated toward zero: 7.9 experience adds 7.
        if (relation != Relations::Friendly && ports.AddExperience)
            ports.AddExperience(static_cast<int>(enemy.ExperienceForAKill), true);
        PlayerKillEvent.Raise(&enemy);
    }
    killedEntities.insert(engine::Ref<HitEntity>(enemy));
    enemies.erase(engine::Ref<HitEntity>(enemy));
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const { return killedEntities.contains(Key(entity)); }

}  // namespace game::city::entities
