#pragma once
// The two stored quest values: the names of the completed quests and the guidance setting.

#include <map>
#include <string>

namespace game::missions::quests {

struct QwestProfile {
    /// Name -> true of every completed quest; missing reads as empty.
    static std::map<std::string, bool> QwestStatus();
    static void SetQwestStatus(const std::map<std::string, bool>& status);
    /// The guidance arrows are on; missing reads as true.
    static bool QwestArrow();
    static void SetQwestArrow(bool on);
};

}  // namespace game::missions::quests
