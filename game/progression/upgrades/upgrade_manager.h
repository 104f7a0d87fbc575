#pragma once
// UpgradeManager: spends upgrade points on the player's stats. Every stat runs from level 0 to 5,
// one point a level; LevelPerStatLevel may gate each stat level behind a player level (entry n is
// the player level needed to raise a stat from level n; past its end the last entry holds). A
// raised stat is stored and reaches the hero at once.
//
// Each press also reports the publisher's progress events, first-time flags kept as plain entries
// ("Upgrade:" + stat, stat + ":Level:" + level).

#include <string>
#include <vector>

#include "game/character/stats/stats_list.h"

namespace game::progression::upgrades {

/// What came of one press.
enum class UpgradeResult { Raised, NoPoints, AtMaximum };

class UpgradeManager {
public:
    static constexpr const char* NoPointsToast = "无可用技能点";
    static constexpr const char* MaximumToast = "已升到最大等级";
    static constexpr int MaxStatLevel = 5;

    std::vector<int> LevelPerStatLevel;

    /// Whether the player's level allows raising `stat` from its current level.
    bool EnoughLevelForStatUping(character::stats::StatsList stat) const;
    /// The stat button: the progress events, then the upgrade itself.
    UpgradeResult Press(character::stats::StatsList stat);
    /// Spends one point on `stat` when there is one and the gate allows; a refusal shows its toast.
    UpgradeResult Upgrade(character::stats::StatsList stat);
    /// The screen's button that hands out five free points.
    static void UpdateSP();
    /// Pushes the stats to the hero's body, motor and weapons.
    static void RefreshStats();
};

}  // namespace game::progression::upgrades
