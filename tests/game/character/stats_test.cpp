// Bounded stats, their regeneration and display, and the upgrade table behind the player's stats.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/character/stats/character_stat.h"
#include "game/character/stats/character_stat_display.h"
#include "game/character/stats/stats_manager.h"
#include "game/character/stats/upgrade_list.h"

using game::character::stats::CharacterStat;
using game::character::stats::CharacterStatDisplay;
using game::character::stats::StatsList;
using game::character::stats::StatsManager;
using game::character::stats::StatsMas;
using game::character::stats::UpgradeList;

namespace {

// Stands in for a real bar: it counts redraws and records the cue amounts, so tests can tell a
// silent redraw from a change that was announced.
class CountingDisplay final : public CharacterStatDisplay {
public:
    void UpdateDisplayValue() override { ++redraws; }
    void OnChanged(float amount) override { cues.push_back(amount); }
    // Reads the value held by the base class, which is what the bar would draw and can lag behind
    // the stat's own Current.
    float Shown() const { return current; }
    int redraws = 0;
    std::vector<float> cues;
};

// Gives each test its own simulated world, a key-value store on a temporary file and one display.
// Saved levels go through that store, so a test starts with no upgrades bought.
class StatsTest : public ::testing::Test {
protected:
    StatsTest() {
        engine::log::SetConsole(false);
        // The process id keeps test processes running side by side from sharing a file, and the
        // removal below drops one left by an earlier run with the same id.
        file = std::filesystem::temp_directory_path() / ("kestrel-stats-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        display = &world.CreateObject("bar").Add<CountingDisplay>();
    }
    ~StatsTest() override {
        // The order matters: the world quits while its store still exists, and the store is
        // released before its file is deleted.
        world.Quit();
        store.reset();
        engine::ResetProcessState();
        std::filesystem::remove(file);
        engine::log::SetConsole(true);
    }

    static StatsMas Row(StatsList stat, std::vector<float> values) {
        StatsMas row;
        row.stat = stat;
        row.values = std::move(values);
        return row;
    }

    // Declared before the world, which is built from it; members are constructed in this order and
    // destroyed in reverse, so the clock outlives the world.
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    CountingDisplay* display = nullptr;
};

TEST_F(StatsTest, ChangesStayWithinBoundsAndCueTheRequestedAmount) {
    CharacterStat stat("Health", 100, 0);
    stat.StatDisplay = display;
    struct Case {
        float start, amount, after;
    };
    // The first two cases overshoot: 20 - 30 ends at 0 and 80 + 50 at 100. The third lands exactly
    // on the lower bound, and the last stays inside.
    for (const Case& c : {Case{20, -30, 0}, Case{80, 50, 100}, Case{50, -50, 0}, Case{50, 10, 60}}) {
        stat.Current = c.start;
        stat.Change(c.amount);
        EXPECT_EQ(stat.Current, c.after) << c.start << " " << c.amount;
        EXPECT_EQ(display->Shown(), c.after);
    }
    // Cues carry what was asked for, not what was applied: the first case reports -30 although
    // only 20 could be taken.
    EXPECT_EQ(display->cues, (std::vector<float>{-30, 50, -50, 10}));

    // Costless changes touch nothing; SetAmount gives no cue.
    const int redraws = display->redraws;
    // The true flag makes the call costless, so the 60 left by the last case stays and no redraw
    // happens.
    stat.Change(-40, true);
    stat.SetAmount(-40, true);
    EXPECT_EQ(stat.Current, 60);
    EXPECT_EQ(display->redraws, redraws);
    stat.SetAmount(-40);
    EXPECT_EQ(stat.Current, 20);
    // Still the four cues of the loop, although SetAmount moved the value from 60 to 20.
    EXPECT_EQ(display->cues.size(), 4U);

    // Setup takes the value unclamped; the next change brings it back.
    stat.Setup(150, 100);
    EXPECT_EQ(stat.Current, 150);
    EXPECT_EQ(display->Shown(), 100);  // the display clamps to its own maximum
    // Even a change of zero runs the clamp, which pulls 150 down to the maximum of 100.
    stat.Change(0);
    EXPECT_EQ(stat.Current, 100);
    stat.Setup(10, 250);
    EXPECT_EQ(stat.Max, 250);
    // Setup also raised the display's maximum to 250, so 400 is shown as 250 and not as the
    // earlier 100.
    stat.Set(400);
    EXPECT_EQ(display->Shown(), 250);
}

TEST_F(StatsTest, RegenerationFollowsABoughtUpgrade) {
    CharacterStat stat("Stamina", 100, 5);
    stat.Current = 50;
    // One fixed step is 0.02 s, so 5 per second adds 0.1. At 10 per second the next step adds 0.2,
    // which gives 50.3.
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 50.1, 1e-4);
    // The rate is written straight to the field, so the step size must be worked out from it
    // again; a value cached at construction would keep adding 0.1.
    stat.RegenPerSecond = 10;  // an upgrade bought during play
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 50.3, 1e-4);
    EXPECT_NEAR(stat.RegenModifier(), 0.2, 1e-6);
    stat.RegenPerSecond = 0;
    stat.DoFixedUpdate();
    EXPECT_NEAR(stat.Current, 50.3, 1e-4);
}

