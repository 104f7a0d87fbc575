// A new game forgets the finished quests.

#include "content/missions/quests/quest_world.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/quests/qwest_profile.h"
#include "tests/game/missions/quest_fixture.h"

namespace missions_test {
namespace {
using game::missions::quests::QwestProfile;

TEST_F(QuestFixture, NewGameForgetsFinishedQuests) {
    content::missions::RegisterQuestProgress();
    // Registering again must do no harm: the clearing below still has to work.
    content::missions::RegisterQuestProgress();
    // Something must be stored first, or the empty check at the end would hold without any
    // clearing.
    QwestProfile::SetQwestStatus({{"First day", true}});
    game::core::BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_TRUE(QwestProfile::QwestStatus().empty());
}

}  // namespace
}  // namespace missions_test
