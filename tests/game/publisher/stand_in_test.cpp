// The desktop stand-in of the plugin: what it answers in each mode, that it never answers inside a
// call, its video card, and the core's publisher port over it.

#include <algorithm>

#include "engine/scene/time.h"
#include "game/core/events/messager.h"
#include "game/core/ports.h"
#include "game/publisher/stand_in_plugin.h"
#include "tests/game/publisher/publisher_fixture.h"

using namespace game::publisher;
using Strings = std::vector<std::string>;

namespace {
// Counts the deliveries of the event it is registered for, so a test can tell one reward from none
// or from two.
class Ear final : public engine::Component {
public:
    int Heard = 0;
    void Hear() { ++Heard; }
};

class PublisherStandIn : public publisher_test::PublisherFixture {
protected:
    // Needs to run first in a test, since Card and the plugin pointer are empty until then. It
    // registers an empty scene named "Other", which the load test switches to, and hands back the
    // bridge that Install made over the new plugin.
    QuendaCallSDK& Start(StandInMode mode) {
        world.RegisterScene({"Other", [](engine::SceneBuilder&) {}, {}});
        plugin = std::make_shared<StandInPlugin>(mode, std::string(BridgeObjectName));
        auto& made = Install(plugin);
        bridge = &made;
        return made;
    }
    // Finds the first card of the kind, or null when none is up, which the tests also use to prove
    // absence. The pointer leads into the plugin's own list, so look the card up again after a
    // command or a press that may change that list.
    const StandInCard* Card(StandInCardKind kind) const {
        for (const auto& card : plugin->Cards())
            if (card.Kind == kind) return &card;
        return nullptr;
    }
    std::shared_ptr<StandInPlugin> plugin;
    QuendaCallSDK* bridge = nullptr;
};
}  // namespace

// Asks one plugin per mode the whole table in a row, so an answer must not depend on the codes
// asked before it. An unknown code, an empty one and the half-numeric "5x" all get "0", and "205"
// in full mode is the one row with more than a single digit.
TEST_F(PublisherStandIn, QueriesAnswerByModeAndOnlyOneOrZero) {
    struct Case {
        const char* Code;
        const char* Quiet;
        const char* Full;
    };
    // Columns are the code, the quiet answer and the full answer. Quiet is not all zeros: "55" and
    // "63", whose videos the tests below play in quiet mode, still answer "1".
    const std::vector<Case> cases = {{"55", "1", "1"},
                                     {"63", "1", "1"},
                                     {"72", "1", "1"},
                                     {"50", "1", "1"},
                                     {"103", "0", "1"},
                                     {"160", "0", "1"},
                                     {"113", "0", "1"},
                                     {"124", "0", "1"},
                                     {"126", "0", "0"},
                                     {"204", "0", "1"},
                                     {"205", "0", "1,20,0"},
                                     {"305", "0", "1"},
                                     {"306", "1", "1"},
                                     {"309", "0", "1"},
                                     {"400", "1", "1"},
                                     {"902", "0", "1"},
                                     {"100", "1", "1"},
                                     {"999", "0", "0"},
                                     {"", "0", "0"},
                                     {"5x", "0", "0"},
                                     // The placements of the full mode, each shown.
                                     {"105", "0", "1"},
                                     {"120", "0", "1"},
                                     {"121", "0", "1"},
                                     {"122", "0", "1"},
                                     {"123", "0", "1"},
                                     {"125", "0", "1"},
                                     {"127", "0", "1"},
                                     {"128", "0", "1"},
                                     {"129", "0", "1"},
                                     {"132", "0", "1"},
                                     {"135", "0", "1"},
                                     {"161", "0", "1"},
                                     {"200", "0", "1"},
                                     {"201", "0", "1"},
                                     {"202", "0", "1"},
                                     {"203", "0", "1"},
                                     {"300", "0", "1"},
                                     {"310", "0", "1"}};
    for (const auto mode : {StandInMode::Quiet, StandInMode::Full}) {
        StandInPlugin stand(mode, "Bridge");
        for (const auto& c : cases) {
            // The plugin takes three arguments; "strNull" fills the places of those a call does
            // not use, as the bridge itself does.
            const std::string sent[3] = {c.Code, "strNull", "strNull"};
            EXPECT_EQ(stand.CallStaticString("QndCallIOSBackString", sent),
                      mode == StandInMode::Quiet ? c.Quiet : c.Full)
                << NameOf(mode) << " " << c.Code;
        }
        std::vector<PluginMessage> none;
        stand.TakeMessages(none);
        EXPECT_EQ(stand.Pending(), 0u) << "a query causes no message";
    }
}