TEST_F(StatsTest, RegenerationRefreshesTheDisplayOnceASecondAndStopsAtTheMaximum) {
    CharacterStat stat("Health", 100, 5);
    stat.StatDisplay = display;
    stat.Current = 10;
    // Counts are compared against this baseline, so redraws made earlier do not matter.
    const int before = display->redraws;
    for (int step = 0; step < 100; ++step) stat.DoFixedUpdate();  // two seconds
    EXPECT_NEAR(stat.Current, 20, 1e-3);
    EXPECT_EQ(display->redraws - before, 2);
    // 15.1 is the value after 51 steps of 0.1 from 10. The tolerance leaves room for the refresh
    // to fall one step earlier or later.
    EXPECT_NEAR(display->Shown(), 15.1, 0.15);  // pushed once a second, the last about a second ago

    // One step takes 99.95 to about 100.05. The value may therefore stand slightly above Max for a
    // step, and readers must allow for that.
    stat.Current = 99.95F;
    stat.DoFixedUpdate();  // overshoots by less than a step ...
    EXPECT_GT(stat.Current, 100);
    const int atMax = display->redraws;
    // Sixty steps are 1.2 s, longer than the refresh period, so a refresh still running at the
    // maximum would be counted.
    for (int step = 0; step < 60; ++step) stat.DoFixedUpdate();
    EXPECT_EQ(stat.Current, 100);  // ... and is clamped by the next one, without a refresh
    EXPECT_EQ(display->redraws, atMax);
}

TEST_F(StatsTest, ADisplayAskedAfterAddRefreshesItselfEveryPeriod) {
    auto& bar = world.CreateObject("slow bar").Add<CountingDisplay>();
    // Both settings are written after Add has returned, so the component has to read them while
    // running and not just when it is added.
    bar.DoSlowUpdate = true;
    bar.SlowUpdateRate = 0.25F;
    for (int frame = 0; frame < 55; ++frame) world.RunFrame(0.02F);  // 1.1 s
    // 1.1 s holds four full periods of 0.25 s; the fifth would end at 1.25 s.
    EXPECT_EQ(bar.redraws, 4);
    EXPECT_EQ(display->redraws, 0);  // not asked: only changes redraw it
}

TEST_F(StatsTest, ARowsValueFollowsItsLevelAndAStoredLevelOutsideTheRowIsClamped) {
    StatsMas row = Row(StatsList::RunSpeed, {10, 20, 30, 40, 50, 60});
    row.bonusvalue = 5;
    struct Case {
        int level;
        float value;
    };
    // The value is the row entry at the level, held to 0 to 5, plus the bonus: level 2 gives 30 +
    // 5, level 9 reads the last entry for 60 + 5, and level -3 the first for 10 + 5.
    for (const Case& c : {Case{2, 35}, Case{0, 15}, Case{5, 65}, Case{9, 65}, Case{-3, 15}}) {
        row.SpentPoints = c.level;
        EXPECT_EQ(row.ActualValue(), c.value) << c.level;
        EXPECT_EQ(row.SpentPoints, c.level);  // the stored level is left alone
    }

    // Through the manager: a save holding level 7 reads the last value and keeps its 7.
    UpgradeList table;
    table.Add(Row(StatsList::Stamina, {100, 120, 140, 160, 180, 200}));
    StatsManager manager(table);
    // Saved before Init, because Init is what reads the stored levels into the manager's rows.
    StatsManager::SaveStat(StatsList::Stamina, 7);
    manager.Init();
    EXPECT_EQ(manager.stamina.Max, 200);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 7);
}

