// The bridge's calls, its dispatch of the plugin's messages and its failures, through a recording
// plugin and the real message path (the transport's queue, taken in the bridge's frame).

#include <algorithm>
#include <functional>

#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/platform/download.h"
#include "engine/scene/time.h"
#include "engine/store/json_value.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/events/messager.h"
#include "game/core/ports.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/publisher/mask_mgr.h"
#include "tests/game/publisher/publisher_fixture.h"

using namespace game::publisher;
using publisher_test::FakePlugin;
using Strings = std::vector<std::string>;

namespace {
// Messager listeners are registered as a component and one of its member functions, so counting an
// event takes a component in the world and not just a lambda.
class Ear final : public engine::Component {
public:
    int Heard = 0;
    void Hear() { ++Heard; }
};

class PublisherBridge : public publisher_test::PublisherFixture {
protected:
    // The plugin is shared with the transport, so a test can set its answers and read its calls
    // while the bridge uses it. The bridge itself is only pointed at, not owned here.
    PublisherBridge() {
        plugin = std::make_shared<FakePlugin>();
        bridge = &Install(plugin);
        plugin->Calls.clear();  // the handshake's "800"
    }
    std::shared_ptr<FakePlugin> plugin;
    QuendaCallSDK* bridge = nullptr;
};
}  // namespace

TEST_F(PublisherBridge, CommandArgumentsBecomeTwoPluginArguments) {
    struct Case {
        Strings Given, Sent;
    };
    // Short lists are filled up with "strNull". A list of three is not cut to two: the plugin then
    // gets "strNull" twice and none of the given values.
    const std::vector<Case> cases = {{{}, {"strNull", "strNull"}},
                                     {{"a"}, {"a", "strNull"}},
                                     {{"a", "b"}, {"a", "b"}},
                                     {{"a", "b", "c"}, {"strNull", "strNull"}}};
    for (const auto& c : cases) {
        plugin->Calls.clear();
        QuendaCallSDK::QndCallSDK("905", c.Given);
        QuendaCallSDK::OnlyMsgCallSDK("203", c.Given);
        Strings command{"905"}, details{"203"};
        command.insert(command.end(), c.Sent.begin(), c.Sent.end());
        details.insert(details.end(), c.Sent.begin(), c.Sent.end());
        EXPECT_EQ(plugin->Of("QndCallIOS"), std::vector<Strings>{command}) << c.Given.size();
        EXPECT_EQ(plugin->Of("QndCallAdListener"), std::vector<Strings>{details}) << c.Given.size();
    }
    EXPECT_TRUE(Logged("905   检查"));
    // The log lists every argument given, even in the case of three, where the plugin received
    // none of them.
    EXPECT_TRUE(Logged("905:a,b,c,"));

    plugin->Calls.clear();
    // Padding differs by call: closing an advert and reporting progress fill the unused places
    // with empty strings, while QndCallFireBase goes out through the same plugin method as the
    // progress call but fills with "strNull".
    QuendaCallSDK::QndCallCloseAd("203");
    QuendaCallSDK::QndCallSDKGameProgress("GetTaskNum", "第一章");
    QuendaCallSDK::QndCallFireBase("id", "p", {"x"});
    EXPECT_EQ(plugin->Of("QndCallCloseAd"), (std::vector<Strings>{{"203", "", ""}}));
    EXPECT_EQ(plugin->Of("getGameProgress"),
              (std::vector<Strings>{{"GetTaskNum", "第一章", "", "", ""}, {"id", "p", "x", "strNull", "strNull"}}));

    plugin->Answers["205"] = "1,20,0";
    // The plugin answers with one text, which is split at the commas.
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("205"), (Strings{"1", "20", "0"}));
    EXPECT_TRUE(Logged("abc + 查询 205"));
}

