#pragma once
// EntityManager: the registry of everything that can be hurt. An entity that comes alive registers
// here and every death is reported here once, which credits a kill by the player (experience, the
// player-kill event of the kill combos and massacre tasks) and keeps the set of killed entities that
// respawners consult.
//
// The sets hold weak references: an entity destroyed without dying stays in its set and counts as
// absent. One registry per game; a fresh game in the same process starts with an empty one.

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "game/character/damage/faction.h"
#include "game/city/entities/relations.h"

namespace game::character::damage {
class HitEntity;
}

namespace game::city::entities {

using character::damage::HitEntity;

/// What the registry asks of the folders that own the player, the factions and the levels. An
/// empty port falls back as each entry says.
struct EntityPorts {
    /// The player's active body. Empty: the most recently registered player that is alive, else
    /// the most recently registered one that still exists (a kill landing after the player's own
    /// death is still the player's).
    std::function<HitEntity*()> Player;
    /// Empty: every pair of sides is Neutral.
    std::function<Relations(character::damage::Faction, character::damage::Faction)> GetRelations;
    /// Adds experience to the player, with the VIP bonus when asked. Empty: nothing is added.
    std::function<void(int experience, bool useVipMultiplier)> AddExperience;
};

class EntityManager final : public engine::Object {
public:
    /// Raised with the victim when the player made the killing hit (friends included).
    engine::Signal<HitEntity*> PlayerKillEvent;

    static EntityManager& Instance();
    static EntityPorts& Ports();

    /// Alive: into the living set, out of the killed set.
    void Register(HitEntity& enemy);
    void RegisterPlayer(HitEntity& player);
    /// A ragdoll standing in for a knocked-down body.
    void RegisterLivingRagdoll(HitEntity& ragdoll);
    void UnregisterRagdoll(HitEntity& ragdoll);
    /// Called once for every death.
    void OnDeath(HitEntity& enemy);
    bool EntityWasKilled(const HitEntity& entity) const;

private:
    HitEntity* ThePlayer() const;

    std::unordered_set<engine::Ref<HitEntity>> enemies;
    /// In order of registration, the latest last; each body once.
    std::vector<engine::Ref<HitEntity>> players;
    std::unordered_set<engine::Ref<HitEntity>> killedEntities;
    std::unordered_set<engine::Ref<HitEntity>> livingRagdolls;  // finished off after the player's death
};

}  // namespace game::city::entities
