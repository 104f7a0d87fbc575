// The game screen's root, the yes/no offer, the menu's privacy gate, level records and counter
// displays.

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/events/messager.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/flow/m_application.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"
#include "game/interface/displays/player_info_display.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/levels/level_select_manager.h"
#include "game/interface/levels/levels_profile.h"
#include "game/interface/panels/ui_game.h"
#include "game/interface/panels/ui_menu.h"
#include "game/interface/panels/universal_yes_no_panel.h"
#include "game/publisher/plugin_transport.h"
#include "game/publisher/quenda_call_sdk.h"
#include "interface_fixture.h"

#include <algorithm>

namespace {
namespace gi = game::interface;
using game::core::GameplayUtils;
using game::core::PlayerInfoType;

// The panels are built by hand from scene objects, and the links a loaded scene would supply are
// set in code. Pause, current level, level records and ports are all reached without a panel
// instance, so several tests below end by putting such state back.
class Panels : public interface_test::InterfaceFixture {
protected:
    // The title sits under Header while the message hangs directly under the root, so switching
    // the header area off leaves the message in place. No button for the refusal is linked; the
    // tests call NoClick themselves. The closing frame runs after every link is set, so the panel
    // first updates fully wired.
    gi::UniversalYesNoPanel& MakeOffer() {
        auto& root = Make("Offer");
        root.Add<engine::RectTransform>();
        auto& header = root.AddChild("Header");
        header.Add<engine::RectTransform>();
        auto& title = header.AddChild("Title");
        title.Add<engine::RectTransform>();
        auto& message = root.AddChild("Message");
        message.Add<engine::RectTransform>();
        auto& yes = root.AddChild("Yes");
        yes.Add<engine::RectTransform>();
        auto& offer = root.Add<gi::UniversalYesNoPanel>();
        offer.Content = engine::Ref<engine::RectTransform>(*root.Get<engine::RectTransform>());
        offer.HeaderContent = engine::Ref<engine::RectTransform>(*header.Get<engine::RectTransform>());
        offer.HeaderText = engine::Ref<engine::Text>(title.Add<engine::Text>());
        offer.MessageText = engine::Ref<engine::Text>(message.Add<engine::Text>());
        offer.YesButton = engine::Ref<engine::Button>(yes.Add<engine::Button>());
        Frames(1);
        return offer;
    }
};

// Covers both ways into an offer: from a running game, where the offer causes the pause, and from
// a game already paused. Either way the game runs again once the offer closes.
TEST_F(Panels, AnOfferPausesOnlyARunningGameAndAnyCloseResumes) {
    auto& offer = MakeOffer();
    EXPECT_FALSE(offer.IsShown());
    int yes = 0;
    offer.DisplayOffer("购买?", "确定购买?", [&] { ++yes; }, nullptr, true, true);
    EXPECT_TRUE(offer.IsShown());
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_TRUE(offer.HeaderContent->Owner().ActiveSelf());
    EXPECT_FALSE(offer.YesButton->Interactable()) << "shown, but not pressable";
    // Calling the handler directly bypasses the button's interactable state, so the action runs
    // although the button cannot be pressed yet. The counter goes from 0 to 1 and the pause ends
    // in the same call, with no frame between.
    offer.YesClick();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(GameplayUtils::OnPause());

    // Paused by someone else: no second pause, and closing resumes all the same.
    GameplayUtils::PauseGame();
    // The short form passes one text and one action. The header area, left on by the first offer,
    // must be switched off again here, because the same panel object is reused.
    offer.DisplayOffer("确定要退出游戏吗？", [] {});
    EXPECT_FALSE(offer.HeaderContent->Owner().ActiveSelf()) << "no header, no header area";
    offer.NoClick();
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_FALSE(offer.IsShown());
}

// Level 3 already holds three stars and is won again with two. The record keeps the larger number,
// max(3, 2) = 3, and the win makes level 3 + 1 = 4 available.
TEST_F(Panels, WinningRecordsTheBestStarsAndOpensTheNextLevelOnce) {
    auto& canvas = Make("Canvas");
    auto& switcher = canvas.Add<game::core::MenuPanelManager>();
    auto& won = canvas.AddChild("Won");
    auto& wonPanel = won.Add<engine::Animator>();
    auto& lostPanel = canvas.AddChild("Lost").Add<engine::Animator>();
    auto& root = canvas.Add<gi::UIGame>();
    root.PanelManager = engine::Ref<game::core::MenuPanelManager>(switcher);
    root.WinPanel = engine::Ref<engine::Animator>(wonPanel);
    root.LoosePanel = engine::Ref<engine::Animator>(lostPanel);
    // Complete takes no level number, only the result and the stars, so the current level has to
    // be set first for the right record to be updated.
    game::core::MApplication::SetCurrentLevel(3);
    gi::LevelsProfile::SetLevelInfo(3, {3, true});
    root.Complete(true, 2);
    EXPECT_TRUE(gi::UIGame::IsCompleted());
    EXPECT_EQ(switcher.GetCurrentPanel(), &wonPanel);
    EXPECT_EQ(gi::LevelsProfile::GetLevelInfo(3).StarsCount(), 3) << "a poorer replay keeps the stars";
    EXPECT_TRUE(gi::LevelsProfile::GetLevelInfo(4).IsAvailable());
    // A loss reported after the win must change nothing: the first result holds, and the win panel
    // stays current although a losing panel is linked as well.
    root.Loose();
    EXPECT_EQ(switcher.GetCurrentPanel(), &wonPanel) << "one result a scene";
    // Pins the exact key under which level 4's availability is saved, spelling included. Changing
    // that text would make existing saves unreadable under the new name. Only the presence of a
    // value is checked, not its form.
    EXPECT_EQ(store->GetString("v1_3_LevelInfo_4_LevelInfo.isAvaiable").empty(), false);
    // Pause belongs to GameplayUtils rather than to this scene, so it is lifted here instead of
    // being left for the next test.
    GameplayUtils::ResumeGame();
}

// Level 1 is lost with no record stored for level 2, so level 2 must still read as locked. Only
// the losing panel is linked, which shows that this path does without a win panel.
TEST_F(Panels, LosingNeverOpensALevel) {
    auto& canvas = Make("Canvas");
    auto& switcher = canvas.Add<game::core::MenuPanelManager>();
    auto& lostPanel = canvas.AddChild("Lost").Add<engine::Animator>();
    auto& root = canvas.Add<gi::UIGame>();
    root.PanelManager = engine::Ref<game::core::MenuPanelManager>(switcher);
    root.LoosePanel = engine::Ref<engine::Animator>(lostPanel);
    game::core::MApplication::SetCurrentLevel(1);
    root.Loose();
    EXPECT_EQ(switcher.GetCurrentPanel(), &lostPanel);
    EXPECT_FALSE(gi::LevelsProfile::GetLevelInfo(2).IsAvailable());
    GameplayUtils::ResumeGame();
}

TEST_F(Panels, OpeningThePauseTellsItsListenersBeforeTheClockStops) {
    auto& canvas = Make("Canvas");
    auto& root = canvas.Add<gi::UIGame>();
    // Starts as true so that the later check for false also fails if the listener is never called;
    // only a call made while the game still runs can set it to false.
    bool pausedWhenTold = true;
    int portCalls = 0;
    root.OnPausePanelOpen.Add(root, [&] { pausedWhenTold = GameplayUtils::OnPause(); });
    // A second listener sits on the shared interface port, which reaches code that has no link to
    // this panel. One opening must raise it exactly once.
    game::core::GamePorts().Interface.PausePanelOpen.Add(root, [&] { ++portCalls; });
    root.OpenPauseMap();
    EXPECT_FALSE(pausedWhenTold);
    EXPECT_EQ(portCalls, 1) << "the counters store themselves";
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();
}

TEST_F(Panels, AFreshSaveOpensOnlyTheFirstLevel) {
    // Stands in for the level button prefab: a controller, its button and three star objects, the
    // parts the level list fills in for each level.
    engine::Template button("Level", [](engine::SceneObject& root) {
        root.Add<engine::RectTransform>();
        auto& controller = root.Add<gi::LevelButtonController>();
        controller.Button = engine::Ref<engine::Button>(root.Add<engine::Button>());
        for (int i = 0; i < 3; ++i) controller.Stars.emplace_back(root.AddChild("Star"));
    });
    // Level 2 has two stars on record but is not open. This separates the two facts: if the stars
    // followed the record alone, two would be lit instead of none.
    gi::LevelsProfile::SetLevelInfo(2, {2, false});
    // Fields are set before creation, on an object that is still inactive.
    auto& holder = Make("Holder");
    holder.SetActive(false);
    auto& levels = holder.Add<gi::LevelSelectManager>();
    levels.LevelButtonPrefab = &button;
    levels.LevelsCount = 4;
    // Activation is what creates the buttons. They are counted straight afterwards without running
    // a frame, so creation has to finish within this call.
    holder.SetActive(true);
    const auto buttons = holder.GetAllInChildren<gi::LevelButtonController>();
    ASSERT_EQ(buttons.size(), 4u);
    // Buttons count from 0 and levels from 1, so buttons[0] is level 1 and buttons[1] is the level
    // 2 recorded above. Level 1 has no record here and is open all the same.
    EXPECT_TRUE(buttons[0]->Button->Interactable());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(buttons[static_cast<std::size_t>(i)]->Button->Interactable()) << i;
    int lit = 0;
    for (auto& star : buttons[1]->Stars) lit += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 0) << "a locked level shows no stars";
}