TEST_F(PublisherBridge, AFailingOrMissingPluginIsLoggedAndReadsUnavailable) {
    plugin->Answers["55"] = "1";
    plugin->Throws = true;
    // A throwing plugin gives the same "0" as an advert that is not available, so callers need no
    // separate error path. The stored answer "1" must not get through.
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), Strings{"0"});
    QuendaCallSDK::QndCallSDK("905");
    EXPECT_TRUE(Logged("not find functhe plugin broke"));
    QuendaCallSDK::QndCallSDKGameProgress("KaiPingTimes");
    // Exactly one error so far: the failed query and the failed command above were logged below
    // error level, and only the progress call counts as an error.
    EXPECT_EQ(errors, Strings{"测试:not find functhe plugin broke"});
    bool answered = false;
    QuendaCallSDK::SendQueryStateID("126", [&](const Data&) { answered = true; });
    EXPECT_EQ(errors.back(), "发送查询状态id出错 the plugin broke");
    EXPECT_EQ(QuendaCallSDK::listEvent().count("126"), 1u) << "the callback stays stored";
    // With the plugin failing, an identity is still supplied. Only its shape is checked: four
    // characters for each of the first two IDs and 16 lowercase hexadecimal digits for the third.
    const AppConfig fallback = AppConfig::Parse(QuendaCallSDK::QndCallIOSBackAppIdCpId());
    EXPECT_EQ(fallback.CPID.size(), 4u);
    EXPECT_EQ(fallback.APPID.size(), 4u);
    EXPECT_EQ(fallback.OAID.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(fallback.OAID.size(), 16u);

    // No class: the bridge asks again on each call, and finds it once it is there.
    QuendaCallSDK::SetTransport(plugin);
    // Throws is turned off first, so that the failures below come from the class not being found
    // and from nothing else.
    plugin->Throws = false;
    plugin->HasClass = false;
    plugin->Calls.clear();
    QuendaCallSDK::QndCallSDK("905");
    EXPECT_TRUE(Logged("not find java classcom.velkorine.sdk.QndPlugin"));
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), Strings{"0"});
    // Without the class no command reaches the plugin at all; it is dropped and not kept for
    // later, so the "905" above is not sent once the class appears.
    EXPECT_TRUE(plugin->Of("QndCallIOS").empty());
    plugin->HasClass = true;
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), Strings{"1"});
    EXPECT_FALSE(answered);
}

TEST_F(PublisherBridge, EachStateQueryIsAnsweredOnceAndOnlyTheLatestCallbackRuns) {
    std::vector<std::string> ran;
    QuendaCallSDK::SendQueryStateID("126", [&](const Data&) { ran.push_back("first"); });
    // The second callback replaces the first under the same ID, yet both queries still go out to
    // the plugin.
    QuendaCallSDK::SendQueryStateID("126", [&](const Data& d) { ran.push_back("second " + d.timeInterval); });
    EXPECT_EQ(plugin->Of("getAndRe"), (std::vector<Strings>{{"126", "", ""}, {"126", "", ""}}));
    plugin->Send("ThreadGetState", R"({"id":"126","state":"1","timeInterval":"30"})");
    // The first answer uses the callback up, so this repeat finds nobody waiting and is logged as
    // an error. The parsed answer stays readable in dataMessage.
    plugin->Send("ThreadGetState", R"({"id":"126","state":"1","timeInterval":"30"})");
    Frames();
    EXPECT_EQ(ran, Strings{"second 30"});
    EXPECT_EQ(errors, Strings{"异步查询状态 出错"});
    EXPECT_EQ(bridge->dataMessage.state, "1");
}

