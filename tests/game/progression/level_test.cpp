// Experience, levels and stat upgrades.

#include <vector>

#include "game/character/stats/stats_manager.h"
#include "game/progression/experience/level_manager.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "progression_fixture.h"

namespace {

using game::character::stats::StatsList;
using game::character::stats::StatsManager;
using game::core::PlayerInfoType;
using game::progression::experience::LevelManager;
using game::progression::upgrades::UpgradeManager;
using game::progression::upgrades::UpgradeResult;

// Tests how experience turns into levels and upgrade points, and how those points are spent on
// stats. Levels creates the level manager in the current world and Counter reads the player's
// counters, through which the level and upgrade managers share their results. A test that needs
// points therefore adds experience first and presses a stat afterwards. Levels adds a new manager
// on each call, so a test keeps the reference it gets.
class LevelTest : public progressiontest::ProgressionTest {
protected:
    LevelManager& Levels() { return world->CreateObject("LevelManager").Add<LevelManager>(); }
    int Counter(PlayerInfoType type) const { return counters->GetInfoValue(type); }
};

// Each step adds a tenth and drops the fraction before the next one. From 1464 the curve runs
// 1610, 1771, 1948, 2142, 2356, 2591 at level 10; truncating only at the end would give 2593.
TEST_F(LevelTest, TheCurveTruncatesAtEveryStep) {
    const auto& levels = Levels();
    struct Case {
        int Level, Threshold;
    };
    for (const Case c : {Case{0, 1000}, Case{1, 1100}, Case{2, 1210}, Case{3, 1331}, Case{4, 1464}, Case{10, 2591},
                         Case{20, 6715}, Case{49, 106443}, Case{50, 117087}})
        EXPECT_EQ(levels.CalculateExpForLvl(c.Level, levels.ExpForFirstLevel), c.Threshold) << c.Level;
}

TEST_F(LevelTest, ExperienceLevelsUpAndCarriesTheOverflowWithoutTheVipBonus) {
    auto& levels = Levels();
    int raised = 0;
    levels.OnLevelUpAction.Add(levels, [&raised] { ++raised; });
    EXPECT_EQ(levels.ExpForNextLevel, 1100);

    // Exactly the threshold is enough to rise, and nothing is left over.
    levels.AddExperience(1100, true);
    EXPECT_EQ(Counter(PlayerInfoType::LvL), 2);
    EXPECT_EQ(Counter(PlayerInfoType::UpgradePoints), 1);
    EXPECT_EQ(Counter(PlayerInfoType::Experience), 0);
    EXPECT_EQ(levels.ExpForNextLevel, 1210);
    EXPECT_EQ(levels.PlayerLevelKey, "PlayLevel:2");
    EXPECT_EQ(store->GetInt("PlayLevel:2"), 1);

    // VIP 5 adds 100 %: 1500 becomes 3000, crossing 1210 and 1331; the 459 left keep no bonus.
    counters->SetInfoValue(PlayerInfoType::VipLvL, 5);
    levels.AddExperience(1500, true);
    EXPECT_EQ(Counter(PlayerInfoType::LvL), 4);
    EXPECT_EQ(Counter(PlayerInfoType::UpgradePoints), 3);
    // 3000 - 1210 leaves 1790, and 1790 - 1331 leaves 459, which is below the 1464 needed at level
    // 4, so the climb stops there.
    EXPECT_EQ(Counter(PlayerInfoType::Experience), 3000 - 1210 - 1331);
    // The action fires once per level gained: one for the first call and two for the second.
    EXPECT_EQ(raised, 3);

    // A fresh scene computes the threshold from the stored level.
    Restart();
    EXPECT_EQ(Levels().ExpForNextLevel, 1464);
}

TEST_F(LevelTest, APointOnAStatRaisesItOnceAndRefusesWithoutPointsOrPastTheTop) {
    auto& levels = Levels();
    // 1100 experience gives one level and so a single point, which the first press uses up.
    levels.AddExperience(1100, false);
    UpgradeManager upgrades;
    EXPECT_EQ(upgrades.Press(StatsList::RunSpeed), UpgradeResult::Raised);
    EXPECT_EQ(StatsManager::GetStat(StatsList::RunSpeed), 1);
    EXPECT_EQ(Counter(PlayerInfoType::UpgradePoints), 0);
    EXPECT_EQ(store->GetInt("Upgrade:RunSpeed"), 1);
    EXPECT_EQ(store->GetInt("RunSpeed:Level:0"), 1);

    EXPECT_EQ(upgrades.Press(StatsList::RunSpeed), UpgradeResult::NoPoints);
    EXPECT_EQ(StatsManager::GetStat(StatsList::RunSpeed), 1);

    StatsManager::SaveStat(StatsList::RunSpeed, 5);
    UpgradeManager::UpdateSP();
    // At the top the answer is AtMaximum, not NoPoints, and the counter still reads 5 after the
    // refusal.
    EXPECT_EQ(upgrades.Press(StatsList::RunSpeed), UpgradeResult::AtMaximum);
    EXPECT_EQ(Counter(PlayerInfoType::UpgradePoints), 5);
}

// The stat's current level is the index into the list, and the player must have at least the level
// found there. Stat level 2 reads the entry 10, so player level 9 is refused and 10 is allowed.
TEST_F(LevelTest, LevelGatesFollowTheStatLevelUpToTheLastEntry) {
    UpgradeManager upgrades;
    upgrades.LevelPerStatLevel = {1, 5, 10, 15, 20, 25};
    struct Case {
        int PlayerLevel, StatLevel;
        bool Allowed;
    };
    for (const Case c : {Case{9, 2, false}, Case{10, 2, true}, Case{1, 0, true}, Case{4, 1, false}, Case{25, 5, true},
                         Case{24, 5, false}}) {
        counters->SetInfoValue(PlayerInfoType::LvL, c.PlayerLevel);
        StatsManager::SaveStat(StatsList::Health, c.StatLevel);
        EXPECT_EQ(upgrades.EnoughLevelForStatUping(StatsList::Health), c.Allowed)
            << "player " << c.PlayerLevel << ", stat " << c.StatLevel;
    }
    // The last case left player level 24 and stat level 5, which was refused. With an empty list
    // the same pair is allowed, so no entries means no gate.
    upgrades.LevelPerStatLevel.clear();
    EXPECT_TRUE(upgrades.EnoughLevelForStatUping(StatsList::Health));
}

}  // namespace
