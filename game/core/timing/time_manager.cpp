/*
 * Answers questions about elapsed time from the local wall clock, so changing the device's clock
 * shifts the answers. TimeManager works on tick values that its callers keep. GameTimeManager
 * works on texts and on named stamps: RecordTime writes one to the save and CalculateTimeToNow
 * reads it back under the same key.
 */
#include "game/core/timing/time_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"

namespace game::core {
namespace {
// The file time of a local date-time, as if it were UTC: the game only compares such values with
// each other, and a calendar date read back from one is the local date it was taken on.
std::int64_t LocalFileTimeNow() { return engine::FileTimeFromDateTime(engine::Time::Now()); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DayOfYear(const engine::LocalDateTime& t) {
    // Days before each month in a common year. 1 March is 59 + 1 = 60 in 2023, and 61 in 2024 with
    // the leap day.
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[t.Month - 1] + t.Day + (t.Month > 2 && IsLeap(t.Year) ? 1 : 0);
}
}  // namespace

std::int64_t TimeManager::Now() { return LocalFileTimeNow(); }

bool TimeManager::OnCoolDown(std::int64_t cdStartTime, std::int64_t cooldown) {
    // A cooldown of 60 adds 600,000,000 ticks. At the exact end moment the answer is already
    // false.
    return Now() < cdStartTime + cooldown * TicksPerSecond;
}

int TimeManager::RemainingCooldawn(std::int64_t cdStartTime, std::int64_t cooldown) {
    // The fraction is dropped, so with half a second left this gives 0 while OnCoolDown still
    // returns true.
    return static_cast<int>((cdStartTime + cooldown * TicksPerSecond - Now()) / TicksPerSecond);
}

bool TimeManager::AnotherDay(std::int64_t cdStartTime) {
    const engine::LocalDateTime then = engine::DateTimeFromFileTime(cdStartTime);
    const engine::LocalDateTime now = engine::Time::Now();
    // The larger unit decides first, so 1 January counts as later than 31 December despite its
    // smaller day. A start date in the future gives false.
    if (now.Year != then.Year) return now.Year > then.Year;
    if (now.Month != then.Month) return now.Month > then.Month;
    return now.Day > then.Day;
}

namespace data_center {

std::string GameTimeManager::ConvertToString(int seconds) {
    // For 7384 the minutes are 7384 % 3600 = 184, then 184 / 60 = 3.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

int GameTimeManager::ConvertToSceond(const std::string& time) {
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        const auto dot = time.find('.', start);
        const std::string_view part(time.data() + start, (dot == std::string::npos ? time.size() : dot) - start);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill its part completely: "12a", an empty text and the gap in "1..2" all
        // make the whole result 0. So does the output of ConvertToString, which is split by
        // colons, not dots.
        if (error != std::errc() || end != part.data() + part.size()) return 0;
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // The last part is the seconds, whatever the count: "1.2.3" gives 3723 and "2.3" gives 123.
    switch (parts.size()) {
        case 3:
            return parts[0] * 3600 + parts[1] * 60 + parts[2];
        case 2:
            return parts[0] * 60 + parts[1];
        case 1:
            return parts[0];
        default:
            return 0;
    }
}

int GameTimeManager::GetDifftime(const std::string& startTime, const std::string& endTime) {
    // The order of the arguments does not matter, and midnight is not considered: "23.59.50" and
    // "0.0.10" differ by 86380, not 20. A text that cannot be read counts as 0 seconds.
    return std::abs(ConvertToSceond(startTime) - ConvertToSceond(endTime));
}

std::string GameTimeManager::getCurrentTime(CurrentTime field) {
    const engine::LocalDateTime t = engine::Time::Now();
    // The order must match the enum, whose values Year to Millisecond index this array directly.
    // The last entry holds hundredths: 987 ms gives "98".
    const std::string fields[] = {fmt::format("{:02}", t.Year % 100),
                                  fmt::format("{:02}", t.Month),
                                  fmt::format("{:02}", t.Day),
                                  fmt::format("{:02}", t.Hour),
                                  fmt::format("{:02}", t.Minute),
                                  fmt::format("{:02}", t.Second),
                                  fmt::format("{:02}", t.Millisecond / 10)};
    switch (field) {
        case CurrentTime::Year:
        case CurrentTime::Month:
        case CurrentTime::Day:
        case CurrentTime::Hour:
        case CurrentTime::Minute:
        case CurrentTime::Second:
        case CurrentTime::Millisecond:
            return fields[static_cast<int>(field)];
        case CurrentTime::Date:
            return fields[0] + "." + fields[1] + "." + fields[2];
        case CurrentTime::Time:
            return fields[3] + "." + fields[4] + "." + fields[5];
        case CurrentTime::All:
            // All stops at the seconds; the hundredths are left out.
            return fields[0] + "." + fields[1] + "." + fields[2] + "." + fields[3] + "." + fields[4] + "." + fields[5];
    }
    return {};
}

int GameTimeManager::getTodayOfYear() { return DayOfYear(engine::Time::Now()); }

namespace {
engine::KeyValueStore& Save() {
    auto* store = engine::World::Current().Service<engine::KeyValueStore>();
    // A save that is not open is an error, unlike a missing stamp, for which CalculateTimeToNow
    // returns 0.
    if (!store) throw engine::Error("the save is not open");
    return *store;
}
}  // namespace

void GameTimeManager::RecordTime(const std::string& name) {
    Save().SetString("Time_" + name, engine::DateTimeText(engine::Time::Now()));
}

double GameTimeManager::CalculateTimeToNow(const std::string& name) {
    auto& save = Save();
    const std::string key = "Time_" + name;
    if (!save.HasKey(key)) return 0;
    const auto then = engine::ParseDateTime(save.GetString(key));
    // A stamp that cannot be parsed is treated like a missing one.
    if (!then) return 0;
    // Both sides are local times converted the same way. The result is negative when the stamp
    // lies later than the present clock.
    const auto ticks = engine::FileTimeFromDateTime(engine::Time::Now()) - engine::FileTimeFromDateTime(*then);
    return static_cast<double>(ticks) / static_cast<double>(TimeManager::TicksPerSecond);
}

int GameTimeManager::GetLeftSecondsToday() {
    const engine::LocalDateTime t = engine::Time::Now();
    // Runs from 86400 at midnight down to 1 at 23:59:59, taking each day as 24 hours.
    return 86400 - (t.Hour * 3600 + t.Minute * 60 + t.Second);
}

}  // namespace data_center
}  // namespace game::core