TEST_F(PublisherBridge, InitAnswersAndLoadingRunOnlyTheActionsThatAreStored) {
    auto& ear = world.CreateObject("Ear").Add<Ear>();
    game::core::Messager::AddListener(game::core::GameEvent::InitSucceed, ear, &Ear::Hear);
    bridge->InitAndroidAction = nullptr;
    // Without a stored action both answers go through; "801" with or without fields alike.
    for (const char* answer : {"801", "802|0", "801|0|extra"}) plugin->Send("SDKCallQND", answer);
    plugin->Send("LoadSuccessed");
    Frames();
    // Three answers but two events: "802" does not announce success, and it sends no "500" either.
    EXPECT_EQ(ear.Heard, 2);
    EXPECT_EQ(plugin->Of("QndCallIOS").size(), 2u) << "\"500\" after each \"801\"";
    EXPECT_TRUE(bridge->isInitSucced);
    EXPECT_FALSE(bridge->startTime);
    // Calling an empty std::function throws, so a log line with "failed" would reveal an action
    // run without a check.
    EXPECT_FALSE(Logged("failed")) << "an empty action was run";

    int inits = 0;
    bridge->InitAndroid([&] { ++inits; });
    plugin->Send("SDKCallQND", "802|0");
    plugin->Send("SDKCallQND", "801|0");
    Frames();
    // The action runs on "802" as well as on "801", and it stays stored after the first run.
    EXPECT_EQ(inits, 2);

    // The scene loader's loading advert passes no follow-up; its close answer then only resumes.
    store.SetInt("FirstLoading", 1);
    plugin->Answers = {{"305", "1"}, {"113", "1"}};
    // The game is stopped by hand so that the resume after the close answer can be seen as a
    // change from 0 to 1.
    engine::Time::SetTimeScale(0);
    game::core::GamePorts().Publisher.Loading(nullptr);
    // Set by the request itself, before any answer has been handled; the answer is what clears it
    // again.
    EXPECT_TRUE(bridge->startTime);
    plugin->Send("SDKCallQND", "113|0");
    plugin->Send("LoadSuccessed");
    Frames();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(bridge->startTime);
    EXPECT_FALSE(Logged("failed")) << "an empty follow-up was run";

    int loaded = 0;
    bridge->Loading([&] { ++loaded; });
    plugin->Send("SDKCallQND", "113|0");
    Frames();
    EXPECT_EQ(loaded, 1);
    plugin->Answers.clear();  // nothing to show: the follow-up runs at once
    game::core::GamePorts().Publisher.Loading([&] { ++loaded; });
    EXPECT_EQ(loaded, 2);
}

TEST_F(PublisherBridge, AStoredRewardRunsAgainOnEveryLaterAnswerOfItsCode) {
    int cars = 0;
    bridge->m_FreeCarAction = [&] { ++cars; };
    // Only "71" runs the car action, and running it does not clear it, hence two cars. "72" and
    // "64" have no action stored and must pass without effect.
    for (const char* answer : {"71|0", "71|0", "72|0", "64|0"}) plugin->Send("SDKCallQND", answer);
    Frames();
    EXPECT_EQ(cars, 2);

    auto& ear = world.CreateObject("Ear").Add<Ear>();
    game::core::Messager::AddListener(game::core::GameEvent::Turntable, ear, &Ear::Hear);
    plugin->Send("SDKCallQND", "55|0");
    plugin->Send("SDKCallQND", "902|0");
    Frames();
    // Only "55" raises the event. The "902" answer does nothing but clear its flag as far as this
    // test can see.
    EXPECT_EQ(ear.Heard, 1);
    EXPECT_FALSE(bridge->BNeed902Call);
}

TEST_F(PublisherBridge, TheTimedAdvertPausesAndResumesTheGameClock) {
    // The mask the install made, registered at its start.
    Frames();
    // Stops here if no mask was registered, since the next lines dereference it.
    ASSERT_NE(MaskMgr::_Instance(), nullptr);
    auto& maskOwner = *MaskMgr::_Instance();
    auto& blocker = *maskOwner.mask;
    Frames();
    maskOwner.Show();
    // Any value other than zero would do; it makes the reset by the closing message visible.
    bridge->fiftyTime = 12;
    // The third part decides: without it nothing changes, "1" stops the game clock, and "3" starts
    // it again and sets fiftyTime back to zero.
    plugin->Send("SDKCallQNDNew", "106_203");
    Frames();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    plugin->Send("SDKCallQNDNew", "106_203_1");
    Frames();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    plugin->Send("SDKCallQNDNew", "106_203_3");
    Frames();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(bridge->fiftyTime, 0.0f);
    EXPECT_TRUE(blocker.ActiveSelf()) << "the new-style answer leaves the mask alone";
    plugin->Send("SDKCallQND", "122|0");
    Frames();
    EXPECT_FALSE(blocker.ActiveSelf());
}