TEST_F(PublisherStandIn, AnswersComeInALaterFrameOnRealTimeAcrossLoadsAndWhilePaused) {
    auto& made = Start(StandInMode::Quiet);
    // The handshake's "800" went out at install; nothing may come back inside that frame.
    EXPECT_EQ(plugin->Pending(), 2u);
    EXPECT_FALSE(made.isInitSucced);
    // With the scale at zero, game time stands still, so an answer timed on it would not arrive
    // within the frames below.
    engine::Time::SetTimeScale(0);
    // The scene changes while the answers are still pending; the same bridge must outlive the load
    // to receive them.
    world.LoadScene("Other");
    Frames(30);  // half a second of real time, no game time at all
    EXPECT_TRUE(made.isInitSucced);
    EXPECT_EQ(made.companyName, "青岚互动");
    EXPECT_EQ(QuendaCallSDK::Instance(), &made);

    Strings heard;
    // Flattens each call to its method and first argument. A call without arguments gets an empty
    // tail instead of an index past the end.
    for (const auto& call : plugin->Calls())
        heard.push_back(call.Method + " " + (call.Args.empty() ? "" : call.Args[0]));
    // The splash's query, the start-up (the more-games query, the progress pair of a successful
    // start), then the after-splash advert's query and the login.
    EXPECT_EQ(heard, (Strings{"QndCallIOS 800", "QndCallIOSBackString 103", "QndCallIOSBackString 902",
                              "getGameProgress HealthyNum", "getGameProgress HealthyTimes", "QndCallIOSBackString 160",
                              "QndCallIOS 500"}));

    // The menu's first "904" is answered by a second init answer, once.
    QuendaCallSDK::QndCallSDK("904");
    // The repeat adds no message: the count is read before any frame runs, so two answers would
    // show as 2.
    QuendaCallSDK::QndCallSDK("904");
    EXPECT_EQ(plugin->Pending(), 1u);
}

// Follows the reward from the press of a card's button, through the message the plugin queues, to
// the Turntable event that the bridge raises in a later frame.
TEST_F(PublisherStandIn, AVideoGrantsOnceAndOnlyWhenWatchedToTheEnd) {
    Start(StandInMode::Quiet);
    auto& ear = world.CreateObject("Ear").Add<Ear>();
    game::core::Messager::AddListener(game::core::GameEvent::Turntable, ear, &Ear::Hear);
    // Lets the start-up answers arrive first, so that what follows is caused by the videos alone.
    Frames(30);
    // The reward has to come through while the game is paused, as it would be behind a video.
    engine::Time::SetTimeScale(0);

    QuendaCallSDK::QndCallSDK("55");
    ASSERT_NE(Card(StandInCardKind::Video), nullptr);
    plugin->Press(Card(StandInCardKind::Video)->Id, StandInButton::Skip);
    Frames(30);
    EXPECT_EQ(ear.Heard, 0);

    QuendaCallSDK::QndCallSDK("55");
    // The id is copied because the first press removes the card, and a pointer to it could not be
    // used for the second.
    const int id = Card(StandInCardKind::Video)->Id;
    plugin->Press(id, StandInButton::Finish);
    plugin->Press(id, StandInButton::Finish);  // a second press finds no card
    Frames(30);
    EXPECT_EQ(ear.Heard, 1);
    EXPECT_TRUE(plugin->Cards().empty());

    QuendaCallSDK::QndCallSDK("63");  // the revival video answers nothing
    plugin->Press(Card(StandInCardKind::Video)->Id, StandInButton::Finish);
    // Read straight after the press with no frame between, so a queued answer would still be
    // counted here.
    EXPECT_EQ(plugin->Pending(), 0u);
}

TEST_F(PublisherStandIn, InterstitialsAlwaysSendTheirCloseAnswer) {
    auto& made = Start(StandInMode::Quiet);
    // Drains the start-up messages, so the count of 2 below is one answer each for "113" and "106"
    // and none for "103".
    Frames(30);
    QuendaCallSDK::QndCallSDK("113");  // quiet: nothing shows, the close answer comes all the same
    QuendaCallSDK::QndCallSDK("106");
    QuendaCallSDK::QndCallSDK("103");  // the splash shows nothing and answers nothing
    EXPECT_TRUE(plugin->Cards().empty());
    EXPECT_EQ(plugin->Pending(), 2u);
    // Set by hand so that the false below is a real change, made by the close answers when they
    // are delivered.
    made.startTime = true;
    Frames(30);
    EXPECT_FALSE(made.startTime);
}

