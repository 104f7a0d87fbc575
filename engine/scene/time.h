#pragma once
// The frame clocks of the running world. Game time is scaled by TimeScale and is not reset by a
// scene load; at scale 0 physics steps and game-time waits stop and frame time reads 0, while frame
// hooks, interface input, real-time waits and timers on real time go on.

#include <cstdint>

#include "engine/base/clock.h"

namespace engine {

class Time {
public:
    /// The physics step in seconds. Many amounts are per step, so it never changes.
    static constexpr float FixedStep = 0.02f;
    /// Frames are capped at this many a second.
    static constexpr int MaxFramesPerSecond = 60;
    /// A longer frame is cut to this, so a stall does not run hundreds of steps.
    static constexpr float MaxFrameTime = 1.0f / 3.0f;

    /// Scaled frame time; inside a physics step it is the step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Always the step, also in frames and while paused.
    static float FixedDeltaTime() { return FixedStep; }
    /// Scaled seconds since start.
    static double GameTime();
    static double UnscaledTime();
    /// Physics time: the game time of the step being run or last run.
    static double FixedTime();
    static double RealtimeSinceStartup();
    static double TimeSinceLevelLoad();
    static std::uint64_t FrameCount();
    static bool InStep();

    /// Game time runs at most this many times faster than real time; beyond it a frame's steps
    /// would take longer than the frame.
    static constexpr float MaxTimeScale = 100.0f;

    static float TimeScale();
    /// Negative and not-a-number values are taken as 0, larger ones than MaxTimeScale as it.
    static void SetTimeScale(float scale);

    static LocalDateTime Now();
    static std::int64_t FileTimeNow();
};

/// The state behind Time, one per world.
struct TimeState {
    const RealClock* Clock = nullptr;
    double StartReal = 0;
    float TimeScale = 1;
    float DeltaTime = Time::FixedStep;  // non-zero before the first frame
    float UnscaledDeltaTime = Time::FixedStep;
    double GameTime = 0;
    double UnscaledTime = 0;
    double FixedTime = 0;
    double LevelLoadGameTime = 0;
    std::uint64_t FrameCount = 0;
    bool InStep = false;
};

}  // namespace engine