TEST_F(PublisherBridge, NativeAdvertsGoRoundAndCloseTheLastPreloaded) {
    plugin->Answers = {{"203", "1"}, {"201", "0"}, {"202", "1"}, {"200", "1"}};
    Strings preloaded;
    for (int i = 0; i < 5; ++i) {
        // Each call moves on to the next of four codes, whether or not that advert is available:
        // "201" answers "0" and is not sent, but still takes its turn. Five calls therefore give
        // four commands and end on "203" again.
        bridge->PreLoadAd();
        preloaded.push_back(bridge->m_adsId);
    }
    EXPECT_EQ(preloaded, (Strings{"203", "201", "202", "200", "203"}));
    EXPECT_EQ(plugin->Of("QndCallIOS").size(), 4u) << "201 answered \"0\": not sent";
    bridge->PreLoadAd();  // 201 is the last preloaded now, whatever shows
    plugin->Calls.clear();
    // Both calls work on the code stored by the latest PreLoadAd, which is "201" here, although
    // the plugin was never told to load it.
    bridge->CloseAd();
    bridge->LookInfo();
    EXPECT_EQ(plugin->Of("QndCallCloseAd"), (std::vector<Strings>{{"201", "", ""}}));
    EXPECT_EQ(plugin->Of("QndCallAdListener"), (std::vector<Strings>{{"201", "strNull", "strNull"}}));

    // Pictures: an empty address counts as a failure, up to one short of the codes, then clears.
    for (int i = 0; i < 3; ++i) bridge->GetImageBytes(R"({"id":"203","image":""})");
    EXPECT_EQ(bridge->callAdsCount, 3);
    // The fourth failure does not raise the count past 3, which is the number of codes less one.
    bridge->GetImageBytes(R"({"id":"203","image":""})");
    EXPECT_EQ(bridge->callAdsCount, 3);
    // Without arguments ShowAds only returns the downloaded picture, which is null when there is
    // none; the form with arguments sends an advert to the plugin. The parsed description is kept
    // even when its picture failed.
    EXPECT_EQ(bridge->ShowAds(), nullptr);
    EXPECT_EQ(bridge->imageJosn.id, "203");
}

TEST_F(PublisherBridge, BadPluginMessagesAreLoggedOrIgnoredNeverFatal) {
    struct Case {
        const char* Method;
        std::string Text;
    };
    // The texts cover empty input, separators with nothing around them, beginnings of real codes
    // such as "80", bytes that are not UTF-8, very long text and JSON that is cut off, of the
    // wrong kind or nested 5000 deep. The explicit length 5 keeps the zero byte inside "55\0|0",
    // which would otherwise end the string there.
    const std::vector<Case> cases = {
        {"SDKCallQND", ""},
        {"SDKCallQND", "|"},
        {"SDKCallQND", "||||"},
        {"SDKCallQND", "|801"},
        {"SDKCallQND", "8"},
        {"SDKCallQND", "80"},
        {"SDKCallQND", "lorem ipsum"},
        {"SDKCallQND", "\xff\xfe\x80"},
        {"SDKCallQND", std::string(100000, '7')},
        {"SDKCallQND", std::string("55\0|0", 5)},
        {"SDKCallQNDNew", ""},
        {"SDKCallQNDNew", "106"},
        {"SDKCallQNDNew", "106_"},
        {"SDKCallQNDNew", "106_203_"},
        {"SDKCallQNDNew", "106_203_9"},
        {"SDKCallQNDNew", "___"},
        {"ThreadGetState", ""},
        {"ThreadGetState", "{"},
        {"ThreadGetState", "[1,2]"},
        {"ThreadGetState", "null"},
        {"ThreadGetState", R"({"id":)"},
        {"ThreadGetState", std::string(5000, '[')},
        {"GetImageBytes", ""},
        {"GetImageBytes", "{\"image\":"},
        {"GetImageBytes", "\"just text\""},
        {"GetCompanyName", ""},
        {"NoSuchMethod", "801|0"},
        {"", ""},
    };
    // Everything is queued before a frame runs, so one bad message must not stop the ones behind
    // it from being handled.
    for (const auto& c : cases) plugin->Send(c.Method, c.Text);
    plugin->Queued.push_back({"SomeoneElse", "SDKCallQND", "801|0"});  // not addressed to the bridge
    ASSERT_NO_THROW(Frames(2));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Bad text is no error in the log; only a well-formed state answer that nobody waits for is,
    // as shown below. An unknown method or receiver is logged by its name.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(bridge->startTime) << "no init answer was among them";
    EXPECT_TRUE(Logged("NoSuchMethod"));
    EXPECT_TRUE(Logged("a plugin message for SomeoneElse"));

    // A state answer without a waiting callback, and the game still hears good messages after all that.
    plugin->Send("ThreadGetState", R"({"state":"1"})");
    plugin->Send("SDKCallQND", "902|0");
    Frames();
    EXPECT_EQ(errors, Strings{"异步查询状态 出错"});
    EXPECT_FALSE(bridge->BNeed902Call);
}

