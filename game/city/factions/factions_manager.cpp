/*
 * Answers how two sides stand to each other and turns the player's crimes into a police value that
 * falls, warms back and drives the HUD sliders. Queries go either to the pair table or to the
 * player's own list, and both grow when asked about something new. A hit on a person passes
 * through PlayerAttackHuman, which filters repeated victims, to CommitedACrime, which lowers the
 * police and their friends and restarts the clock that SlowUpdate waits on. Changes to the police
 * value should go through ChangePlayerRelations, since that is what refreshes the sliders.
 */
#include "game/city/factions/factions_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets/slider.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"

namespace game::city::factions {
namespace {
engine::Ref<FactionsManager>& Registered() { return core::RegisteredInstance<FactionsManager>(); }
}  // namespace

bool IgnoredFactionToSave(Faction faction) { return faction == Faction::Police || faction == Faction::Civilian; }

FactionsManager& FactionsManager::Instance() {
    if (auto* manager = Registered().Get()) return *manager;
    throw engine::Error("FactionsManager is not initialized");
}

FactionsManager* FactionsManager::InstanceOrNull() { return Registered().Get(); }

void FactionsManager::OnCreate() {
    Registered() = engine::Ref<FactionsManager>(*this);
    // Either slider may be absent, so each is checked. The ranges agree: five stars at two points
    // each fill the fine range of 10.
    if (auto* fine = CopRelationSubSlider.Get()) {
        fine->SetRange(0, MaxWantedFine);
        fine->SetValue(0);
    }
    if (auto* stars = CopRelationSlider.Get()) {
        stars->SetRange(0, MaxWantedStars);
        stars->SetValue(0);
    }
    // Stored values must come first, because the defaults fill in only the sides that still have
    // no entry.
    LoadPlayerRelations();
    LoadDefaultFactionsValues();
}

void FactionsManager::OnDestroy() {
    // Unregisters only itself, so a manager registered later is not dropped when an older one is
    // destroyed.
    if (Registered().Get() == this) Registered().Reset();
}

void FactionsManager::OnStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // Tested before equality, so the empty side is Neutral even toward itself. The equality test
    // in turn keeps the player from being looked up as a side in its own list.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNpcRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const NpcRelations& row : NpcRelationsList)
        if ((row.FirstFaction == firstFac && row.SecondFaction == secondFac) ||
            (row.FirstFaction == secondFac && row.SecondFaction == firstFac))
            return row.TheirRelations;
    // Remembers the unknown pair, so even a query may reallocate the list; do not hold references
    // to its rows across this call.
    NpcRelationsList.push_back({firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

Relations FactionsManager::GetPlayerRelations(Faction faction) {
    return FindPlayerRelations(faction).CurrentRelations();
}

// The reference points into a vector and is good only until another side is added, which a plain
// query for a new side can do.
PlayerRelations& FactionsManager::FindPlayerRelations(Faction faction) {
    const auto found = std::ranges::find(playerRelationsList, faction, &PlayerRelations::NpcFaction);
    if (found != playerRelationsList.end()) return *found;
    return playerRelationsList.emplace_back(PlayerRelations{faction, 0});
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) { return FindPlayerRelations(faction).RelationValue; }

// Gives -1 at the Hostile threshold and 1 at the Friendly one, but is not clamped: a value of 25
// gives 2.5.
float FactionsManager::GetPlayerRelationNormalized(Faction faction) {
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    FindPlayerRelations(faction).ChangeRelationValue(value);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    FindPlayerRelations(faction).SetCurrentRelations(newRelations);
    if (faction == Faction::Police) UpdateCopRelationSlider();
}

namespace {
// Every side that a Friendly row pairs with `root` (once per such row), the root itself and the
// empty side left out. The rows are copied first: a change never adds rows, but stays safe if one did.
template <class Change>
void ForEachFriendOf(const std::vector<NpcRelations>& rows, Faction root, Change change) {
    const std::vector<NpcRelations> snapshot = rows;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const NpcRelations& row : snapshot) {
        if (row.TheirRelations != Relations::Friendly) continue;
        // A row pairing the root with itself would otherwise change the root a second time, after
        // the caller has already changed it.
        if (row.FirstFaction == row.SecondFaction) continue;
        Faction other;
        if (row.FirstFaction == root)
            other = row.SecondFaction;
        else if (row.SecondFaction == root)
            other = row.FirstFaction;
        else
            continue;
        if (other != Faction::NoneFaction) change(other);
    }
}
}  // namespace

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    ForEachFriendOf(NpcRelationsList, rootFaction, [&](Faction other) { ChangePlayerRelations(other, amount); });
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    ForEachFriendOf(NpcRelationsList, rootFaction, [&](Faction other) { ChangePlayerRelations(other, newRelations); });
}

void FactionsManager::CommitedACrime() {
    // Ten crimes from 0 bring the police to -10, which is Hostile and five stars; an eleventh
    // lowers neither them nor their friends and only moves the crime time.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.0f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.0f);
    }
    lastCrimeTime = engine::Time::GameTime();
}

