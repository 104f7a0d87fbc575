/*
 * Turns stored upgrade levels into stat values and derives the player's stamina from them. Levels
 * travel from the profile through GetStat into SpentPoints of the table rows, and GetPlayerStat
 * reads the values from there, so a newly saved level counts only after Init has run again.
 */
#include "game/character/stats/stats_manager.h"

#include <string>

#include "engine/base/enum_names.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"

namespace game::character::stats {

StatsManager* StatsManager::Instance() { return core::RegisteredInstance<StatsManager>().Get(); }

void StatsManager::SaveStat(StatsList name, int value) {
    core::BaseProfile::StoreValue(value, engine::EnumName(name));
    if (StatsManager* manager = Instance()) manager->Init();
}

int StatsManager::GetStat(StatsList name) { return core::BaseProfile::ResolveValue<int>(engine::EnumName(name), 0); }

void StatsManager::Init() {
    auto& instance = core::RegisteredInstance<StatsManager>();
    if (!instance) instance = engine::Ref<StatsManager>(*this);
    // Must precede UpdateStats, which computes stamina from the levels loaded here.
    UpdateSpentPoints();
    UpdateStats(true);
}

void StatsManager::UpdateSpentPoints() {
    if (!upgradeValues.m_Details) return;
    for (auto& row : *upgradeValues.m_Details) row.SpentPoints = GetStat(row.stat);
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float max = GetPlayerStat(StatsList::Stamina);
    const float regeneration = GetPlayerStat(StatsList::StaminaRegeneration);
    stamina.Setup(resetCurrent ? max : stamina.Current, max);
    // With a maximum of 120, 60 seconds and a stat of 0.5, stamina regains 0.5 + 120 / 60 = 2.5
    // per second.
    stamina.RegenPerSecond = regeneration + max / static_cast<float>(TimeForFullStaminaRegeneration);
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* row = upgradeValues.GetStatMas(stat);
    return row ? row->ActualValue() : 0;
}

}  // namespace game::character::stats
