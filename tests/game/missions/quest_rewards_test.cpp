// Quest rewards: what is paid and logged, and the reward panel's double buttons.

#include <algorithm>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/missions/panels/quest_panels.h"
#include "game/missions/panels/qwest_complete_panel.h"
#include "game/missions/quests/qwest_profile.h"
#include "tests/game/missions/quest_fixture.h"

namespace missions_test {
namespace {
using game::core::PlayerInfoManager;
using game::missions::panels::QwestCompletePanel;
using game::missions::quests::UniversalReward;

// Adds the player's counters and the log that rewards write to. The frame at the end of the
// constructor lets both start before a test pays anything.
class QuestRewards : public QuestFixture {
protected:
    QuestRewards() {
        world.CreateObject("counters").Add<PlayerInfoManager>();
        log = &world.CreateObject("log").Add<game::interface::InGameLogManager>();
        log->StartedShowTime = 0;
        Frames(1);
    }
    // Runs five frames first so that new lines have time to appear, then returns its own copy of
    // the texts.
    std::vector<std::string> Logged() {
        Frames(5);
        const auto shown = log->ShownTexts();
        return {shown.begin(), shown.end()};
    }
    game::interface::InGameLogManager* log = nullptr;
};

TEST_F(QuestRewards, GemsArePaidAndLoggedAsThePlainAmountAtAnyVipLevel) {
    // A level above 0 is needed here: it adds a bonus to money, and the test shows that gems get
    // none.
    PlayerInfoManager::SetVipLevel(2);
    const int gems = PlayerInfoManager::Gems();
    UniversalReward reward;
    reward.MoneyReward = 10;
    reward.RewardInGems = true;
    reward.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 10);
    const auto lines = Logged();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("10"), std::string::npos) << lines[0];
    // A bonus is written as the amount, a plus and the extra, so a line without "+ " shows the
    // plain amount.
    EXPECT_EQ(lines[0].find('+' + std::string(" ")), std::string::npos) << lines[0];

    // Money shows its VIP bonus, which it is paid.
    UniversalReward money;
    money.MoneyReward = 100;
    money.GiveReward();
    const auto moneyLines = Logged();
    ASSERT_FALSE(moneyLines.empty());
    // Looks at the last line, because the gem line from before may still be in the log.
    EXPECT_NE(moneyLines.back().find("100 + "), std::string::npos) << moneyLines.back();
}

// Each double button shows only for a reward with its part, pays that part once more in its own
// currency (also at VIP level 0) and hides once used.
TEST_F(QuestRewards, DoubleButtonsPayTheirPartOnceAndShowOnlyWithIt) {
    auto& hud = world.CreateObject("hud");
    auto& panel = hud.Add<QwestCompletePanel>();
    // Plain objects under the hud are enough, since the test calls the panel's methods itself and
    // reads only whether each button is active.
    auto button = [&](const char* name) {
        auto& object = world.CreateObject(name);
        object.SetParent(&hud, false);
        return engine::Ref<engine::SceneObject>(object);
    };
    panel.m_DoubleCrash = button("crash");
    panel.m_DoubleExp = button("exp");
    panel.m_btnConinue = button("continue");
    panel.MissionCompletePanel = button("panel");
    int experience = 0;
    // Collects the amounts in a local sum, so the test can tell what each call paid.
    game::missions::GameMissionsPorts().AddExperience = [&](int amount, bool) { experience += amount; };
    // At level 0 there is no VIP bonus, so the amounts paid below can come only from the doubling.
    PlayerInfoManager::SetVipLevel(0);

    struct Case {
        int money;
        bool gems;
        int exp;
    };
    // Gems alone, experience alone, then money with experience. Each button is thus seen both with
    // and without its part.
    for (const Case c : {Case{50, true, 0}, Case{0, false, 30}, Case{70, false, 20}}) {
        UniversalReward reward;
        reward.MoneyReward = c.money;
        reward.RewardInGems = c.gems;
        reward.ExperienceReward = c.exp;
        panel.ShowCompletedQwestInfo("任务完成", reward);
        EXPECT_TRUE(panel.Shown());
        EXPECT_TRUE(game::core::GameplayUtils::OnPause());
        EXPECT_EQ(panel.m_DoubleCrash->ActiveSelf(), c.money > 0);
        EXPECT_EQ(panel.m_DoubleExp->ActiveSelf(), c.exp > 0);

        // Read after the panel is shown, so the differences below hold only what the double
        // buttons pay.
        const int gems = PlayerInfoManager::Gems(), money = PlayerInfoManager::Money(), before = experience;
        // Pressed twice on purpose: the third case must add 70 money and 20 experience, not 140
        // and 40. A button whose part is 0 must add nothing even when its method is called.
        for (int twice = 0; twice < 2; ++twice) {
            panel.DoubleCrash();
            panel.DoubleExp();
        }
        // The part is paid in its own currency: 50 gems raise the gems by 50 and leave the money
        // as it was.
        EXPECT_EQ(PlayerInfoManager::Gems() - gems, c.gems ? c.money : 0);
        EXPECT_EQ(PlayerInfoManager::Money() - money, c.gems ? 0 : c.money);
        EXPECT_EQ(experience - before, c.exp);
        EXPECT_FALSE(panel.m_DoubleCrash->ActiveSelf());
        EXPECT_FALSE(panel.m_DoubleExp->ActiveSelf());
        // Also ends the pause, so the next case starts with the game running and its pause check
        // means something.
        panel.HideQwestInfo();
        EXPECT_FALSE(panel.Shown());
        EXPECT_FALSE(game::core::GameplayUtils::OnPause());
    }
}

TEST_F(QuestRewards, GuidanceToggleShowsTheStoredSetting) {
    // Stored as off while the switch is set to on below, so the test passes only if the stored
    // value reaches the switch.
    game::missions::quests::QwestProfile::SetQwestArrow(false);
    auto& object = world.CreateObject("toggle");
    // Inactive until Switch is assigned; the toggle takes over the setting when the object becomes
    // active.
    object.SetActive(false);
    auto& toggle = object.Add<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(true);
    object.Add<game::missions::panels::QwestArrowToggle>().Switch = engine::Ref<engine::Toggle>(toggle);
    object.SetActive(true);
    EXPECT_FALSE(toggle.IsOn());
    // Showing the setting must not write to it, so the stored value has to be off still.
    EXPECT_FALSE(game::missions::quests::QwestProfile::QwestArrow());
}

}  // namespace
}  // namespace missions_test
