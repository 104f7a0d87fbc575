/*
 * Times named stretches of code with stopwatches kept in one map that all callers share. Start
 * resets an entry, Stop banks the time since then, and GetResults formats whatever is there,
 * running or not. Nothing locks the map, so calls must not overlap across threads.
 */
#include "game/controls/utils/profiler.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/process_state.h"

namespace game::controls {

// Both statics are set up on the first call, so the clearing callback is registered just once.
// After it has run, Stop throws for keys that were started earlier.
std::map<std::string, Profiler::Stopwatch>& Profiler::TimeSegments() {
    static std::map<std::string, Stopwatch> timeSegments;
    static const bool registered = [] {
        engine::RegisterProcessState([] { timeSegments.clear(); });
        return true;
    }();
    (void)registered;
    return timeSegments;
}

void Profiler::Start(const std::string& key) {
    Stopwatch& watch = TimeSegments()[key];
    watch.Elapsed = {};
    watch.Started = std::chrono::steady_clock::now();
    watch.Running = true;
}

void Profiler::Stop(const std::string& key) {
    auto found = TimeSegments().find(key);
    if (found == TimeSegments().end()) throw engine::Error("no stopwatch named " + key);
    Stopwatch& watch = found->second;
    // The check makes a second Stop add nothing.
    if (watch.Running) watch.Elapsed += std::chrono::steady_clock::now() - watch.Started;
    watch.Running = false;
}

std::vector<std::string> Profiler::GetResults() {
    std::vector<std::string> lines;
    for (const auto& [key, watch] : TimeSegments()) {
        auto elapsed = watch.Elapsed;
        // A running stopwatch is measured up to now in a local copy, so reading does not stop it.
        if (watch.Running) elapsed += std::chrono::steady_clock::now() - watch.Started;
        // Both figures are the same total in different units, each cut to a whole number; they are
        // not meant to be added.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
        lines.push_back(fmt::format("{} {} [ms] | {} [us]", key, ms, us));
    }
    return lines;
}

}  // namespace game::controls
