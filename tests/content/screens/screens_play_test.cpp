// The screens in the real scenes: the way through menu, game, pause and back; the privacy gate;
// the log, the toast, a quest target's mark and the minimap in play.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/input_injector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/levels/levels_profile.h"
#include "game/interface/log/in_game_log_manager.h"
#include "game/interface/map/mark_for_mini_map.h"
#include "game/interface/map/mini_map.h"
#include "game/interface/marks/ui_mark_manager.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/interface/panels/ui_menu.h"
#include "tests/play/playtest.h"

namespace {
namespace gi = game::interface;

// Drives the interface by object path. Buttons are pressed with injected touches, and results are
// read back from the scene, so a test has to let frames pass between an action and its check.
class ScreensPlay : public play::Playtest {
protected:
    engine::SceneObject* Find(const std::string& path) { return World().Find(path); }
    // A path that finds nothing counts as not shown, just like an object that is inactive itself
    // or under an inactive parent.
    bool Shown(const std::string& path) {
        auto* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    // The object must be active in the hierarchy before it is touched. A failed assertion returns
    // from this helper only: the failure is recorded, and the test goes on with its next step.
    void Press(const std::string& path) {
        auto* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        Press(*object);
    }
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the rectangle. The
    // touch is down for one frame and gets another after its release, so both changes are
    // processed before the caller looks at the result.
    void Press(engine::SceneObject& target) {
        auto* object = &target;
        const auto corners = object->Get<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        Game().Injector().TouchDown(1, middle);
        Frames(1);
        Game().Injector().TouchUp(1, middle);
        Frames(1);
    }
    // Polls `done` once before any frame runs and then after each frame, counting 60 frames to a
    // second: a limit of 2 allows 121 checks. It returns as soon as the condition holds, so a
    // generous limit costs time only on failure.
    template <class F>
    bool Within(double limit, F&& done) {
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return false;
    }
    bool InScene(const char* name) { return World().ActiveScene() == name; }
    // A missing object or text gives a string with the path in it, so a failed comparison shows
    // which path was wrong and no null is followed.
    std::string TextOf(const std::string& path) {
        auto* object = Find(path);
        auto* text = object ? object->Get<engine::Text>() : nullptr;
        return text ? text->Content() : "(none: " + path + ")";
    }
    std::size_t CounterOwners() { return World().FindComponents<game::core::PlayerInfoManager>(true).size(); }
};

TEST_F(ScreensPlay, MenuGamePauseMapSettingsResumeMenuAndGameAgain) {
    Boot();
    ASSERT_TRUE(Within(10, [&] { return InScene("Menu"); }));
    Frames(30);
    // The second round enters the game from a menu that was itself reached from a game, so a
    // second set of counters or a pause left over from the first would show here.
    for (int round = 0; round < 2; ++round) {
        Press("Canvas/MainPanel/Actions/Play");
        ASSERT_TRUE(Within(8, [&] { return InScene("Game"); })) << "round " << round;
        Frames(20);
        EXPECT_EQ(CounterOwners(), 1u) << "the start scene's counters, and no second";
        EXPECT_EQ(TextOf("UI/Canvas/Game/Hud/Money/Value"), "200000");
        Press("UI/Canvas/Game/Hud/PauseButton");
        ASSERT_TRUE(Shown("UI/Canvas/Pause/Pages/Map"));
        EXPECT_TRUE(game::core::GameplayUtils::OnPause());
        ASSERT_NE(gi::MiniMap::Instance(), nullptr);
        EXPECT_TRUE(gi::MiniMap::Instance()->IsFullScreen);
        Press("UI/Canvas/Pause/Column/SettingsTab");
        EXPECT_TRUE(Shown("UI/Canvas/Pause/Pages/SettingsPanel"));
        Press("UI/Canvas/Pause/Column/Resume");
        EXPECT_FALSE(Shown("UI/Canvas/Pause"));
        EXPECT_FALSE(game::core::GameplayUtils::OnPause());
        EXPECT_FALSE(gi::MiniMap::Instance()->IsFullScreen);
        Tap("Escape");
        EXPECT_TRUE(Shown("UI/Canvas/Pause/Pages/Map")) << "Escape opens the pause on its map";
        Tap("Escape");
        EXPECT_FALSE(Shown("UI/Canvas/Pause")) << "and Escape goes back";
        Press("UI/Canvas/Game/Hud/PauseButton");
        Press("UI/Canvas/Pause/Column/ExitToMenu");
        Press("UI/Canvas/YesNoOffer/Card/Yes");
        ASSERT_TRUE(Within(2, [&] { return InScene("Menu"); }));
        // The menu is reached out of a paused game, so leaving has to bring the time scale back to
        // 1.
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        Frames(20);
    }
}

TEST_F(ScreensPlay, AGameStartedStraightInTheGameSceneShowsTheSavedCounters) {
    const auto hud = std::string("UI/Canvas/Game/Hud/");
    Boot("Game");
    Frames(30);
    ASSERT_EQ(CounterOwners(), 1u);
    EXPECT_EQ(TextOf(hud + "Money/Value"), "200000");
    EXPECT_EQ(TextOf(hud + "Gems/Value"), "0");
    EXPECT_EQ(TextOf(hud + "Status/Level/Value"), "1");
    game::core::PlayerInfoManager::SetMoney(1234);
    game::core::PlayerInfoManager::SetGems(7);
    game::core::PlayerInfoManager::SetLevel(3);
    game::core::PlayerInfoManager::SetExperience(250);
    EXPECT_EQ(TextOf(hud + "Money/Value"), "1234") << "the display follows its counter";
    // The first game is shut down before the next one boots, so the values checked below have to
    // survive the restart.
    Shutdown();

    // Started again in the game, on the same save.
    Boot("Game");
    Frames(30);
    ASSERT_EQ(CounterOwners(), 1u);
    EXPECT_EQ(TextOf(hud + "Money/Value"), "1234");
    EXPECT_EQ(TextOf(hud + "Gems/Value"), "7");
    EXPECT_EQ(TextOf(hud + "Status/Level/Value"), "3");
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix "250/" and leaves the number after the slash open.
    EXPECT_EQ(TextOf(hud + "Status/ExperienceText").rfind("250/", 0), 0u) << TextOf(hud + "Status/ExperienceText");
}

TEST_F(ScreensPlay, UntickingThePrivacyToggleStopsThePlayButtonsAndAFreshSaveOpensOnlyLevelOne) {
    Boot("Menu");
    Frames(30);
    auto* toggle = Find("Canvas/MainPanel/Privacy")->Get<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(false);
    Frames(1);
    // The two buttons trade places with the toggle. Press insists on an active object, so the
    // locked one has to be showing before it can be pressed below.
    EXPECT_FALSE(Shown("Canvas/MainPanel/Actions/Play"));
    EXPECT_TRUE(Shown("Canvas/MainPanel/Actions/PlayLocked"));
    Press("Canvas/MainPanel/Actions/PlayLocked");
    EXPECT_FALSE(InScene("Game"));
    ASSERT_NE(gi::DialogMgr::Instance(), nullptr);
    EXPECT_TRUE(gi::DialogMgr::Instance()->IsShown()) << "the reminder toast";
    toggle->SetIsOn(true);
    Frames(1);
    Press("Canvas/MainPanel/Actions/Levels");
    ASSERT_TRUE(Shown("Canvas/LevelsPanel"));
    auto* grid = Find("Canvas/LevelsPanel/Card/Grid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChildCount(), 12);
    EXPECT_TRUE(gi::LevelsProfile::GetLevelInfo(1).IsAvailable());
    EXPECT_FALSE(gi::LevelsProfile::GetLevelInfo(2).IsAvailable());
    // Children count from 0 and levels from 1, so Child(1) is the locked level 2 and Child(0) the
    // open level 1.
    Press(*grid->Child(1));
    // A load may take some frames to show, so the check that nothing loaded waits 40 of them
    // first.
    Frames(40);
    EXPECT_FALSE(InScene("Game")) << "a locked level does not load";
    Press(*grid->Child(0));
    EXPECT_TRUE(Within(3, [&] { return InScene("Game"); })) << "level 1 plays";
}

TEST_F(ScreensPlay, LogToastMarkAndMinimapInPlay) {
    Boot("Game");
    Frames(30);
    auto& log = gi::InGameLogManager::Instance();
    // Five messages are more than the log shows at once, so some have to wait their turn.
    for (int i = 0; i < 5; ++i) log.RegisterNewMessage(gi::MessageType::Money, "100");
    int most = 0;
    // The count rises and falls as messages come and go, so its peak is gathered frame by frame.
    // The 360 frames also give the queue time to empty, which the check on WaitingCount relies on.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Frames(1);
        most = std::max(most, log.ShownCount());
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(log.WaitingCount(), 0);

    // A toast goes after 2.5 s also while the pause is open.
    Press("UI/Canvas/Game/Hud/PauseButton");
    ASSERT_TRUE(game::core::GameplayUtils::OnPause());
    auto* toast = gi::DialogMgr::Instance();
    ASSERT_NE(toast, nullptr);
    toast->ShowDialog("暂无广告");
    // The two checks fall at 2.4 s and 2.6 s, on either side of the toast's end.
    Seconds(2.4);
    EXPECT_TRUE(toast->IsShown());
    Seconds(0.2);
    EXPECT_FALSE(toast->IsShown());
    Press("UI/Canvas/Pause/Column/Resume");

    // A quest target 10.9 m from the walker.
    auto* player = World().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto& target = World().CreateObject("QuestTarget");
    target.SetPosition(player->Position() + player->Forward() * 10.9f);
    auto* marks = gi::UIMarkManager::Instance();
    ASSERT_NE(marks, nullptr);
    marks->SetTargetStaticMark(&target);
    marks->ActivateStaticMark(true);
    Frames(2);
    auto* label = Find("UI/Canvas/Game/Marks/StaticMark/Distance");
    ASSERT_NE(label, nullptr);
    // 10.9 m reads as 10: the label cuts the fraction off, where rounding would give 11.
    EXPECT_EQ(label->Get<engine::Text>()->Content(), "10 米");

    // The minimap follows the walker and a far mark turns into an edge arrow.
    auto* map = gi::MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    player->SetPosition(player->Position() + engine::Vec3(3, 0, 0));
    Frames(2);
    // Only x and z are compared, as the map's height need not be the walker's.
    EXPECT_NEAR(map->Owner().Position().x, player->Position().x, 0.01);
    EXPECT_NEAR(map->Owner().Position().z, player->Position().z, 0.01);
    auto& far = World().CreateObject("FarMark");
    far.SetPosition(player->Position() + engine::Vec3(0, 0, 300));
    // The object is switched off before the mark is added, so the images are in place by the time
    // it becomes active and draws.
    far.SetActive(false);
    auto& mark = far.Add<gi::MarkForMiniMap>();
    // Both images are cleared and only the arrow gets a sprite, so the mark has no icon and what
    // is checked below is the arrow alone.
    mark.ArrowImage = mark.IconImage = nullptr;
    mark.ArrowImage = std::make_shared<engine::Sprite>();
    far.SetActive(true);
    Frames(2);
    ASSERT_NE(mark.DrawnArrow(), nullptr);
    EXPECT_TRUE(mark.DrawnArrow()->ActiveSelf());
}

}  // namespace
