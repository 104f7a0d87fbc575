#pragma once
// Moments kept as 64-bit file times (100 ns ticks since 1601, from the local time) and the questions
// daily bonuses, the prize wheel, sales and timed power-ups ask of them.

#include <cstdint>
#include <string>

#include <boost/describe/enum.hpp>

namespace game::core {

struct TimeManager {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// True while now < start + cooldown seconds.
    static bool OnCoolDown(std::int64_t cdStartTime, std::int64_t cooldown);
    /// Whole seconds left (truncated toward zero); negative once the cooldown is over.
    static int RemainingCooldawn(std::int64_t cdStartTime, std::int64_t cooldown);
    /// True when today's local date is later than the date of `cdStartTime`.
    static bool AnotherDay(std::int64_t cdStartTime);
    /// The file time of now, as stored by the game.
    static std::int64_t Now();
};

namespace data_center {

enum class CurrentTime {
    Year = 0,
    Month = 1,
    Day = 2,
    Hour = 3,
    Minute = 4,
    Second = 5,
    Millisecond = 6,
    Date = 7,
    Time = 8,
    All = 9
};
BOOST_DESCRIBE_ENUM(CurrentTime, Year, Month, Day, Hour, Minute, Second, Millisecond, Date, Time, All)

/// Conversions between seconds and clock texts for countdown labels, and named time stamps kept as
/// plain store entries "Time_" + name.
struct GameTimeManager {
    /// "hh:mm:ss" with at least two digits each (7384 gives "02:03:04", a hundred hours "100:00:00").
    static std::string ConvertToString(int seconds);
    /// "h.m.s", "m.s" or "s" to seconds; more than three parts, or a part that is no integer, give 0.
    static int ConvertToSceond(const std::string& time);
    static int GetDifftime(const std::string& startTime, const std::string& endTime);
    /// One field of "yy,MM,dd,HH,mm,ss,ff" of now; Date, Time and All join fields with ".". An
    /// unknown value gives an empty text.
    static std::string getCurrentTime(CurrentTime field);
    static int getTodayOfYear();
    static int GetLeftSecondsToday();
    /// Stores the local time now under "Time_" + name (a plain entry of the save).
    static void RecordTime(const std::string& name);
    /// Seconds from the time stored under "Time_" + name to now; 0 when there is none.
    static double CalculateTimeToNow(const std::string& name);
};

}  // namespace data_center
}  // namespace game::core