TEST_F(Panels, ThePrivacyToggleSwapsTheWorkingPlayButtonsForTheirBlockers) {
    // A plugin that says yes to every query, "400" (show the privacy toggle) among them.
    struct YesPlugin final : game::publisher::PluginTransport {
        bool FindClass(std::string_view) override { return true; }
        void CallStatic(std::string_view, std::span<const std::string> args) override {
            // Arguments of all calls go into one flat list, so the test can look for a reported
            // text without knowing which method carried it or at which position.
            for (const auto& arg : args) sent.push_back(arg);
        }
        std::string CallStaticString(std::string_view, std::span<const std::string>) override { return "1"; }
        void TakeMessages(std::vector<game::publisher::PluginMessage>&) override {}
        std::vector<std::string> sent;
    };
    auto plugin = std::make_shared<YesPlugin>();
    game::publisher::QuendaCallSDK::SetTransport(plugin);
    auto& menuObject = Make("Menu");
    auto& play = Make("Play");
    auto& blocker = Make("Blocker");
    auto& toggleObject = Make("Toggle");
    toggleObject.Add<engine::RectTransform>();
    auto& toggle = toggleObject.Add<engine::Toggle>();
    // The toggle begins unticked and silent, so finding it ticked after the first frame proves
    // that the menu set it.
    toggle.SetIsOnWithoutNotify(false);
    auto& menu = menuObject.Add<gi::UIMenu>();
    // The two lists work the other way round from how their names read: objects in
    // m_PlayButtonMask show while the toggle is ticked, and those in m_PlayButtons show while it
    // is not.
    menu.m_PlayButtonMask = {engine::Ref<engine::SceneObject>(play)};
    menu.m_PlayButtons = {engine::Ref<engine::SceneObject>(blocker)};
    menu.m_ToggleAbout = engine::Ref<engine::Toggle>(toggle);
    Frames(1);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(play.ActiveSelf());
    EXPECT_FALSE(blocker.ActiveSelf());
    EXPECT_FALSE(toggleObject.ActiveSelf()) << "hidden until the start succeeded";
    game::core::Messager::Broadcast(game::core::GameEvent::InitSucceed);
    EXPECT_TRUE(toggleObject.ActiveSelf());
    // SetIsOn notifies its listeners, unlike the silent setter used above, so the swap and the
    // report to the plugin both happen inside this call.
    toggle.SetIsOn(false);
    EXPECT_FALSE(play.ActiveSelf());
    EXPECT_TRUE(blocker.ActiveSelf());
    toggle.SetIsOn(true);
    EXPECT_TRUE(play.ActiveSelf());
    EXPECT_FALSE(blocker.ActiveSelf());
    const auto& sent = plugin->sent;
    EXPECT_NE(std::find(sent.begin(), sent.end(), "取消勾选了隐私"), sent.end()) << "the untick is reported";
    // The transport is static and would otherwise keep answering yes to later tests.
    game::publisher::QuendaCallSDK::SetTransport(nullptr);
}

