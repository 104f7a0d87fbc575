// The placements and rewarded videos over a recording plugin: the counters of every placement,
// the plugin's intervals as outside input, tickets standing in for videos, and the buff panel.

#include <functional>

#include "engine/scene/time.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/events/messager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/publisher/mask_mgr.h"
#include "game/publisher/placements/in_game_ad_controller.h"
#include "game/publisher/placements/init_manager.h"
#include "game/publisher/rewards/package_ui_ctl.h"
#include "game/publisher/rewards/reward_buttons.h"
#include "tests/game/publisher/publisher_fixture.h"

using namespace game::publisher;
using publisher_test::FakePlugin;
using Strings = std::vector<std::string>;
namespace core = game::core;

namespace {
// Installs the bridge over a FakePlugin and collects its toasts, so a test can call a placement
// and then compare the commands sent and the texts shown.
class Placements : public publisher_test::PublisherFixture {
protected:
    Placements() {
        plugin = std::make_shared<FakePlugin>();
        bridge = &Install(plugin);
        // One frame lets what the install created start up. The calls made until then are cleared
        // below, so a test counts only the commands it causes itself.
        Frames();
        QuendaCallSDK::Hooks().Toast = [this](const std::string& text) { toasts.push_back(text); };
        plugin->Calls.clear();
    }
    /// The commands sent, by code.
    Strings Sent() const {
        Strings codes;
        for (const auto& call : plugin->Of("QndCallIOS")) codes.push_back(call[0]);
        return codes;
    }
    // Counts exact matches among the QndCallIOS commands; queries sent through
    // QndCallIOSBackString are not included.
    int CountSent(std::string_view code) const {
        int count = 0;
        for (const auto& sent : Sent()) count += sent == code;
        return count;
    }
    // Queues a plugin message and runs one frame, in which the bridge takes it. Its effects can be
    // checked as soon as this returns.
    void Answer(std::string_view method, std::string text) {
        plugin->Send(std::string(method), std::move(text));
        Frames();
    }
    std::shared_ptr<FakePlugin> plugin;
    QuendaCallSDK* bridge = nullptr;
    Strings toasts;
};

// Without an interval the field keeps the default of Data, so a missing interval and an empty one
// are separate cases.
Data State(std::string state, std::optional<std::string> interval) {
    Data data;
    data.state = std::move(state);
    if (interval) data.timeInterval = *interval;
    return data;
}
}  // namespace

// The plugin's intervals are outside input: missing or unreadable ones keep the clocks on a sound
// value instead of zero or garbage.
TEST_F(Placements, UnreadableIntervalsFallBackAndTheClocksGoOn) {
    // Banner is the updateInterval expected after Banner(), Fifty the waiteTime expected after
    // Fifty(). The two fall back to different values, 30 and 50.
    struct Case {
        std::optional<std::string> Interval;
        float Banner, Fifty;
    };
    // The whole text has to be a usable number: "12abc" is refused although it starts with one,
    // and "nan" and "-5" are refused too, while blanks around " 40 " do no harm.
    const std::vector<Case> cases = {
        {std::nullopt, 30, 50}, {"", 30, 50},    {"soon", 30, 50},       {"12abc", 30, 50},
        {"-5", 30, 50},         {"nan", 30, 50}, {"12.5", 12.5f, 12.5f}, {" 40 ", 40, 40},
    };
    for (const auto& c : cases) {
        const std::string label = c.Interval.value_or("(missing)");
        plugin->Calls.clear();
        // Each row starts from 50, so a value left by the row before cannot decide the result.
        bridge->waiteTime = 50;
        bridge->Banner(State("1", c.Interval));
        EXPECT_EQ(bridge->updateInterval, c.Banner) << label;
        bridge->Fifty(State("3", c.Interval));
        EXPECT_EQ(bridge->waiteTime, c.Fifty) << label;
        EXPECT_EQ(Sent(), (Strings{"126", "106"})) << label << ": both adverts still show";
    }
    // The last row left the interval at 40, so the 30 below comes from this unavailable state and
    // not from an earlier call.
    bridge->Banner(State("0", std::nullopt));
    EXPECT_EQ(bridge->updateInterval, 30);
    bridge->Banner(State("not a state", std::nullopt));
    EXPECT_EQ(bridge->updateInterval, 30) << "an unknown state waits like an unavailable banner";

    struct InGame {
        Strings Answer205, Answer310;
        float Interval;
    };
    // 20 is taken only when the first answer has three fields with a whole, non-negative number in
    // the middle and the second answer is "1". A missing third field, "2.5" or a "0" in the second
    // answer gives 15.
    const std::vector<InGame> inGame = {
        {{"1", "20", "0"}, {"1"}, 20},  {{"1", "20", "0"}, {"0"}, 15}, {{"1", "20"}, {"1"}, 15},
        {{"1", "x", "0"}, {"1"}, 15},   {{"1", "", "0"}, {"1"}, 15},   {{"1", "-4", "0"}, {"1"}, 15},
        {{"1", "2.5", "0"}, {"1"}, 15},
    };
    // The middle field labels a failure, so every row needs at least two fields in Answer205.
    for (const auto& c : inGame)
        EXPECT_EQ(InGameAdController::IntervalOf(c.Answer205, c.Answer310), c.Interval) << c.Answer205[1];
}

