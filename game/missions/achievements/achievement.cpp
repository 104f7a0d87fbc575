/*
 * Carries one achievement's record between memory and the profile store, with achievementName as
 * the key.
 */
#include "game/missions/achievements/achievement.h"

#include "engine/store/key_value_store.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/achievements/achievement_book.h"

namespace game::missions::achievements {

void Achievement::Init() { achiveParams = {false, 0, 0}; }

void Achievement::SaveAchiev() {
    core::BaseProfile::StoreValue(achiveParams, achievementName);
    core::BaseProfile::Store().Flush();
}

void Achievement::LoadAchiev() { achiveParams = core::BaseProfile::ResolveValue(achievementName, achiveParams); }

void Achievement::AchievComplite() {
    achiveParams.isDone = true;
    // Stored before the book is told; the call is virtual, so a kind's extra data goes out with
    // it.
    SaveAchiev();
    if (auto* book = AchievementBook::Instance()) book->Completed(*this);
}

}  // namespace game::missions::achievements