TEST_F(PublisherBridge, OneBridgeAProcessAndTheTimersAdvanceInItsFrame) {
    auto& second = world.CreateObject("Second");
    second.Add<QuendaCallSDK>();
    Frames();
    EXPECT_EQ(QuendaCallSDK::Instance(), bridge);
    // The surplus bridge takes its whole object with it, not just the component, so nothing else
    // should be placed on an object that adds a bridge.
    EXPECT_EQ(world.Find("Second"), nullptr);
    EXPECT_EQ(store.GetInt("mFirstGameCheck"), 1);

    int fired = 0;
    game::core::TimerScheduler::AddTimer(0, 0, [&] { ++fired; });
    // Two frames but one call: a timer with both values 0 runs once and does not repeat each
    // frame. That it runs at all shows the bridge's frame driving the scheduler.
    Frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(PublisherBridge, ANativeAdvertIsPlacedInPixelsFromTheTopLeft) {
    engine::UiSystem ui(world);
    ui.SetScreenSize({1920, 1080});
    auto& overlay = world.CreateObject("Overlay");
    overlay.Add<engine::Canvas>();
    auto& picture = overlay.AddChild("Picture");
    // Anchored and pivoted at the screen centre, so the middle of the picture lies at 1060, 590
    // counted from the bottom left, and its top edge at 690.
    picture.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {300, 200});
    auto& image = picture.Add<engine::Image>();
    auto& inWorld = world.CreateObject("InWorld");
    // A canvas placed in the world gives its children no screen rectangle of their own.
    inWorld.Add<engine::Canvas>().Kind = engine::CanvasKind::World;
    auto& far = inWorld.AddChild("Far");
    far.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& farImage = far.Add<engine::Image>();
    Frames();

    plugin->Answers["203"] = "1";
    bridge->ShowAds("203", image, nullptr, "DialogPage", 0.8f, false);
    bridge->ShowAds("203", farImage, nullptr, "WorldPage", 1, false);  // keeps the last rectangle
    // Availability is asked anew for every show, so changing the answer is enough to hold back the
    // third call.
    plugin->Answers["203"] = "0";
    bridge->ShowAds("203", image, nullptr, "DialogPage", 1, false);  // unavailable: nothing sent
    const auto sent = plugin->Of("QndCallIOS");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& call : sent) {
        EXPECT_EQ(call[2], "strNull");
        // The rectangle travels as JSON text in the first argument; the second is reserved for a
        // button and stays "strNull" without one.
        const auto rect = engine::json::Parse(call[1]);
        EXPECT_EQ(rect.Find("width")->AsDouble(), 300);
        EXPECT_EQ(rect.Find("height")->AsDouble(), 200);
        EXPECT_EQ(rect.Find("x")->AsDouble(), 910);  // 960 + 100 - 150
        EXPECT_EQ(rect.Find("y")->AsDouble(), 390);  // 1080 - (540 + 50 + 100)
    }
    EXPECT_EQ(engine::json::Parse(sent[0][1]).Find("scene_name")->AsString(), "DialogPage");
    // The alpha passes through a float on its way, so 0.8 comes back only approximately as a
    // double.
    EXPECT_NEAR(engine::json::Parse(sent[0][1]).Find("alpha")->AsDouble(), 0.8, 1e-6);
}

namespace {
// The calls of the plugin as "method code" lines, for order checks.
Strings Heard(const FakePlugin& plugin) {
    Strings heard;
    // A call without arguments becomes the method name and a space, so the reader does not reach
    // past the end of the call.
    for (const auto& call : plugin.Calls) heard.push_back(call[0] + " " + (call.size() > 1 ? call[1] : ""));
    return heard;
}
}  // namespace

