/*
 * Reads and writes a level's record as two separate save entries; a level never saved reads as
 * locked with no stars.
 */
#include "game/interface/levels/levels_profile.h"

#include "game/core/profile/base_profile.h"

namespace game::interface {

std::string LevelsProfile::GetLevelId(int level, const std::string& param) {
    // Level 3 with StarsKey gives "LevelInfo_3_LevelInfo.StarsCount".
    return "LevelInfo_" + std::to_string(level) + "_" + param;
}

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    LevelInfo info;
    info._isAvailable = core::BaseProfile::ResolveValue<bool>(GetLevelId(level, AvailableKey), false);
    info._starsCount = core::BaseProfile::ResolveValue<int>(GetLevelId(level, StarsKey), 0);
    return info;
}

// Both fields are overwritten as given: a lower star count replaces a higher one, so keeping the
// best result is up to the caller.
void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info) {
    core::BaseProfile::StoreValue<bool>(info._isAvailable, GetLevelId(level, AvailableKey));
    core::BaseProfile::StoreValue<int>(info._starsCount, GetLevelId(level, StarsKey));
}

}  // namespace game::interface