TEST_F(PublisherStandIn, FullModeShowsEveryPlacementAndPausesForTheTimedAdvert) {
    auto& made = Start(StandInMode::Full);
    Frames(30);
    QuendaCallSDK::QndCallSDK("106");
    ASSERT_NE(Card(StandInCardKind::Interstitial), nullptr);
    // The pause comes with a message and not with the command, so frames must pass before the time
    // scale is read; the same holds after the close.
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    plugin->Press(Card(StandInCardKind::Interstitial)->Id, StandInButton::Close);
    Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The query table answers "0" to "126" even in full mode, yet the command does show a banner.
    // Sent twice, it must leave one card.
    QuendaCallSDK::QndCallSDK("126");
    QuendaCallSDK::QndCallSDK("126");
    QuendaCallSDK::QndCallSDK("203", {R"({"width":300.0,"height":200.0,"x":40.0,"y":60.0,"alpha":0.5})"});
    ASSERT_NE(Card(StandInCardKind::Native), nullptr);
    // The advert's JSON names its size before its place, while the rectangle is x, y, width,
    // height: 40, 60, 300, 200.
    EXPECT_EQ(*Card(StandInCardKind::Native)->Rect, engine::Vec4(40, 60, 300, 200));
    EXPECT_EQ(Card(StandInCardKind::Native)->Alpha, 0.5f);
    QuendaCallSDK::QndCallCloseAd("");
    EXPECT_EQ(Card(StandInCardKind::Native), nullptr);
    // Counts the cards anew at each call, so the same lambda serves before and after the banner is
    // taken down.
    const auto banners = [&] {
        return std::count_if(plugin->Cards().begin(), plugin->Cards().end(),
                             [](const StandInCard& c) { return c.Kind == StandInCardKind::Banner; });
    };
    EXPECT_EQ(banners(), 1) << "one banner, refreshed";
    EXPECT_NE(Card(StandInCardKind::Splash), nullptr) << "the init answer's splash";
    QuendaCallSDK::QndCallSDK("112");
    EXPECT_EQ(banners(), 0);

    // State queries: one answer per outstanding id.
    Strings intervals;
    // Both requests carry the same id before any answer is in, and a single "30" comes back
    // between the two callbacks.
    QuendaCallSDK::SendQueryStateID("126", [&](const Data& d) { intervals.push_back(d.timeInterval); });
    QuendaCallSDK::SendQueryStateID("126", [&](const Data& d) { intervals.push_back(d.timeInterval); });
    Frames(30);
    EXPECT_EQ(intervals, Strings{"30"});
    EXPECT_TRUE(errors.empty());
    (void)made;
}

// With no plugin to reach, a query falls back to "0" and a command is only logged. As no message
// is ever queued, initialisation stays unfinished however many frames pass, and the failures do
// not count as errors.
TEST_F(PublisherStandIn, AbsentFailsEveryCallAndSendsNothing) {
    auto& made = Start(StandInMode::Absent);
    EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), Strings{"0"});
    QuendaCallSDK::QndCallSDK("55");
    Frames(60);
    EXPECT_EQ(plugin->Pending(), 0u);
    EXPECT_FALSE(made.isInitSucced);
    EXPECT_TRUE(Logged("not find java classcom.velkorine.sdk.QndPlugin"));
    EXPECT_TRUE(Logged("not find func"));
    EXPECT_TRUE(errors.empty());
    // The core's port gives the same fallback as the bridge's own query.
    EXPECT_EQ(game::core::GamePorts().Publisher.CallReturnString("309", {}), Strings{"0"});
}

TEST_F(PublisherStandIn, TheCorePortReachesThePlugin) {
    Start(StandInMode::Full);
    auto& port = game::core::GamePorts().Publisher;
    port.Call("905", {});
    EXPECT_EQ(port.CallReturnString("309", {}), Strings{"1"});
    // Reads from the end of the record because the start-up calls come before these two: the query
    // is last and the "905" command is next to last.
    EXPECT_EQ(plugin->Calls().back().Method, "QndCallIOSBackString");
    EXPECT_EQ(plugin->Calls().end()[-2].Args, (Strings{"905", "strNull", "strNull"}));

    // Full mode shows the loading advert; the follow-up waits for its close answer.
    Frames(30);
    int loaded = 0;
    port.Loading([&] { ++loaded; });
    // The callback must not run inside the call; it is held until the advert is closed and the
    // answer has been delivered.
    EXPECT_EQ(loaded, 0);
    ASSERT_NE(Card(StandInCardKind::Interstitial), nullptr);
    plugin->Press(Card(StandInCardKind::Interstitial)->Id, StandInButton::Close);
    Frames(30);
    EXPECT_EQ(loaded, 1);
}