TEST_F(PublisherBridge, TheInitAnswerRunsTheSplashTheActionAndThenTheAfterSplashAdvert) {
    auto& ear = world.CreateObject("Ear").Add<Ear>();
    game::core::Messager::AddListener(game::core::GameEvent::InitSucceed, ear, &Ear::Hear);
    std::vector<std::size_t> callsWhenActionRan;
    // Records how many plugin calls had been made when the action ran, which places the action
    // within the order of calls.
    bridge->InitAndroidAction = [&] { callsWhenActionRan.push_back(plugin->Calls.size()); };

    // No after-splash advert: "500" at once.
    plugin->Answers = {{"103", "1"}, {"160", "0"}};
    plugin->Send("SDKCallQND", "801|0");
    Frames();
    // The splash is asked for, shown and reported twice, which makes four calls; then the action
    // runs, and only after it is "160" asked for. Its "0" lets "500" follow in the same frame.
    EXPECT_EQ(Heard(*plugin), (Strings{"QndCallIOSBackString 103", "QndCallIOS 103", "getGameProgress KaiPingNum",
                                       "getGameProgress KaiPingTimes", "QndCallIOSBackString 160", "QndCallIOS 500"}));
    EXPECT_EQ(callsWhenActionRan, std::vector<std::size_t>{4}) << "the action runs after the splash, before \"160\"";
    EXPECT_EQ(ear.Heard, 1);
    EXPECT_FALSE(bridge->startTime);
    EXPECT_TRUE(bridge->isInitSucced);

    // With one: "160" 3000 ms after the answer, "500" 2000 ms after that, on real time.
    plugin->Calls.clear();
    plugin->Answers = {{"160", "1"}};
    // With the game clock stopped, the two delays can only run out if they count real time.
    engine::Time::SetTimeScale(0);
    plugin->Send("SDKCallQND", "801|0");
    Frames();
    // "103" has no answer this time, so there is no splash and no progress report. "160" is
    // available, but so far only the question has gone out.
    EXPECT_EQ(Heard(*plugin), (Strings{"QndCallIOSBackString 103", "QndCallIOSBackString 160"}));
    EXPECT_EQ(store.GetInt("KaiPingNum"), 1) << "the splash's first-time flag from the first answer";
    auto commands = [&] { return plugin->Of("QndCallIOS"); };
    // Steps of 0.1 s approach each limit from both sides: nothing at 2.9 s, the advert after two
    // more steps, and the same pattern again for the 2000 ms that follow.
    Frames(29, 0.1);  // 2.9 s
    EXPECT_TRUE(commands().empty());
    Frames(2, 0.1);
    EXPECT_EQ(commands(), (std::vector<Strings>{{"160", "strNull", "strNull"}}));
    Frames(19, 0.1);
    EXPECT_EQ(commands().size(), 1u);
    Frames(2, 0.1);
    EXPECT_EQ(commands().back(), (Strings{"500", "strNull", "strNull"}));
    EXPECT_EQ(ear.Heard, 2);
}

TEST_F(PublisherBridge, EveryCloseAnswerHidesTheMaskAndTheTimedOnesResumeTheGame) {
    // The mask the install made, registered at its start.
    Frames();
    ASSERT_NE(MaskMgr::_Instance(), nullptr);
    auto& maskOwner = *MaskMgr::_Instance();
    auto& blocker = *maskOwner.mask;
    Frames();
    int loaded = 0;
    bridge->LoadingSuccess = [&] { ++loaded; };
    struct Case {
        const char* Answer;
        bool Resumes;  ///< the game clock and the timed advert clock
    };
    // "113" comes without a second field on purpose: the code alone is enough to recognise the
    // answer.
    const std::vector<Case> cases = {{"105|0", false}, {"120|0", false}, {"121|0", false}, {"122|0", false},
                                     {"123|0", false}, {"124|0", false}, {"125|0", false}, {"127|0", false},
                                     {"128|0", false}, {"129|0", false}, {"106|0", true},  {"113", true}};
    for (const auto& c : cases) {
        // Mask, game clock and advert flag are set afresh for every case, so a change seen below
        // comes from this answer and not from the one before.
        maskOwner.Show();
        engine::Time::SetTimeScale(0);
        bridge->startTime = true;
        plugin->Send("SDKCallQND", c.Answer);
        Frames();
        EXPECT_FALSE(blocker.ActiveSelf()) << c.Answer;
        EXPECT_EQ(engine::Time::TimeScale(), c.Resumes ? 1.0f : 0.0f) << c.Answer;
        EXPECT_EQ(bridge->startTime, !c.Resumes) << c.Answer;
    }
    EXPECT_EQ(loaded, 1) << "only the loading advert's answer runs the follow-up";
}

