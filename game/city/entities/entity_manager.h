#pragma once
// EntityManager: the registry of everything that can be hurt. An entity that comes alive registers
// here and every death is reported here once, which credits a kill by the player (experience, the
// player-kill event of the kill combos and massacre tasks) and keeps the set of killed entities that
// respawners consult. On the same sets rest the alarm that turns the people around a fight against
// the right side, the nearest-entity queries, and the clean-up around the player after a death or a
// massacre.
//
// The sets hold weak references: an entity destroyed without dying stays in its set and counts as
// absent. One registry per game; a fresh game in the same process starts with an empty one.

#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "game/character/damage/faction.h"
#include "game/city/entities/npc_status.h"
#include "game/city/factions/relations.h"

namespace engine {
class SceneObject;
}

namespace game::character::damage {
class HitEntity;
}

namespace game::character::ragdoll {
class RagdollStatus;
}

namespace game::city::entities {

using character::damage::HitEntity;
using character::ragdoll::RagdollStatus;
using factions::Relations;

/// What the registry asks of the folders that own the player, the levels and the vehicles. An
/// empty port falls back as each entry says.
struct EntityPorts {
    /// The player's active body. Empty: the most recently registered player that is alive, else
    /// the most recently registered one that still exists (a kill landing after the player's own
    /// death is still the player's).
    std::function<HitEntity*()> Player;
    /// Empty: the scene's faction manager answers, and every pair is Neutral without one.
    std::function<Relations(character::damage::Faction, character::damage::Faction)> GetRelations;
    /// Adds experience to the player, with the VIP bonus when asked. Empty: nothing is added.
    std::function<void(int experience, bool useVipMultiplier)> AddExperience;
    /// Whether the player sees `target` within `maxDistance`. Empty: a ray from the player's aim
    /// point toward the target's, as long as the distance but at most `maxDistance`, meets no
    /// scenery; without a player nobody is seen.
    std::function<bool(HitEntity& target, float maxDistance)> OnPlayerSignline;
    /// The vehicle whose status `entity` is, to go back to the pool with it, or none. Empty: no
    /// entity is a vehicle's.
    std::function<engine::SceneObject*(HitEntity& entity)> VehicleOf;
};

class EntityManager final : public engine::Object {
public:
    /// Seconds between two processed alarms of one disturber.
    static constexpr float CallOverallReloadTime = 2.0f;

    /// Raised with the victim when the player made the killing hit (friends included).
    engine::Signal<HitEntity*> PlayerKillEvent;

    static EntityManager& Instance();
    static EntityPorts& Ports();

    /// Alive: into the living set, out of the killed set.
    void Register(HitEntity& enemy);
    void RegisterPlayer(HitEntity& player);
    /// A ragdoll standing in for a knocked-down body.
    void RegisterLivingRagdoll(RagdollStatus& ragdoll);
    void UnregisterRagdoll(RagdollStatus& ragdoll);
    /// The first registered player that is a humanoid body driven here (not remote) and still exists.
    HitEntity* Player() const;
    /// Called once for every death.
    void OnDeath(HitEntity& enemy);
    bool EntityWasKilled(const HitEntity& entity) const;

    /// The living entity nearest to `pos`, strictly within `radius`, whose object lacks the tag
    /// `ignoreTag`; none without one. Of two equally near the first met wins.
    HitEntity* Find(engine::Vec3 pos, float radius, std::string_view ignoreTag) const;
    /// The people's statuses within `radius` (active, not of the player's side), with
    /// `onPlayerSignlineOnly` only those the player sees.
    std::vector<HitEntity*> FindAllClosestNPCs(engine::Vec3 aroundPosition, float radius, bool onPlayerSignlineOnly);
    /// `disturber` hit `victim` (may be none), shot or struck at `position`: the people within
    /// `range` that the player sees turn against the side their relations say. At most once per
    /// 2 s per disturber, whatever the victim, place or range.
    void OverallAlarm(HitEntity* disturber, HitEntity* victim, engine::Vec3 position, float range);
    /// Alarms `victim` alone, when it is a person's status.
    void SingleAlarm(HitEntity* disturber, HitEntity* victim);
    /// Every person and vehicle within `radius` back to its pool, then the lying ragdolls.
    void ReturnToPoolAllEnemiesAroundPoint(engine::Vec3 point, float radius);
    /// Finishes off, dead, the lying ragdolls farther than `radius` from `point`, 0.2 s later.
    void ReturnAllLivingRagdollsAroundPoint(engine::Vec3 point, float radius);

private:
    HitEntity* ThePlayer() const;
    Relations RelationOf(const HitEntity& a, const HitEntity& b) const;
    bool PlayerSees(HitEntity& target, float maxDistance) const;
    void ForgetCaller(engine::SceneObject& returning);
    void AlarmOne(HitEntity& candidate, HitEntity& disturber, HitEntity* victim) const;

    std::unordered_set<engine::Ref<HitEntity>> enemies;
    /// In order of registration, the latest last; each body once.
    std::vector<engine::Ref<HitEntity>> players;
    std::unordered_set<engine::Ref<HitEntity>> killedEntities;
    std::unordered_set<engine::Ref<RagdollStatus>> livingRagdolls;
    /// Game time of each disturber's latest processed alarm.
    std::unordered_map<engine::Ref<HitEntity>, double> overallCallers;
};

}  // namespace game::city::entities
