#pragma once
// StatsManager: the player's upgradeable stats. It reads each stat's stored level, looks its value
// up in the upgrade table and owns the player's stamina. One per player body; the first one
// initialized is the registered instance that weapons and vehicles ask for single values.

#include "engine/base/object.h"
#include "game/character/stats/character_stat.h"
#include "game/character/stats/stats_list.h"
#include "game/character/stats/upgrade_list.h"

namespace game::character::stats {

class StatsManager final : public engine::Object {
public:
    /// A full stamina bar refills in this many seconds, plus the StaminaRegeneration stat.
    int TimeForFullStaminaRegeneration = 60;
    CharacterStat stamina{"Stamina", 100, 0};
    UpgradeList upgradeValues;

    /// The table of the game's resources.
    StatsManager() : upgradeValues(UpgradeList::Load()) {}
    explicit StatsManager(UpgradeList table) : upgradeValues(std::move(table)) {}

    /// The registered manager, or nullptr.
    static StatsManager* Instance();
    /// Stores the level under the stat's name and re-initializes the registered manager (which
    /// refills stamina). The upgrade service is its only caller.
    static void SaveStat(StatsList name, int value);
    /// The stored level; 0 when none is stored.
    static int GetStat(StatsList name);

    /// Registers itself when none is, reloads every level and refills stamina.
    void Init();
    void UpdateSpentPoints();
    /// Stamina maximum and regeneration from the stats; the current value is refilled when asked.
    void UpdateStats(bool resetCurrent);
    /// The value of the stat at its level, 0 when the table has no row for it.
    float GetPlayerStat(StatsList stat) const;
};

}  // namespace game::character::stats