TEST_F(PublisherBridge, TheSmallAnswersResumeShowTheBoardAndGrantGems) {
    auto& counters = world.CreateObject("Counters").Add<game::core::PlayerInfoManager>();
    Strings toasts;
    QuendaCallSDK::Hooks().Toast = [&](const std::string& text) { toasts.push_back(text); };
    Frames();

    engine::Time::SetTimeScale(0.5f);
    // The clock goes back to full speed, not to the 0.5 in force before.
    plugin->Send("SDKCallQND", "153|0");
    Frames();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    plugin->Answers["132"] = "1";
    bridge->isBoardAds = false;
    plugin->Send("SDKCallQND", "151|0");
    Frames();
    // The flag is checked before the plugin is asked, which saves the query when no board is
    // wanted.
    EXPECT_TRUE(plugin->Calls.empty()) << "no board asked for: not even a query";
    bridge->isBoardAds = true;
    plugin->Send("SDKCallQND", "151|0");
    Frames();
    EXPECT_EQ(Heard(*plugin), (Strings{"QndCallIOSBackString 132", "QndCallIOS 132"}));

    const int gems = counters.GetInfoValue(game::core::PlayerInfoType::Gems);
    plugin->Send("SDKCallQND", "50|0");
    Frames();
    // Compared with the balance before the answer, so the test does not depend on how many gems a
    // new player has.
    EXPECT_EQ(counters.GetInfoValue(game::core::PlayerInfoType::Gems), gems + 200);
    EXPECT_EQ(toasts, Strings{"观看成功，奖励已下发"});
}

TEST_F(PublisherBridge, AnEmptyStoredCallbackIsForgottenWhenItsAnswerComes) {
    QuendaCallSDK::SendQueryStateID("126", nullptr);
    plugin->Send("ThreadGetState", R"({"id":"126","state":"1"})");
    Frames();
    // An empty callback is treated like none at all: the answer is logged as an error and nothing
    // is called. The entry still has to go, or the ID would look as if it were waiting.
    EXPECT_EQ(errors, Strings{"异步查询状态 出错"});
    EXPECT_EQ(QuendaCallSDK::listEvent().count("126"), 0u);
}

TEST_F(PublisherBridge, ASecondInstallKeepsTheBridgeAndSendsNoSecondHandshake) {
    auto other = std::make_shared<FakePlugin>();
    // Install hands back the bridge already there. The new plugin is not taken over, so the
    // transport stays with the first one and neither plugin sees a call.
    QuendaCallSDK& again = Install(other);
    Frames(2);
    EXPECT_EQ(&again, bridge);
    EXPECT_EQ(QuendaCallSDK::Instance(), bridge);
    EXPECT_EQ(QuendaCallSDK::Transport(), plugin.get());
    EXPECT_TRUE(plugin->Calls.empty());
    EXPECT_TRUE(other->Calls.empty());
    EXPECT_NE(world.Find(std::string(BridgeObjectName)), nullptr);
}

TEST_F(PublisherBridge, TheDeveloperKeysFakeTheirPluginMessages) {
    engine::InputSystem input(world);
    engine::InputInjector keys(input);
    input.SetBindings(engine::LoadDesktopBindings());
    const std::vector<std::pair<const char*, const char*>> cases = {{"X", "801|0"}, {"L", "104|0"}, {"K", "55|0"},
                                                                    {"P", "113|0"}, {"7", "57|0"},  {"B", "50|0"}};
    for (const auto& [key, message] : cases) {
        // The log is emptied for each key, so a line left by the previous key can neither satisfy
        // the check nor spoil the count.
        lines.clear();
        keys.PressKey(key);
        Frames();
        keys.ReleaseKey(key);
        Frames();
        EXPECT_TRUE(Logged(std::string("ABCDE  收到消息：") + message)) << key;
        // Exactly one message per press: the frame in which the key is released must not produce a
        // second, and no key may trigger another key's message.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with("ABCDE  收到消息："); }),
                  1)
            << key;
    }
}