// Two managers share one table, but a saved upgrade reloads just the registered one. The test
// follows stamina and run speed through first setup, a purchase and a plain update.
TEST_F(StatsTest, TheManagerAppliesStaminaAndReloadsOnASavedUpgrade) {
    UpgradeList table;
    table.Add(Row(StatsList::Stamina, {120, 150, 150, 150, 150, 150}));
    table.Add(Row(StatsList::StaminaRegeneration, {3, 3, 3, 3, 3, 3}));
    table.Add(Row(StatsList::RunSpeed, {1, 1.1F, 1.2F, 1.3F, 1.4F, 1.5F}));
    StatsManager first(table);
    StatsManager second(table);
    // The order of these two calls decides which manager is registered, and with that which one
    // reacts to SaveStat below.
    first.Init();
    second.Init();
    EXPECT_EQ(StatsManager::Instance(), &first);  // the first one initialized stays registered
    EXPECT_EQ(first.stamina.Max, 120);
    EXPECT_EQ(first.stamina.Current, 120);
    EXPECT_NEAR(first.stamina.RegenPerSecond, 5, 1e-5);    // 3 + 120 / 60
    EXPECT_EQ(first.GetPlayerStat(StatsList::Flying), 0);  // no row
    EXPECT_EQ(StatsManager::GetStat(StatsList::RunSpeed), 0);

    // Leaves stamina at 50, so the refill caused by the save is visible.
    first.stamina.Change(-70);
    StatsManager::SaveStat(StatsList::RunSpeed, 3);
    // Pins the exact key and text written to the store; a change to either would leave levels
    // already saved under the old form unread.
    EXPECT_EQ(store->GetString("v1_3_RunSpeed"), R"({"$content":3,"$type":"System.Int32"})");
    EXPECT_NEAR(first.GetPlayerStat(StatsList::RunSpeed), 1.3, 1e-6);
    EXPECT_EQ(first.stamina.Current, 120);                            // refilled by the re-initialization
    EXPECT_NEAR(second.GetPlayerStat(StatsList::RunSpeed), 1, 1e-6);  // not registered: not reloaded

    first.UpdateStats(false);
    first.stamina.Change(-20);
    first.UpdateStats(false);
    // Passing false keeps the stamina spent: 120 - 20 stays 100, where the reload after a save
    // filled it up.
    EXPECT_EQ(first.stamina.Current, 100);
}

/// Every stat's row, stat i holding 100 + 10 i + level, with `change` applied to the row texts.
std::string TableText(const std::function<void(std::vector<std::string>& rows)>& change) {
    std::vector<std::string> rows;
    // Rows follow the enum order, so rows[0] is Health with 100 to 105, and the index alone gives
    // the expected value: stat 2 at level 4 holds 100 + 20 + 4 = 124.
    for (int i = 0; i < game::character::stats::UpgradeableStatCount; ++i) {
        std::vector<int> values;
        for (int level = 0; level <= StatsMas::MaxLevel; ++level) values.push_back(100 + 10 * i + level);
        rows.push_back(fmt::format(R"({{"stat":"{}","values":[{}]}})", engine::EnumName(static_cast<StatsList>(i)),
                                   fmt::join(values, ",")));
    }
    // The edit works on the finished row texts, before they are joined, so a case can drop, repeat
    // or damage a single row without building a whole table.
    change(rows);
    return fmt::format("[{}]", fmt::join(rows, ","));
}

/// The error lines logged while `read` runs, kept off the console.
std::vector<std::string> ErrorsOf(const std::function<void()>& read) {
    engine::log::SetConsole(false);
    std::vector<std::string> errors;
    // The listener writes into a local vector by reference, so it must be removed before the
    // function returns. Each line is copied, as the view need not outlive the call.
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    read();
    engine::log::RemoveListener(listener);
    engine::log::SetConsole(true);
    return errors;
}

TEST(UpgradeTable, TheShippedTableHoldsEveryStatWithPlayableFirstLevels) {
    UpgradeList table;
    const auto errors = ErrorsOf([&] { table = UpgradeList::Load(); });
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Fatal, because the helper below dereferences the row it looks up.
    ASSERT_EQ(table.Count(), game::character::stats::UpgradeableStatCount);
    auto first = [&](StatsList stat) { return table.GetStatMas(stat)->values.front(); };
    for (StatsList stat : {StatsList::RunSpeed, StatsList::SuperFlySpeedMult, StatsList::MeleeWeaponDamage,
                           StatsList::MeleeWeaponAttackSpeed, StatsList::ScatterBullets, StatsList::ExplosionDamageMult,
                           StatsList::ExplosionForceMult})
        EXPECT_EQ(first(stat), 1) << static_cast<int>(stat);
    EXPECT_EQ(first(StatsList::RangedWeaponDamage), 0);
    EXPECT_EQ(first(StatsList::CarAcceleration), 0);
    EXPECT_GE(first(StatsList::Stamina), 50);
    EXPECT_GT(first(StatsList::DrivingMaxSpeed), 0);
    for (int i = 0; i < table.Count(); ++i) {
        const StatsMas& row = table[i];
        EXPECT_FALSE(row.name.empty());
        for (float value : row.values) {
            EXPECT_GE(value, 0) << row.name;
            if (row.stat == StatsList::Flying) EXPECT_LT(value, 1);  // gravity stays
            // The range test relies on the defence stats standing next to each other in the enum;
            // a stat inserted between these two would fall under the same limit.
            if (row.stat >= StatsList::BulletsDefence && row.stat <= StatsList::MeleeHitDefence)
                EXPECT_LE(value, 0.5F) << row.name;  // room for the defence combo below 1
            if (row.stat == StatsList::MeleeWeaponAttackSpeed) EXPECT_GT(value, 0);  // also a divisor
        }
    }
}

