// Cooldowns, day changes and clock texts.

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/core/timing/time_manager.h"

#include <unistd.h>

#include <filesystem>

#include "engine/store/key_value_store.h"

using game::core::TimeManager;
using game::core::data_center::CurrentTime;
using game::core::data_center::GameTimeManager;

// Walks a simulated clock across midnight from one minute before it. The world is built on that
// clock, and the static time functions read it.
TEST(TimeManagerTest, CooldownsAndDayChanges) {
    engine::SimulatedClock clock(engine::FileTimeFromDateTime({2026, 12, 28, 23, 59, 0, 0}));
    engine::World world(clock);
    const std::int64_t start = TimeManager::Now();
    // A cooldown of zero length is over at the very moment it starts.
    EXPECT_FALSE(TimeManager::OnCoolDown(start, 0));
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 10));
    clock.Advance(8.5);
    // 10 - 8.5 leaves 1.5 s, which is cut to 1 and not rounded to 2.
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 10), 1);
    clock.Advance(21.5);  // 23:59:30
    EXPECT_FALSE(TimeManager::AnotherDay(start));
    EXPECT_EQ(GameTimeManager::GetLeftSecondsToday(), 30);
    clock.Advance(30);  // midnight
    EXPECT_TRUE(TimeManager::AnotherDay(start));
    // 60 s have passed, so 10 - 60 is about -50. The result is not held at 0, and a caller has to
    // expect negative values.
    EXPECT_LT(TimeManager::RemainingCooldawn(start, 10), 0);
    // Days count from 1: in a year of 365 days, 31 December is 365 and the 29th is 363.
    EXPECT_EQ(GameTimeManager::getTodayOfYear(), 363);  // 29 December
    EXPECT_EQ(GameTimeManager::getCurrentTime(CurrentTime::Date), "26.12.29");
    EXPECT_EQ(GameTimeManager::getCurrentTime(CurrentTime::All), "26.12.29.00.00.00");
}

TEST(TimeManagerTest, ClockTexts) {
    // 7384 = 2 x 3600 + 3 x 60 + 4. Hours do not wrap into days, and 100 of them take a third
    // digit.
    const std::vector<std::pair<int, std::string>> toText = {
        {59, "00:00:59"}, {7384, "02:03:04"}, {360000, "100:00:00"}, {0, "00:00:00"}};
    for (const auto& [seconds, text] : toText) EXPECT_EQ(GameTimeManager::ConvertToString(seconds), text);
    // The last part is always seconds, so "2.3" is 2 x 60 + 3 = 123. More than three parts,
    // letters or an empty text give 0.
    const std::vector<std::pair<std::string, int>> toSeconds = {{"1.2.3", 3723}, {"2.3", 123}, {"42", 42},
                                                                {"1.2.3.4", 0},  {"a.b", 0},   {"", 0}};
    for (const auto& [text, seconds] : toSeconds) EXPECT_EQ(GameTimeManager::ConvertToSceond(text), seconds) << text;
    // The first time is subtracted from the second: 150 - 60 = 90.
    EXPECT_EQ(GameTimeManager::GetDifftime("1.0", "2.30"), 90);
}

TEST(TimeManagerTest, NamedTimeStampsLiveInTheSave) {
    engine::SimulatedClock clock(engine::FileTimeFromDateTime({2026, 12, 28, 12, 0, 0, 0}));
    engine::World world(clock);
    // The process id keeps test processes that run side by side out of each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("kestrel-time-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    {
        // The inner scope closes the store before its file is removed below.
        engine::KeyValueStore store(file);
        store.Attach(world);
        // A name that was never recorded gives 0, and so does a stamp that cannot be parsed.
        EXPECT_EQ(GameTimeManager::CalculateTimeToNow("Gift"), 0.0);
        GameTimeManager::RecordTime("Gift");
        EXPECT_TRUE(store.HasKey("Time_Gift"));
        clock.Advance(90.5);
        EXPECT_NEAR(GameTimeManager::CalculateTimeToNow("Gift"), 90.5, 0.01);
        store.SetString("Time_Bad", "not a time");
        EXPECT_EQ(GameTimeManager::CalculateTimeToNow("Bad"), 0.0);
    }
    std::filesystem::remove(file);
}
