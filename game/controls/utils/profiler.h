#pragma once
// Named stopwatches for the camera mode's debug text. Wall-clock time, for display only.

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace game::controls {

class Profiler {
public:
    /// Restarts the key's stopwatch from zero, creating it on first use.
    static void Start(const std::string& key);
    /// Stops it. An unknown key throws engine::Error.
    static void Stop(const std::string& key);
    /// One line per key in key order: "key 12 [ms] | 12345 [us]"; empty without stopwatches.
    static std::vector<std::string> GetResults();

private:
    struct Stopwatch {
        std::chrono::steady_clock::time_point Started;
        std::chrono::steady_clock::duration Elapsed{};
        bool Running = false;
    };
    static std::map<std::string, Stopwatch>& TimeSegments();
};

}  // namespace game::controls