TEST_F(Placements, TheBannerClockAsksAgainAfterABadAnswerThroughTheRealMessagePath) {
    InitManager::StartGame();
    bridge->ReOpenBanner();
    Frames(2, 0.05);
    ASSERT_EQ(QuendaCallSDK::listEvent().count("126"), 1u) << "the first query goes out at once";
    Answer("ThreadGetState", R"({"id":"126","state":"1","timeInterval":"never"})");
    // The query itself does not travel as a QndCallIOS command, so this single 126 is the banner
    // being shown. The unreadable interval does not hold it back.
    EXPECT_EQ(CountSent("126"), 1);
    EXPECT_EQ(bridge->updateInterval, 30);
    plugin->Calls.clear();
    // Game time on the physics step: quarter-second frames, 25 s and then past 30 s.
    Frames(100, 0.25);
    EXPECT_EQ(QuendaCallSDK::listEvent().count("126"), 0u) << "no query before the 30 s are up";
    // 25 more frames of 0.25 s make 31.25 s since the answer, just past the 30 s fallback.
    Frames(25, 0.25);
    EXPECT_EQ(QuendaCallSDK::listEvent().count("126"), 1u);
    bridge->CloseBanner();
    // The calls were cleared before the wait, so the close command is the only one left, although
    // a second query is pending.
    EXPECT_EQ(Sent(), Strings{"112"});
}

