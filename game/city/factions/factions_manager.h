#pragma once
// FactionsManager: how one side stands to another, the player's standing with each side, crimes and
// the police wanted level.
//
// Between two non-player sides the answer comes from the pair table (`NpcRelationsList`); toward
// the player from the player's relation value for the other side, which crimes, quest rewards and
// time move. Crimes against the friends of the police lower the police value; below zero it is the
// wanted level, two points a star, up to five stars on the HUD, and it warms back by 0.5 a second
// once 20 s have passed without a crime. A police value above zero is goodwill and shows no stars.
//
// Weapons and people ask `GetRelations(a.Faction, b.Faction)`: a body is an enemy of its attacker
// unless the answer is Friendly. One manager per game scene; `InstanceOrNull` for callers that may
// run without one.

#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/character/damage/faction.h"
#include "game/city/factions/npc_relations.h"
#include "game/city/factions/player_relations.h"
#include "game/city/factions/relations.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class Slider;
class SceneObject;
}  // namespace engine

namespace game::character::damage {
class HitEntity;
}

namespace game::city::factions {

using character::damage::HitEntity;

class FactionsManager final : public engine::Component {
public:
    /// Seconds after the last crime before the police start to calm down.
    static constexpr float PolliceAttentionTime = 20;
    /// Police points regained each second once they calm down.
    static constexpr float PoliceRelationWarmingValue = 0.5f;
    static constexpr int MaxWantedStars = 5;
    /// The fine slider's range: one star's share of police points per unit.
    static constexpr float MaxWantedFine = 10;
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";

    /// The player's starting values per side (the faction table); stored values win.
    std::vector<PlayerRelations> PlayerDefaultRelations;
    /// The pair table of the non-player sides; it grows by a Neutral row for every new pair asked.
    std::vector<NpcRelations> NpcRelationsList;
    /// The HUD's wanted stars (0..5) and the fine slider under them (0..10).
    engine::Ref<engine::Slider> CopRelationSlider;
    engine::Ref<engine::Slider> CopRelationSubSlider;

    /// The manager of the running game scene; throws "FactionsManager is not initialized" without one.
    static FactionsManager& Instance();
    static FactionsManager* InstanceOrNull();

    /// Neutral if either side is none, Friendly for one side with itself, the player's standing when
    /// either side is the player, else the pair table. The same for both orders.
    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    /// The first row naming both sides in either order; a new Neutral row when there is none.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    Relations GetPlayerRelations(Faction faction);
    /// The player's entry for the side, made at 0 when it has none.
    PlayerRelations& FindPlayerRelations(Faction faction);
    /// 0 for a side never seen.
    float GetPlayerRelationsValue(Faction faction);
    float GetPlayerRelationNormalized(Faction faction);

    /// Adds to the player's value for the side; the police's refreshes the wanted level.
    void ChangePlayerRelations(Faction faction, float value);
    /// Sets the player's value for the side to 10, 0 or -10.
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// The same change for every side that the pair table lists as Friendly with `rootFaction`
    /// (twice for a side listed twice).
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    /// One crime: police and their friends -1 unless the police are Hostile already; the police's
    /// patience starts again either way.
    void CommitedACrime();
    /// The player hurt a person or a vehicle's occupant: a crime once per victim, and only for a
    /// victim whose side the pair table lists as Friendly with the police. The victim counts again
    /// once its object has gone back to its pool.
    void PlayerAttackHuman(HitEntity& victim);

    /// Stores the player's values (police and civilians left out) as two parallel arrays.
    void SavePlayerRelations();
    /// Reads the stored values back; police and civilians are skipped.
    void LoadPlayerRelations();
    /// Adds the default of every side that has no entry yet.
    void LoadDefaultFactionsValues();
    /// Deletes the stored values (the progress reset of a new game).
    static void ClearPlayerRelations();

    /// Shows the police value on the HUD's stars and fine slider.
    void UpdateCopRelationSlider();

    /// The wanted stars of a police value: whole stars of the points below zero (0 at or above
    /// zero). Not capped; the HUD shows at most five.
    static int WantedStars(float policeValue);
    /// The fine slider's reading of a police value: the points below zero.
    static float WantedFine(float policeValue);
    int CurrentWantedStars() { return WantedStars(GetPlayerRelationsValue(Faction::Police)); }
    /// Game time of the latest crime.
    double LastCrimeTime() const { return lastCrimeTime; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStep() override;
    void SlowUpdate();
    void ForgetVictim(engine::SceneObject& returning);

    std::vector<PlayerRelations> playerRelationsList;
    std::vector<engine::Ref<HitEntity>> victimsList;
    core::SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
    double lastCrimeTime = 0;
};

/// Ignored by the store: the police and civilian values start afresh in each game.
bool IgnoredFactionToSave(Faction faction);

}  // namespace game::city::factions
