#pragma once
// Real time and the calendar come from one injectable clock: the system's, or a simulated one that
// headless runs and tests advance by hand. Nothing else reads the system time.

#include <cstdint>
#include <memory>

namespace engine {

struct LocalDateTime {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

class RealClock {
public:
    virtual ~RealClock() = default;
    /// Seconds since some fixed start, monotonic.
    virtual double Seconds() const = 0;
    /// 100-nanosecond ticks since 1601-01-01 UTC.
    virtual std::int64_t FileTime() const = 0;
    virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public RealClock {
public:
    double Seconds() const override;
    std::int64_t FileTime() const override;
    LocalDateTime Now() const override;
};

/// Starts at a fixed date and moves only when told to.
class SimulatedClock final : public RealClock {
public:
    explicit SimulatedClock(std::int64_t startFileTime = 133'500'000'000'000'000);  // 2024-01-20
    double Seconds() const override { return seconds; }
    std::int64_t FileTime() const override;
    LocalDateTime Now() const override;
    void Advance(double deltaSeconds) { seconds += deltaSeconds; }

private:
    double seconds = 0;
    std::int64_t startTicks;
};

/// Calendar conversions of file-time ticks (UTC; the simulated clock has no time zone).
LocalDateTime DateTimeFromFileTime(std::int64_t ticks);
std::int64_t FileTimeFromDateTime(const LocalDateTime& dateTime);

}  // namespace engine
