/*
 * Converts between file-time ticks and calendar fields, and implements the system and simulated
 * clocks. The conversions go through whole days counted from 1970-01-01, using years that begin in
 * March. SystemClock reads the platform's clocks, and its Now gives local time. SimulatedClock
 * derives both its ticks and its date from the seconds it was advanced, in UTC.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::int64_t EpochOffsetSeconds = 11'644'473'600;

// Days from civil date, proleptic Gregorian (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count towards the previous year, which puts the leap day at the very
    // end of a year.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1 and year 399 within it, so yoe stays in
    // 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 gives
    // day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing, or the last days of a leap year
    // would land in the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the following civil year.
    year = static_cast<int>(y + (month <= 2));
}
}  // namespace

LocalDateTime DateTimeFromFileTime(std::int64_t ticks) {
    std::int64_t unixTicks = ticks - EpochOffsetSeconds * TicksPerSecond;
    std::int64_t seconds = unixTicks / TicksPerSecond;
    std::int64_t rest = unixTicks % TicksPerSecond;
    // Division truncates towards zero, so times before 1970 need a borrow. One tick before it
    // gives seconds 0 and rest -1, which become -1 and 9,999,999; the day split below borrows
    // likewise and yields 1969-12-31 23:59:59.999.
    if (rest < 0) {
        rest += TicksPerSecond;
        --seconds;
    }
    std::int64_t days = seconds / 86400;
    std::int64_t secondOfDay = seconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    LocalDateTime result;
    CivilFromDays(days, result.Year, result.Month, result.Day);
    result.Hour = static_cast<int>(secondOfDay / 3600);
    result.Minute = static_cast<int>(secondOfDay / 60 % 60);
    result.Second = static_cast<int>(secondOfDay % 60);
    result.Millisecond = static_cast<int>(rest / 10'000);
    return result;
}

std::int64_t FileTimeFromDateTime(const LocalDateTime& t) {
    const std::int64_t days = DaysFromCivil(t.Year, static_cast<unsigned>(t.Month), static_cast<unsigned>(t.Day));
    const std::int64_t seconds = days * 86400 + t.Hour * 3600 + t.Minute * 60 + t.Second;
    return (seconds + EpochOffsetSeconds) * TicksPerSecond + std::int64_t{t.Millisecond} * 10'000;
}

double SystemClock::Seconds() const {
    using namespace std::chrono;
    // Set by the first call and shared by all instances, so readings count from that call.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

std::int64_t SystemClock::FileTime() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return sinceEpoch * 10 + EpochOffsetSeconds * TicksPerSecond;
}

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    LocalDateTime result;
    result.Year = local.tm_year + 1900;
    result.Month = local.tm_mon + 1;
    result.Day = local.tm_mday;
    result.Hour = local.tm_hour;
    result.Minute = local.tm_min;
    result.Second = local.tm_sec;
    result.Millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

SimulatedClock::SimulatedClock(std::int64_t startFileTime) : startTicks(startFileTime) {}

std::int64_t SimulatedClock::FileTime() const {
    // Computed from the total rather than added up per step, so the tick fractions cut off here do
    // not accumulate.
    return startTicks + static_cast<std::int64_t>(seconds * TicksPerSecond);
}

LocalDateTime SimulatedClock::Now() const { return DateTimeFromFileTime(FileTime()); }

}  // namespace engine