TEST_F(PublisherStandIn, TheMenusSecondInitAnswerShowsNoSecondSplash) {
    auto& made = Start(StandInMode::Full);
    int inits = 0;
    // Counts init answers. Without it, a second answer that did not arrive would look the same as
    // one that showed no splash.
    made.InitAndroidAction = [&] { ++inits; };
    Frames(30);
    const auto splashes = [&] {
        return std::count_if(plugin->Cards().begin(), plugin->Cards().end(),
                             [](const StandInCard& c) { return c.Kind == StandInCardKind::Splash; });
    };
    ASSERT_EQ(splashes(), 1);
    // Closing the first splash brings the count to zero, so any splash found later must come from
    // the second answer.
    plugin->Press(Card(StandInCardKind::Splash)->Id, StandInButton::Close);
    QuendaCallSDK::QndCallSDK("904");
    Frames(30);
    EXPECT_EQ(inits, 2) << "the second init answer arrived";
    EXPECT_EQ(splashes(), 0);
    // A fresh full-mode plugin answers "1" to both codes. After the second init answer they give
    // "0", and the counts below show that neither command is sent again.
    for (const char* code : {"103", "160"}) EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString(code), Strings{"0"});
    Frames(60, 0.1);  // past the first answer's after-splash advert and its "500"
    // Counts commands only: queries carry the same codes under another method name. The method is
    // compared first, so Args[0] is read just for calls of that method.
    const auto commanded = [&](const char* code) {
        return std::count_if(plugin->Calls().begin(), plugin->Calls().end(),
                             [code](const StandInCall& c) { return c.Method == "QndCallIOS" && c.Args[0] == code; });
    };
    EXPECT_EQ(commanded("103"), 1);
    EXPECT_EQ(commanded("160"), 1);
    EXPECT_EQ(commanded("500"), 2) << "\"500\" goes out again";
}

TEST_F(PublisherStandIn, AMessageQueuedInsideTheBridgesFrameWaitsForTheNextFrame) {
    auto& made = Start(StandInMode::Quiet);
    std::vector<PluginMessage> seenInTheSameFrame;
    bool ran = false;
    // Runs inside the bridge's frame, while it delivers "801"; the menu's "904" answers with delay 0.
    made.InitAndroidAction = [&] {
        // The answer to "904" is an init answer too and runs this action again; without the guard
        // it would send a further "904" and take messages a second time.
        if (ran) return;
        ran = true;
        QuendaCallSDK::QndCallSDK("904");
        // Asks for due messages in the frame that queued one. Even with delay 0 it must come back
        // empty, or the bridge could handle an answer within the frame that caused it.
        plugin->TakeMessages(seenInTheSameFrame);
    };
    Frames(30);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(seenInTheSameFrame.empty());
    // Also shows that the early request did not lose the message: it stayed queued until the
    // bridge took it.
    EXPECT_EQ(plugin->Pending(), 0u) << "handed out in a later frame";
}

TEST_F(PublisherStandIn, ANativeAdvertsInformationButtonIsKeptForItsPlaceholder) {
    Start(StandInMode::Full);
    const std::string rect = R"({"width":300.0,"height":200.0,"x":40.0,"y":60.0,"alpha":1.0})";
    QuendaCallSDK::QndCallSDK("201", {rect, R"({"btn_width":64.0,"btn_height":32.0,"btn_x":250.0,"btn_y":70.0})"});
    ASSERT_NE(Card(StandInCardKind::Native), nullptr);
    ASSERT_TRUE(Card(StandInCardKind::Native)->InfoButton.has_value());
    // Reordered like the advert's own rectangle: btn_x, btn_y, btn_width, btn_height give 250, 70,
    // 64, 32.
    EXPECT_EQ(*Card(StandInCardKind::Native)->InfoButton, engine::Vec4(250, 70, 64, 32));
    // Unusable button data costs only the button; the advert still shows. The card before the
    // first round had a button, so its absence also proves that nothing is carried over.
    for (const std::string& button : {std::string("strNull"), std::string("not json"), std::string("{}")}) {
        QuendaCallSDK::QndCallSDK("201", {rect, button});
        ASSERT_NE(Card(StandInCardKind::Native), nullptr) << button;
        EXPECT_FALSE(Card(StandInCardKind::Native)->InfoButton.has_value()) << button;
    }
    QuendaCallSDK::QndCallSDK("201", {rect});
    EXPECT_FALSE(Card(StandInCardKind::Native)->InfoButton.has_value());
}
