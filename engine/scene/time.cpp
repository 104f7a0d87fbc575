/*
 * Answers clock queries from the current world's TimeState, so they throw when no world exists.
 * Inside a physics step, frame deltas and game time give way to the step's values.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {
TimeState& State() { return World::Current().Clocks(); }
}  // namespace

float Time::DeltaTime() {
    auto& s = State();
    return s.InStep ? FixedStep : s.DeltaTime;
}
float Time::UnscaledDeltaTime() {
    auto& s = State();
    return s.InStep ? FixedStep : s.UnscaledDeltaTime;
}
double Time::GameTime() {
    auto& s = State();
    return s.InStep ? s.FixedTime : s.GameTime;
}
double Time::UnscaledTime() { return State().UnscaledTime; }
double Time::FixedTime() { return State().FixedTime; }
double Time::RealtimeSinceStartup() {
    // Reads the clock at each call, so it advances within a frame, unlike the stored UnscaledTime.
    auto& s = State();
    return s.Clock->Seconds() - s.StartReal;
}
double Time::TimeSinceLevelLoad() { return GameTime() - State().LevelLoadGameTime; }
std::uint64_t Time::FrameCount() { return State().FrameCount; }
bool Time::InStep() { return State().InStep; }
float Time::TimeScale() { return State().TimeScale; }
// Not-a-number fails the `> 0` test and becomes 0 like negatives; 250 becomes 100.
void Time::SetTimeScale(float scale) {
    // An endless scale would make the step loop endless.
    State().TimeScale = scale > 0 ? std::min(scale, MaxTimeScale) : 0;
}
LocalDateTime Time::Now() { return State().Clock->Now(); }
std::int64_t Time::FileTimeNow() { return State().Clock->FileTime(); }

}  // namespace engine