// Each case damages the Health row or adds to the table, then checks the message, the row count
// and the values a manager reads. Stats other than Health must not notice.
TEST_F(StatsTest, AFaultyRowIsLoggedAndOnlyItsStatReadsZero) {
    using Rows = std::vector<std::string>;
    // A valid list of six values, for the cases where only the stat name or a repeated row is at
    // fault.
    const std::string six = R"("values":[1,1,1,1,1,1])";
    struct Case {
        std::function<void(Rows&)> change;
        std::string says;  // empty: no error at all
        int rows;
        float health;  // Health at level 0: 100 from a good row, 0 without one
    };
    for (const Case& c : {
             Case{[](Rows& r) { r[0] = R"({"stat":"Health","values":[1,2,3]})"; },
                  "t.json: [0]: values: needs at least 6 values (levels 0 to 5), found 3", 22, 0},
             Case{[](Rows& r) { r[0] = R"({"stat":"Health"})"; }, "t.json: [0]: values: needs at least 6", 22, 0},
             Case{[&](Rows& r) { r[0] = R"({"stat":"Helth",)" + six + "}"; }, "t.json: [0]: stat:", 22, 0},
             Case{[&](Rows& r) { r[0] = R"({"stat":"none",)" + six + "}"; }, "t.json: [0]: stat: names no stat", 22, 0},
             Case{[](Rows& r) { r[0] = R"({"stat":"Health","values":[1,"NaN",1,1,1,1]})"; }, "t.json: [0]", 22, 0},
             Case{[](Rows& r) { r.erase(r.begin()); }, "t.json: no row for the stat Health; it reads as 0", 22, 0},
             Case{[&](Rows& r) { r.push_back(R"({"stat":"Health",)" + six + "}"); },
                  "t.json: [23]: stat: Health has a row already", 23, 100},
             // More values than levels are fine: the upgrade service never stores a level above 5.
             Case{[](Rows& r) { r[0] = R"({"stat":"Health","values":[100,1,2,3,4,5,6,7]})"; }, "", 23, 100},
         }) {
        UpgradeList table;
        const auto errors = ErrorsOf([&] { table = UpgradeList::Parse(TableText(c.change), "t.json"); });
        // All error lines are joined, so a case passes when its message is among them, even if the
        // lost row causes further lines.
        const std::string all = fmt::format("{}", fmt::join(errors, "\n"));
        if (c.says.empty())
            EXPECT_TRUE(errors.empty()) << all;
        else
            EXPECT_NE(all.find(c.says), std::string::npos) << all;
        // A full table has 23 rows. A rejected or absent Health row leaves 22, while a duplicate
        // is refused and the first row stays, so Health reads 100 and not the duplicate's 1.
        EXPECT_EQ(table.Count(), c.rows) << all;

        // The other stats keep their rows, and bought levels still count.
        StatsManager manager(table);
        // Stamina is given a bought level to show that stored levels are still applied beside a
        // faulty row: its value becomes 120 + 4.
        StatsManager::SaveStat(StatsList::Stamina, 4);
        manager.Init();
        EXPECT_EQ(manager.GetPlayerStat(StatsList::Health), c.health) << all;
        EXPECT_EQ(manager.stamina.Max, 124) << all;
        // Flying is stat 22, the last row of the generated table. Reading 320 shows that rows are
        // found by stat and do not shift when Health is lost.
        EXPECT_EQ(manager.GetPlayerStat(StatsList::Flying), 100 + 10 * 22) << all;
    }
}

// Text that fails as a whole is handled apart from single faulty rows: the table stays empty and
// one summary line replaces the separate reports of missing stats.
TEST(UpgradeTable, TextThatIsNoListOfRowsGivesAnEmptyTable) {
    for (const std::string text : {R"({"stat":"Health"})", "[", ""}) {
        UpgradeList table;
        const auto errors = ErrorsOf([&] { table = UpgradeList::Parse(text, "t.json"); });
        EXPECT_EQ(table.Count(), 0) << text;
        // Fatal on a wrong count, since the checks below call front(), which needs at least one
        // entry.
        ASSERT_EQ(errors.size(), 1U) << text;  // one line, not one per stat
        EXPECT_NE(errors.front().find("t.json"), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find("every stat reads as 0"), std::string::npos) << errors.front();
    }
}

}  // namespace