void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    // Drops victims whose object is gone before comparing, so the list does not keep dead entries.
    std::erase_if(victimsList, [](const engine::Ref<HitEntity>& known) { return !known; });
    if (std::ranges::any_of(victimsList, [&](const auto& known) { return known.Get() == &victim; })) return;
    // Asks the pair table directly, so an attacked officer counts only if a row lists the police
    // as Friendly with themselves; the same-side rule of GetRelations does not apply here.
    if (GetNpcRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;
    // Recorded before the crime is counted, so further hits on this victim stop at the check
    // above.
    victimsList.emplace_back(victim);
    CommitedACrime();
    // On the pooled object the victim belongs to: a hit-box or status may sit on a child of it.
    if (auto* pool = core::PoolManager::InstanceOrNull())
        pool->AddBeforeReturnEvent(pool->LentHolderOf(&victim.Owner()), *this, &FactionsManager::ForgetVictim);
}

void FactionsManager::ForgetVictim(engine::SceneObject& returning) {
    // The null test comes first because the owner of a dead reference cannot be asked. Matching by
    // ancestry finds a victim component on a child of the returning object.
    std::erase_if(victimsList, [&](const engine::Ref<HitEntity>& known) {
        return !known || known.Get()->Owner().IsDescendantOf(returning);
    });
}

void FactionsManager::SlowUpdate() {
    // The wait is strict and starts again with every crime. After it each run adds 0.5, so a
    // police value of -3 needs six runs to reach 0; the friends rise only while the police are
    // below zero.
    if (engine::Time::GameTime() <= lastCrimeTime + PolliceAttentionTime) return;
    if (GetPlayerRelationsValue(Faction::Police) >= 0) return;
    ChangePlayerRelations(Faction::Police, PoliceRelationWarmingValue);
    ChangeFriendlyFactionsRelation(Faction::Police, PoliceRelationWarmingValue);
}

int FactionsManager::WantedStars(float policeValue) {
    // The cast drops the fraction: -5 is 5 points, or 2.5, and shows two stars, while -1.5 shows
    // none.
    return static_cast<int>(WantedFine(policeValue) / PlayerRelations::OneStarWeight);
}

float FactionsManager::WantedFine(float policeValue) { return std::max(0.0f, -policeValue); }

void FactionsManager::UpdateCopRelationSlider() {
    const float police = GetPlayerRelationsValue(Faction::Police);
    if (auto* fine = CopRelationSubSlider.Get()) fine->SetValue(WantedFine(police));
    if (auto* stars = CopRelationSlider.Get()) stars->SetValue(static_cast<float>(WantedStars(police)));
}

void FactionsManager::SavePlayerRelations() {
    std::vector<int> factions;
    std::vector<float> values;
    for (const PlayerRelations& entry : playerRelationsList) {
        // Skips the side in both arrays at once, since loading pairs them by index.
        if (IgnoredFactionToSave(entry.NpcFaction)) continue;
        factions.push_back(static_cast<int>(entry.NpcFaction));
        values.push_back(entry.RelationValue);
    }
    core::BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    core::BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const std::vector<int> factions = core::BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName);
    // With nothing stored, the current list is left as it is rather than cleared.
    if (factions.empty()) return;
    const std::vector<float> values = core::BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    playerRelationsList.clear();
    for (std::size_t i = 0; i < factions.size(); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        if (IgnoredFactionToSave(faction)) continue;
        // The first stored entry for a side wins, which keeps one entry per side as lookups
        // expect.
        if (std::ranges::find(playerRelationsList, faction, &PlayerRelations::NpcFaction) != playerRelationsList.end())
            continue;
        // A value the store lost reads as 0, as a side never met.
        const float value = i < values.size() && std::isfinite(values[i]) ? values[i] : 0.0f;
        playerRelationsList.push_back({faction, value});
    }
}

void FactionsManager::LoadDefaultFactionsValues() {
    for (const PlayerRelations& entry : PlayerDefaultRelations)
        if (std::ranges::find(playerRelationsList, entry.NpcFaction, &PlayerRelations::NpcFaction) ==
            playerRelationsList.end())
            playerRelationsList.push_back(entry);
}

// Erases only the stored arrays; a running manager keeps its values, and a later save would write
// them again.
void FactionsManager::ClearPlayerRelations() {
    core::BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    core::BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace game::city::factions