// The manager is created in the constructor, so it exists before any test body changes a value or
// adds a display that listens to it.
class Counters : public interface_test::InterfaceFixture {
protected:
    Counters() { counters = &Make("Counters").Add<game::core::PlayerInfoManager>(); }
    game::core::PlayerInfoManager* counters = nullptr;
};

TEST_F(Counters, EachDisplayListensOnceWhileHiddenAndNotAfterItIsGone) {
    auto& money = Make("Money");
    auto& label = money.AddChild("Value");
    label.Add<engine::RectTransform>();
    money.SetActive(false);
    auto& display = money.Add<gi::PlayerIntInfoDisplay>();
    display.TextLink = engine::Ref<engine::Text>(label.Add<engine::Text>());
    display.BeforeText = "$";
    // Three on-off cycles leave the display hidden. The 500 set below can then reach it only
    // through a subscription that outlives deactivation.
    for (int i = 0; i < 3; ++i) {
        money.SetActive(true);
        money.SetActive(false);
    }
    int calls = 0;
    // This listener is tied to the manager and not to the display, so it goes on counting after
    // the display is destroyed: once for 500 and once for 600, two in all.
    counters->AddOnValueChangedEvent(PlayerInfoType::Money, *counters, [&](int) { ++calls; });
    game::core::PlayerInfoManager::SetMoney(500);
    EXPECT_EQ(display.InfoValue, 500) << "hidden, but still listening";
    money.SetActive(true);
    EXPECT_EQ(display.TextLink->Content(), "$500");
    money.Destroy();
    // The frame lets the destruction finish before the next change is sent out.
    Frames(1);
    game::core::PlayerInfoManager::SetMoney(600);  // must not reach the destroyed display
    EXPECT_EQ(calls, 2);
}