TEST_F(Placements, EveryPlacementFollowsItsCounterAndGate) {
    // Codes absent from the table are answered "0", so each advert this test wants to see needs
    // its "1" here.
    for (const char* code : {"105", "120", "121", "122", "123", "124", "125", "127", "128", "129", "135", "161", "204"})
        plugin->Answers[code] = "1";
    // Calls a placement the given number of times and returns the call numbers, counted from 1,
    // after which the command count of its code had grown. Waiting inside the loop credits a
    // delayed command to the call that caused it.
    const auto shownOn = [&](std::function<void()> place, std::string_view code, int calls) {
        std::vector<int> shown;
        for (int call = 1; call <= calls; ++call) {
            const int before = CountSent(code);
            place();
            Frames(2, 0.6);  // past the delayed ones' second
            if (CountSent(code) > before) shown.push_back(call);
        }
        return shown;
    };
    // Each placement has its own rhythm: every fifth call, only the second, every second, and
    // every call.
    EXPECT_EQ(shownOn([&] { bridge->InsertAd_Dialog(); }, "135", 10), (std::vector<int>{5, 10}));
    EXPECT_EQ(shownOn([&] { bridge->InsertAd_FirstQwest(); }, "161", 4), (std::vector<int>{2}));
    EXPECT_EQ(shownOn([&] { bridge->InsertVd_CloseTurnTable(); }, "129", 6), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(shownOn([&] { bridge->OpenMap(); }, "122", 2), (std::vector<int>{1, 2}));

    // The weapon panel and the shop share one counter: calls 1, 3, 4, 6, 8, 9 of the two together.
    std::vector<int> shared;
    // Odd calls choose a weapon and even ones open the shop. Both codes are summed because the
    // counter runs across the two: calls 1, 3 and 9 fall to the weapon panel and 4, 6 and 8 to the
    // shop.
    for (int call = 1; call <= 10; ++call) {
        const int before = CountSent("120") + CountSent("121");
        call % 2 ? bridge->ChooseWeapon() : bridge->OpenShop();
        Frames(2, 0.6);
        if (CountSent("120") + CountSent("121") > before) shared.push_back(call);
    }
    EXPECT_EQ(shared, (std::vector<int>{1, 3, 4, 6, 8, 9}));

    // The first-game gate closes the gated ones; the first quest's and the icon stay.
    core::BaseProfile::Store().SetInt(core::PlayerPrefeId::FirstGame, 0);
    plugin->Calls.clear();
    bridge->Pause();
    bridge->OpenMap();
    bridge->InsertAd_QuestPage();
    bridge->InsertVd_CloseQuest();
    bridge->IconAd();
    // 1.8 s is longer than the delay of the postponed adverts, so a gated one that slipped through
    // would be in the list by now.
    Frames(3, 0.6);
    EXPECT_EQ(Sent(), Strings{"204"});
}

TEST_F(Placements, TheMaskShowsForAMaskedInterstitialAndGoesWithItsCloseAnswer) {
    // The mask the install made, registered at its start.
    Frames();
    ASSERT_NE(MaskMgr::_Instance(), nullptr);
    auto& maskOwner = *MaskMgr::_Instance();
    auto& blocker = *maskOwner.mask;
    // The blocker starts hidden, so that finding it active later proves that OpenShop raised it.
    blocker.SetActive(false);
    Frames();
    plugin->Answers["121"] = "1";
    plugin->Answers["124"] = "1";
    // Whether the shop shows its advert depends on a counter, so the counter is set here and the
    // next call is one that does.
    bridge->OpenAdTimes = -1;
    bridge->OpenShop();
    EXPECT_TRUE(blocker.ActiveSelf()) << "touches are blocked while the shop's advert opens";
    EXPECT_TRUE(Sent().empty()) << "sent a second later";
    Frames(2, 0.6);
    EXPECT_EQ(Sent(), Strings{"121"});
    // The answer has the form code|result. The mask goes with the answer for the advert that
    // raised it, not after a fixed time.
    Answer("SDKCallQND", "121|0");
    EXPECT_FALSE(blocker.ActiveSelf());

    // This advert is available as well, through the "1" for 124 above, so the missing mask is not
    // due to a missing advert.
    bridge->InsertVd_CloseQuest();
    EXPECT_FALSE(blocker.ActiveSelf()) << "the quest page's closing advert raises no mask";
}

TEST_F(Placements, TheStartUpRunsOnceWhicheverAnswersCome) {
    int healthy = 0;
    // "801" without a result part counts as success just like "801|0", while 802 reports a failed
    // handshake. That makes two successes in three answers.
    for (const char* answer : {"801|0", "802|0", "801"}) {
        Answer("SDKCallQND", answer);
        for (const auto& call : plugin->Of("getGameProgress")) healthy += call[0] == "HealthyTimes";
        // Cleared in every round, or the next one would count the same progress events again.
        plugin->Calls.clear();
    }
    EXPECT_TRUE(bridge->startProtection);
    EXPECT_EQ(bridge->index, 0);
    EXPECT_TRUE(bridge->isBoardAds);
    EXPECT_EQ(healthy, 2) << "after each successful answer";
}

// Every rewarded code grants when its video is watched, once per answer; a ticket stands in for
// the video where the rules allow it.
TEST_F(Placements, RewardedVideosAndTicketsGrantOnce) {
    auto& counters = world.CreateObject("Counters").Add<game::core::PlayerInfoManager>();
    Frames();
    struct Older {
        const char* Code;
        std::function<void()> Ask;
        game::core::GameEvent Event;
    };
    // The older kinds announce their reward as a game event, so each row pairs a code with its
    // request and the event that has to be heard.
    const std::vector<Older> older = {
        {"55", [&] { bridge->TurnTable(); }, game::core::GameEvent::Turntable},
        {"56", [&] { bridge->StaminaNoCost(); }, game::core::GameEvent::StaBuffOn},
        {"57", [&] { bridge->Invincible1min(); }, game::core::GameEvent::HPMaxOn},
        {"58", [&] { bridge->OpenBox(); }, game::core::GameEvent::GetReward},
        {"59", [&] { bridge->QianDao(); }, game::core::GameEvent::QianDao},
    };
    for (const auto& c : older) {
        int heard = 0;
        auto& ear = world.CreateObject("Ear");
        // Count points at the heard of the current round. The listener is therefore removed and
        // its object destroyed before the round ends.
        struct Listener final : engine::Component {
            int* Count = nullptr;
            void Hear() { ++*Count; }
        };
        auto& listener = ear.Add<Listener>();
        listener.Count = &heard;
        game::core::Messager::AddListener(c.Event, listener, &Listener::Hear);

        // With one ticket in stock the first request spends it and grants without a video. The
        // later requests in this round find none and have to ask the plugin.
        bridge->ChangVideoTicketNum(1);
        c.Ask();
        EXPECT_EQ(heard, 1) << c.Code << ": the ticket grants at once";
        EXPECT_EQ(bridge->m_VideoTicketNums, 0) << c.Code;
        plugin->Answers[c.Code] = "3";
        c.Ask();
        EXPECT_EQ(toasts.back(), "暂无广告") << c.Code << ": the older kinds take only \"1\"";
        plugin->Answers[c.Code] = "1";
        plugin->Calls.clear();
        c.Ask();
        EXPECT_EQ(Sent(), Strings{c.Code}) << c.Code;
        Answer("SDKCallQND", std::string(c.Code) + "|0");
        EXPECT_EQ(heard, 2) << c.Code << ": the watched video grants";
        // Further frames give a repeated grant the chance to show: the count stays at 2, one from
        // the ticket and one from the video.
        Frames(3);
        EXPECT_EQ(heard, 2) << c.Code << ": and only once";
        game::core::Messager::RemoveListener(c.Event, listener, &Listener::Hear);
        ear.Destroy();
    }

    const int gems = counters.GetInfoValue(game::core::PlayerInfoType::Gems);
    bridge->ChangVideoTicketNum(1);
    bridge->BuyGems_Free();
    EXPECT_EQ(counters.GetInfoValue(game::core::PlayerInfoType::Gems), gems + 200);
    EXPECT_EQ(bridge->m_VideoTicketNums, 0);
    // The count is checked in the save as well as on the bridge, since a spent ticket must not
    // come back after a restart.
    EXPECT_EQ(core::BaseProfile::Store().GetInt(core::PlayerPrefeId::VideoTicketsNum), 0) << "stored";
    plugin->Calls.clear();
    bridge->BuyGems_Free();
    // at() fails the test with an exception if no query was made, where plain indexing would read
    // past the end.
    EXPECT_EQ(plugin->Of("QndCallIOSBackString").at(0).at(0), "50") << "a second request asks the plugin";

    // The newer kinds: the caller's action is the reward.
    using Ask = void (QuendaCallSDK::*)(Action);
    // The newer requests share one signature, so member pointers let a single loop run the same
    // steps for each.
    const std::vector<std::pair<const char*, Ask>> newer = {
        {"64", &QuendaCallSDK::Vd_DoubleQuestExp}, {"65", &QuendaCallSDK::Vd_DoubleQuestCrash},
        {"66", &QuendaCallSDK::Vd_VIPGift},        {"67", &QuendaCallSDK::Vd_GunGift},
        {"68", &QuendaCallSDK::Vd_InvincibleGift}, {"69", &QuendaCallSDK::Vd_FreeCrash},
        {"70", &QuendaCallSDK::Vd_QianDao15Times},
    };
    for (const auto& [code, ask] : newer) {
        int granted = 0;
        bridge->ChangVideoTicketNum(1);
        (bridge->*ask)([&] { ++granted; });
        EXPECT_EQ(granted, 1) << code << ": the ticket grants at once";
        // The ticket is gone by now, so this request depends on the plugin's "3", which the older
        // kinds above refused.
        plugin->Answers[code] = "3";
        plugin->Calls.clear();
        (bridge->*ask)([&] { ++granted; });
        EXPECT_EQ(Sent(), Strings{code}) << code << ": \"3\" is available for the newer kinds";
        EXPECT_EQ(granted, 1) << code << ": nothing before the answer";
        Answer("SDKCallQND", std::string(code) + "|0");
        EXPECT_EQ(granted, 2) << code;
        // With no ticket and no video there is nothing to grant, so the request may come without
        // an action.
        plugin->Answers[code] = "0";
        (bridge->*ask)(nullptr);
        EXPECT_EQ(toasts.back(), "暂无广告") << code;
    }

    // The free car and tank never spend a ticket and never say there is no video.
    bridge->ChangVideoTicketNum(2);
    // Earlier rounds left toasts behind; the check for silence below needs an empty list.
    toasts.clear();
    plugin->Calls.clear();
    int cars = 0;
    bridge->Vd_FreeCar([&] { ++cars; });
    bridge->Vd_FreeTank([&] { ++cars; });
    EXPECT_EQ(bridge->m_VideoTicketNums, 2);
    EXPECT_EQ(cars, 0);
    EXPECT_TRUE(toasts.empty());
    // Both requests did reach the plugin, so the untouched tickets and the missing toast are not
    // the result of calls that did nothing.
    EXPECT_EQ(plugin->Of("QndCallIOSBackString").size(), 2u);

    // Revival without tickets and with "3": no video for the older kind.
    bridge->ChangVideoTicketNum(-2);
    // ChangVideoTicketNum takes a change, not a total, so the -2 above brings the two tickets back
    // to zero and leaves the decision to this answer.
    plugin->Answers["63"] = "3";
    EXPECT_FALSE(bridge->PlayerDied());
    EXPECT_EQ(toasts.back(), "暂无广告");
}

TEST_F(Placements, TheTicketPageSellsATicketForFiveHundredGems) {
    auto& counters = world.CreateObject("Counters").Add<game::core::PlayerInfoManager>();
    auto& page = world.CreateObject("Page").Add<VideoTicketPage>();
    Frames();
    // One gem short of the price: the purchase is refused and neither gems nor tickets change.
    game::core::PlayerInfoManager::SetGems(499);
    page.BuyVideoTickets();
    EXPECT_EQ(toasts, Strings{"钻石不足"});
    EXPECT_EQ(bridge->m_VideoTicketNums, 0);
    EXPECT_EQ(counters.GetInfoValue(game::core::PlayerInfoType::Gems), 499);
    // Exactly the price is enough, and it leaves 0 gems.
    game::core::PlayerInfoManager::SetGems(500);
    page.BuyVideoTickets();
    EXPECT_EQ(toasts.back(), "购买成功，视频券+1");
    EXPECT_EQ(bridge->m_VideoTicketNums, 1);
    EXPECT_EQ(counters.GetInfoValue(game::core::PlayerInfoType::Gems), 0);
}

namespace {
// Builds the buff panel by hand under one object and wires its references as a scene would, with a
// listener that records the states the panel announces. Tests then grant buffs through plugin
// answers and step the clock a second at a time.
class BuffPanel : public Placements {
protected:
    BuffPanel() {
        auto& root = world.CreateObject("Rewards");
        staminaButton = &root.AddChild("StaminaBuff").Add<engine::Button>();
        hpButton = &root.AddChild("InvincibleBuff").Add<engine::Button>();
        staminaHolder = &root.AddChild("StaminaTime");
        hpHolder = &root.AddChild("InvincibleTime");
        staminaText = &staminaHolder->AddChild("Time").Add<engine::Text>();
        hpText = &hpHolder->AddChild("Time").Add<engine::Text>();
        panel = &root.Add<CPackageUICtl>();
        panel->m_StaMaxBtn = engine::Ref<engine::Button>(*staminaButton);
        panel->m_HPMaxBtn = engine::Ref<engine::Button>(*hpButton);
        panel->m_StaTxtFather = engine::Ref<engine::SceneObject>(*staminaHolder);
        panel->m_HPTxtFather = engine::Ref<engine::SceneObject>(*hpHolder);
        panel->m_StaText = engine::Ref<engine::Text>(*staminaText);
        panel->m_HPText = engine::Ref<engine::Text>(*hpText);
        // The ear sits on an object of its own, so it goes on recording after the panel's object
        // is destroyed. It is attached before the first frame, so no announcement is missed.
        auto& ear = world.CreateObject("Ear").Add<StateEar>();
        game::core::Messager::AddListener(game::core::GameEvent::StaBuffState, ear, &StateEar::Stamina);
        game::core::Messager::AddListener(game::core::GameEvent::ChangeInvincibleState, ear, &StateEar::Invincible);
        states = &ear;
        Frames();
    }
    // Keeps every announcement in order instead of the latest state, so a repeated or premature
    // change shows up in the comparison.
    struct StateEar final : engine::Component {
        std::vector<bool> stamina, invincible;
        void Stamina(bool on) { stamina.push_back(on); }
        void Invincible(bool on) { invincible.push_back(on); }
    };
    // The world owns these objects; the pointers must not be used once a test has destroyed the
    // panel's object.
    engine::Button *staminaButton = nullptr, *hpButton = nullptr;
    engine::SceneObject *staminaHolder = nullptr, *hpHolder = nullptr;
    engine::Text *staminaText = nullptr, *hpText = nullptr;
    CPackageUICtl* panel = nullptr;
    StateEar* states = nullptr;
};
}  // namespace

TEST_F(BuffPanel, TheStaminaBuffCountsDownInRealTimeAndBlinksAtTheEnd) {
    engine::Time::SetTimeScale(0);  // granted from a paused panel: the game runs again
    Answer("SDKCallQND", "56|0");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(staminaText->Content(), "03:00");
    EXPECT_FALSE(staminaButton->Owner().ActiveSelf());
    EXPECT_TRUE(staminaHolder->ActiveSelf());
    EXPECT_EQ(states->stamina, std::vector<bool>{true});
    Frames(1, 1.0);
    EXPECT_EQ(staminaText->Content(), "02:59");
    Frames(1, 1.0);
    EXPECT_EQ(staminaText->Content(), "02:58");
    // 2 + 172 = 174 s have passed, which leaves 6 of the 180: the last second without blinking.
    Frames(172, 1.0);
    EXPECT_EQ(staminaText->Content(), "00:06");
    EXPECT_FALSE(panel->StaminaBlinking());
    Frames(1, 1.0);
    EXPECT_EQ(staminaText->Content(), "00:05");
    EXPECT_TRUE(panel->StaminaBlinking());
    // 181 s in all, one past the end, so the closing announcement has been made.
    Frames(6, 1.0);
    EXPECT_EQ(states->stamina, (std::vector<bool>{true, false}));
    EXPECT_TRUE(staminaButton->Owner().ActiveSelf());
    EXPECT_FALSE(staminaHolder->ActiveSelf());
    // The label has to be left switched on after the blinking, or the next buff would count down
    // unseen.
    EXPECT_TRUE(staminaText->Enabled());
    EXPECT_TRUE(states->invincible.empty()) << "the stamina buff leaves invincibility alone";
}

// A second grant while the buff runs starts the three minutes again: the first grant's end timer
// must not cut the new buff short, nor its countdown run beside the new one.
TEST_F(BuffPanel, ASecondGrantRestartsTheBuffInsteadOfRacingTheFirst) {
    // Other timers may be running already, so the tests compare against this count and not against
    // zero.
    const int before = core::TimerScheduler::Count();
    for (const char* answer : {"56|0", "57|0"}) Answer("SDKCallQND", answer);
    Frames(100, 1.0);
    for (const char* answer : {"56|0", "57|0"}) Answer("SDKCallQND", answer);
    EXPECT_EQ(core::TimerScheduler::Count(), before + 4) << "two timers a buff, not four";
    // 190 s after the first grant but only 90 s after the second, so 180 - 90 = 90 s remain, shown
    // as 01:30. An end timer surviving from the first grant would have fired ten seconds ago.
    Frames(90, 1.0);
    EXPECT_EQ(states->stamina, (std::vector<bool>{true, true})) << "still on 190 s after the first grant";
    EXPECT_EQ(states->invincible, (std::vector<bool>{true, true}));
    EXPECT_EQ(staminaText->Content(), "01:30");
    // 185 s after the second grant: each buff ends once, and its timers are gone.
    Frames(95, 1.0);
    EXPECT_EQ(states->stamina, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(states->invincible, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(core::TimerScheduler::Count(), before);
}

TEST_F(BuffPanel, LeavingTheGameScreenTakesTheBuffTimersAlong) {
    const int before = core::TimerScheduler::Count();
    for (const char* answer : {"56|0", "57|0"}) Answer("SDKCallQND", answer);
    EXPECT_EQ(core::TimerScheduler::Count(), before + 4);
    panel->Owner().Destroy();
    Frames();
    EXPECT_EQ(core::TimerScheduler::Count(), before);
    EXPECT_EQ(CPackageUICtl::Instance(), nullptr);
    Answer("SDKCallQND", "56|0");  // nobody listens any more
    // Longer than a whole buff, so a timer that survived the panel would have added a false to the
    // record. The one true comes from the grant before the panel went.
    Frames(200, 1.0);
    EXPECT_EQ(states->stamina, std::vector<bool>{true});
}

TEST_F(BuffPanel, TheDayLongInvincibilityOutlastsTheThreeMinuteBuff) {
    bool dayLong = true;
    QuendaCallSDK::Hooks().LongInvincibility = [&] { return dayLong; };
    Answer("SDKCallQND", "57|0");
    EXPECT_FALSE(hpButton->Owner().ActiveSelf());
    // One second past the three minutes. The buff is over, but the hook still reports
    // invincibility, so no false is announced and the button stays hidden.
    Frames(181, 1.0);
    EXPECT_EQ(states->invincible, std::vector<bool>{true}) << "the buff's end does not end invincibility";
    EXPECT_FALSE(hpButton->Owner().ActiveSelf());
    dayLong = false;
    // The hook captures a local by reference, so it is removed before that local goes out of
    // scope.
    QuendaCallSDK::Hooks().LongInvincibility = nullptr;
}

TEST_F(BuffPanel, TheDialogsFreezeTheGameUntilAnswered) {
    auto& tips = world.CreateObject("Tips");
    panel->m_TipsPanel = engine::Ref<engine::SceneObject>(tips);
    int yes = 0, no = 0;
    // Opening the dialog stops game time. Either answer has to start it again, hide the dialog and
    // run only its own action.
    panel->RegisterMessage("复活？", [&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    panel->NoBtnClick();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(tips.ActiveSelf());
    EXPECT_EQ(no, 1);
    panel->RegisterBoxMessage([&] { ++yes; }, nullptr);
    // The declining action was registered as null, so this click only closes the dialog.
    panel->BoxNoBtnClick();  // no action to run
    panel->ShowLingQuTips("领取", [&] { ++yes; });
    panel->LingQuClick();
    // Only the last dialog was accepted. The yes actions of the two declined ones were dropped and
    // not run later.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The wheel shows on a new day only; a clock set back before the last turn is no new day.
    auto& wheel = world.CreateObject("Wheel");
    wheel.SetActive(false);
    panel->m_TurnTable = engine::Ref<engine::SceneObject>(wheel);
    // File time counts in steps of 100 ns, so a day is 86,400 s x 10,000,000 = 864,000,000,000
    // steps. The last turn is put a day ahead, as if the clock had been set back since.
    core::BaseProfile::StoreValue<std::int64_t>(engine::Time::FileTimeNow() + 864'000'000'000LL,
                                                core::PlayerPrefeId::LastTurnTime);
    panel->CheckTurnTableShow();
    EXPECT_FALSE(wheel.ActiveSelf());
    // A day in the past always falls on an earlier date, whatever hour the test runs at.
    core::BaseProfile::StoreValue<std::int64_t>(engine::Time::FileTimeNow() - 864'000'000'000LL,
                                                core::PlayerPrefeId::LastTurnTime);
    panel->CheckTurnTableShow();
    EXPECT_TRUE(wheel.ActiveSelf());
}
