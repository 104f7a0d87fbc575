/*
 * Reads and writes both values through the base profile; each getter and setter pair must use the
 * same key string, or the getter would no longer see what was stored.
 */
#include "game/missions/quests/qwest_profile.h"

#include "game/core/profile/base_profile.h"

namespace game::missions::quests {

std::map<std::string, bool> QwestProfile::QwestStatus() {
    return core::BaseProfile::ResolveValue<std::map<std::string, bool>>("QwestStatus", {});
}

void QwestProfile::SetQwestStatus(const std::map<std::string, bool>& status) {
    core::BaseProfile::StoreValue(status, "QwestStatus");
}

bool QwestProfile::QwestArrow() { return core::BaseProfile::ResolveValue<bool>("QwestArrow", true); }

void QwestProfile::SetQwestArrow(bool on) { core::BaseProfile::StoreValue(on, "QwestArrow"); }

}  // namespace game::missions::quests