// The button switches its own object on and off. It therefore has to hear the change from 0 to 2
// while inactive, or it could never come back.
TEST_F(Counters, TheUpgradeButtonFollowsThePointsAlsoWhileHidden) {
    // Set before the button is added, because its first state is taken from the current points,
    // with no change event to prompt it.
    game::core::PlayerInfoManager::SetUpgradePoints(0);
    auto& button = Make("Upgrade");
    button.Add<gi::LevelUpedButton>();
    EXPECT_FALSE(button.ActiveSelf());
    game::core::PlayerInfoManager::SetUpgradePoints(2);
    EXPECT_TRUE(button.ActiveSelf());
    game::core::PlayerInfoManager::SetUpgradePoints(0);
    EXPECT_FALSE(button.ActiveSelf()) << "spending the last point hides it at once";
}

TEST_F(Counters, TheExperienceShowsTheNextLevelsNeed) {
    // The hook returns the same need for any level, so the expected texts do not depend on the
    // level the player is on.
    gi::Hooks().ExpForNextLevel = [](int) { return 1100; };
    auto& bar = Make("Experience");
    auto& text = bar.AddChild("Text");
    text.Add<engine::RectTransform>();
    bar.SetActive(false);
    auto& display = bar.Add<gi::PlayerExperienceDisplay>();
    display.TextLink = engine::Ref<engine::Text>(text.Add<engine::Text>());
    bar.Add<engine::RectTransform>();
    display.SliderLink = engine::Ref<engine::Slider>(bar.Add<engine::Slider>());
    // The value changes while the bar is hidden, and activation alone must bring text and slider
    // up to date. The slider works in raw points, 250 of 1100, not in a fraction from 0 to 1.
    game::core::PlayerInfoManager::SetExperience(250);
    bar.SetActive(true);
    EXPECT_EQ(display.TextLink->Content(), "250/1100");
    EXPECT_FLOAT_EQ(display.SliderLink->MaxValue(), 1100);
    EXPECT_FLOAT_EQ(display.SliderLink->Value(), 250);
}

}  // namespace