TEST_F(PublisherBridge, AnInformationButtonGoesOutAsTheSecondArgument) {
    engine::UiSystem ui(world);
    ui.SetScreenSize({1920, 1080});
    auto& overlay = world.CreateObject("Overlay");
    overlay.Add<engine::Canvas>();
    auto& picture = overlay.AddChild("Picture");
    picture.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto& image = picture.Add<engine::Image>();
    auto& button = overlay.AddChild("Info");
    // Anchored and pivoted at the top left corner. Layout counts upwards, so -30 means 30 pixels
    // below the top edge, which is the btn_y the plugin gets.
    button.Add<engine::RectTransform>().Place({0, 1}, {0, 1}, {0, 1}, {20, -30}, {64, 32});
    auto& buttonImage = button.Add<engine::Image>();
    buttonImage.SetSprite(engine::Sprite::FromPixels("ad_info", 1, 1, {255, 255, 255, 255}));
    Frames();

    plugin->Answers["200"] = "1";
    bridge->ShowAds("200", image, &buttonImage, "VipGift", 1, true);
    // The last argument decides: the button is passed here as well, but is left out and "strNull"
    // goes in its place.
    bridge->ShowAds("200", image, &buttonImage, "VipGift", 1, false);  // the button not wanted
    const auto sent = plugin->Of("QndCallIOS");
    ASSERT_EQ(sent.size(), 2u);
    // The picture is centred and 300 wide, so its left edge is at 960 - 150 = 810.
    EXPECT_EQ(engine::json::Parse(sent[0][1]).Find("x")->AsDouble(), 810);
    const auto info = engine::json::Parse(sent[0][2]);
    EXPECT_EQ(info.Find("btn_x")->AsDouble(), 20);
    EXPECT_EQ(info.Find("btn_y")->AsDouble(), 30);
    EXPECT_EQ(info.Find("btn_width")->AsDouble(), 64);
    EXPECT_EQ(info.Find("btn_height")->AsDouble(), 32);
    EXPECT_EQ(info.Find("btn_alpha")->AsDouble(), 1);
    // The button is named after its sprite, not after its object "Info". Its scene name stays
    // empty even though the call gave "VipGift".
    EXPECT_EQ(info.Find("btn_name")->AsString(), "ad_info");
    EXPECT_EQ(info.Find("scene_name")->AsString(), "");
    EXPECT_EQ(sent[1][2], "strNull");
}

TEST_F(PublisherBridge, ADownloadedPictureBecomesTheAdvertSpriteWithItsPivotAtTheCorner) {
    std::vector<std::string> asked;
    // Stands in for the bundled files: it records each path asked for and returns two bytes, a
    // size that can be recognised again in the decoder.
    engine::Downloads downloads(world, {}, [&](std::string_view path) -> std::optional<std::vector<std::byte>> {
        asked.emplace_back(path);
        return std::vector<std::byte>{std::byte{1}, std::byte{2}};
    });
    std::size_t decodedBytes = 0;
    QuendaCallSDK::Hooks().DecodePicture = [&](const std::vector<std::byte>& bytes) {
        decodedBytes = bytes.size();
        // Two pixels of four bytes each, hence eight bytes.
        return engine::Sprite::FromPixels("advert", 2, 1, std::vector<std::uint8_t>(8, 255));
    };
    bridge->callAdsCount = 2;
    // The address has spaces in front and a space and a line break behind; the \n is a JSON escape
    // here, since the raw string leaves it as it is. Both the blanks and the "bundle:" prefix are
    // gone when the path is asked for.
    bridge->GetImageBytes(R"({"id":"203","title":"礼包","image":"  bundle:publisher/advert.png \n"})");
    // A usable address clears the count of failures at once, before the picture has arrived.
    EXPECT_EQ(bridge->callAdsCount, 0);
    // The picture takes a number of frames to arrive that the test leaves open. The limit of 20
    // keeps a failed download from looping for ever, and the check after it reports the failure.
    for (int i = 0; i < 20 && !bridge->ShowAds(); ++i) Frames();
    ASSERT_NE(bridge->ShowAds(), nullptr);
    EXPECT_EQ(asked, Strings{"publisher/advert.png"});
    EXPECT_EQ(decodedBytes, 2u);
    // The decoded sprite ends up with its pivot at 0, 0, whatever pivot the decoder gave it.
    EXPECT_EQ(bridge->ShowAds()->Pivot, engine::Vec2(0, 0));
    EXPECT_EQ(bridge->ShowAds()->Width, 2);
    EXPECT_EQ(bridge->imageJosn.title, "礼包");
}
