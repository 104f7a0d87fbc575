// The bridge in the real game: the quiet stand-in's video card over a running frame, finished with
// a touch while the game is paused, the developer keys, and a game whose plugin is absent.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "content/session/game_session.h"
#include "engine/base/log.h"
#include "engine/input/input_injector.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/events/messager.h"
#include "game/core/timing/timer_scheduler.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/publisher/mask_mgr.h"
#include "game/publisher/quenda_call_sdk.h"
#include "game/publisher/stand_in_plugin.h"
#include "play/playtest.h"

using namespace game::publisher;

namespace {
class Ear final : public engine::Component {
public:
    int Heard = 0;
    void Hear() { ++Heard; }
};

std::filesystem::path PictureFolder() {
    const char* chosen = std::getenv("KESTREL_PICTURE_DIR");
    return chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "kestrel-play";
}

class PublisherPlay : public play::Playtest {
protected:
    void Touch(const char* path) {
        auto* node = World().Find(path);
        ASSERT_NE(node, nullptr) << path;
        const auto corners = node->Get<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Game().Injector().TouchDown(1, centre);
        Frames(1);
        Game().Injector().TouchUp(1, centre);
        Frames(1);
    }
};
}  // namespace

TEST_F(PublisherPlay, TheQuietVideoCardTakesATouchWhileTheGameIsPaused) {
    Boot({}, true);
    Seconds(1);
    auto* bridge = QuendaCallSDK::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->isInitSucced) << "the stand-in answered the handshake";
    auto& ear = World().CreateObject("Ear").Add<Ear>();
    game::core::Messager::AddListener(game::core::GameEvent::Turntable, ear, &Ear::Hear);

    engine::Time::SetTimeScale(0);  // as a paused panel offering the wheel's extra spin does
    QuendaCallSDK::QndCallSDK("55");
    Frames(2);
    EXPECT_FALSE(SavePicture("publisher-quiet-video").empty());
    Touch("PublisherStandIn/Card/Video/Finish");
    Seconds(0.5);
    EXPECT_EQ(ear.Heard, 1);
    EXPECT_EQ(World().Find("PublisherStandIn/Card"), nullptr) << "the card is gone";

    QuendaCallSDK::QndCallSDK("55");
    Frames(2);
    Touch("PublisherStandIn/Card/Video/Skip");
    Seconds(0.5);
    EXPECT_EQ(ear.Heard, 1) << "a skipped video grants nothing";

    Tap("K");  // the developer key fakes the wheel's answer
    EXPECT_EQ(ear.Heard, 2);

    // What the game said to the plugin at start, for the record.
    Shutdown();
    std::ifstream log(DataFolder() / "kestrel.log");
    std::ofstream calls(PictureFolder() / "publisher-start-calls.txt");
    for (std::string line; std::getline(log, line);)
        if (line.find("stand-in") != std::string::npos || line.find("收到消息") != std::string::npos)
            calls << line << '\n';
}

namespace {
content::SessionOptions QuietGame(const char* folderName) {
    // One folder per process: two checkouts may run their tests at once.
    const auto folder =
        std::filesystem::temp_directory_path() / (folderName + std::string("-") + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    content::SessionOptions options;
    options.DataDir = folder;
    options.SimulatedTime = true;
    options.Sound = false;
    options.Console = false;
    options.Story = false;  // no quest dialog over the pages under test
    options.Publisher = "quiet";
    return options;
}

StandInPlugin& StandIn() {
    auto* plugin = dynamic_cast<StandInPlugin*>(QuendaCallSDK::Transport());
    if (!plugin) throw std::runtime_error("the game runs without the stand-in");
    return *plugin;
}

bool CommandSent(const StandInPlugin& plugin, std::string_view method, std::string_view code) {
    for (const auto& call : plugin.Calls())
        if (call.Method == method && !call.Args.empty() && call.Args[0] == code) return true;
    return false;
}

class HeardLines {
public:
    HeardLines() {
        listener =
            engine::log::AddListener([this](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~HeardLines() { engine::log::RemoveListener(listener); }
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int listener = 0;
};
}  // namespace

TEST(PublisherGame, AGameStartedInTheGameSceneReachesThePluginFromItsFirstObjects) {
    auto options = QuietGame("kestrel-publisher-game-scene");
    options.Scene = "Game";
    content::GameSession game(options);
    EXPECT_TRUE(game.RunFrames(2));
    EXPECT_TRUE(CommandSent(StandIn(), "QndCallIOS", "905"));
    EXPECT_TRUE(CommandSent(StandIn(), "QndCallIOSBackString", "309"));
    EXPECT_TRUE(CommandSent(StandIn(), "QndCallIOS", "800"));

    // A player's run: the stand-in's developer keys are not there.
    HeardLines heard;
    game.Injector().PressKey("F6");
    game.RunFrames(1);
    game.Injector().ReleaseKey("F6");
    game.RunFrames(2);
    EXPECT_FALSE(heard.Has("收到消息：902|0"));
}

TEST(PublisherGame, TheStandInsDeveloperKeysSendTheirMessagesInADevelopmentRun) {
    auto options = QuietGame("kestrel-publisher-developer-keys");
    options.Development = true;
    content::GameSession game(options);
    EXPECT_TRUE(game.RunFrames(60));
    auto* bridge = QuendaCallSDK::Instance();
    ASSERT_NE(bridge, nullptr);
    int loaded = 0;
    bridge->LoadingSuccess = [&] { ++loaded; };
    HeardLines heard;
    struct Case {
        const char* Key;
        std::function<bool()> Happened;
    };
    const std::vector<Case> cases = {
        {"F5", [&] { return heard.Has("收到消息：153|0"); }},
        {"F6", [&] { return heard.Has("收到消息：902|0"); }},
        {"F7", [&] { return loaded == 1; }},
        {"F8", [&] { return StandIn().FailInit; }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.Happened()) << c.Key;
        game.Injector().PressKey(c.Key);
        game.RunFrames(1);
        game.Injector().ReleaseKey(c.Key);
        game.RunFrames(2);
        EXPECT_TRUE(c.Happened()) << c.Key;
    }
    // The failed handshake the last key arms answers the next "800".
    QuendaCallSDK::QndCallSDK("800");
    for (int i = 0; i < 60 && !heard.Has("收到消息：802|0"); ++i) game.RunFrames(1);
    EXPECT_TRUE(heard.Has("收到消息：802|0"));
}

TEST(PublisherGame, TheFullStandInDrawsANativeAdvertWithItsInformationButton) {
    auto options = QuietGame("kestrel-publisher-native");
    options.Publisher = "full";
    options.Window = true;
    content::GameSession game(options);
    EXPECT_TRUE(game.RunFrames(30));
    // The start's splash covers everything; it goes first.
    std::vector<int> splashes;
    for (const auto& card : StandIn().Cards())
        if (card.Kind == StandInCardKind::Splash) splashes.push_back(card.Id);
    for (const int id : splashes) StandIn().Press(id, StandInButton::Close);
    // Screen pixels from the top left, as ShowAds measures them.
    QuendaCallSDK::QndCallSDK("203", {R"({"width":420.0,"height":240.0,"x":430.0,"y":200.0,"alpha":1.0})",
                                      R"({"btn_width":84.0,"btn_height":34.0,"btn_x":756.0,"btn_y":206.0})"});
    game.RunFrames(2);
    EXPECT_NE(game.World().Find("PublisherStandIn/Card/Native"), nullptr);
    EXPECT_NE(game.World().Find("PublisherStandIn/Card/Info"), nullptr);
    std::filesystem::create_directories(PictureFolder());
    EXPECT_TRUE(
        game.World().Service<engine::Renderer>()->Capture((PictureFolder() / "publisher-native-info.png").string()));
}

TEST(PublisherAbsent, TheGameStillStartsAndRuns) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("kestrel-publisher-absent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::string> errors;
    // A progress event without a plugin is logged as an error by the bridge itself (the menu sends
    // its first-entry event); anything else is a fault.
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error && !text.starts_with("测试:not find func")) errors.emplace_back(text);
    });
    {
        content::SessionOptions options;
        options.DataDir = folder;
        options.SimulatedTime = true;
        options.Sound = false;
        options.Console = false;
        options.Story = false;
        options.Story = false;  // no quest dialog over the pages under test
        options.Publisher = "absent";
        content::GameSession game(options);
        EXPECT_TRUE(game.RunFrames(180));
        auto* bridge = QuendaCallSDK::Instance();
        ASSERT_NE(bridge, nullptr);
        EXPECT_FALSE(bridge->isInitSucced);
        EXPECT_EQ(QuendaCallSDK::QndCallSDKReturnString("55"), std::vector<std::string>{"0"});
        EXPECT_EQ(game.World().Find("PublisherStandIn"), nullptr) << "nothing to show without a plugin";
        // Through the benchmark to the menu, and on into the game, as with a plugin.
        for (int second = 0; second < 15 && game.World().ActiveScene() != "Menu"; ++second) game.RunFrames(60);
        EXPECT_EQ(game.World().ActiveScene(), "Menu");
        game.World().LoadSceneAsync("Game");
        for (int second = 0; second < 5 && game.World().ActiveScene() != "Game"; ++second) game.RunFrames(60);
        EXPECT_EQ(game.World().ActiveScene(), "Game");
        EXPECT_TRUE(game.RunFrames(60));
        // No plugin, no video: the buff button says so and grants nothing.
        auto* button = game.World().Find("UI/Canvas/Game/Rewards/StaminaBuff");
        ASSERT_NE(button, nullptr);
        button->Get<engine::Button>()->OnClick.Invoke();
        game.RunFrames(2);
        auto* toast = game::interface::DialogMgr::Instance();
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(toast->IsShown());
        EXPECT_EQ(toast->info->Content(), "暂无广告");
        EXPECT_TRUE(button->ActiveSelf()) << "no buff began";
    }
    {
        content::SessionOptions options;
        options.DataDir = folder;
        options.Window = true;
        options.SimulatedTime = true;
        options.Sound = false;
        options.Console = false;
        options.Story = false;
        options.Story = false;  // no quest dialog over the pages under test
        options.Publisher = "absent";
        content::GameSession game(options);
        EXPECT_TRUE(game.RunFrames(60));
        std::filesystem::create_directories(PictureFolder());
        game.RunFrames(1);
        EXPECT_TRUE(
            game.World().Service<engine::Renderer>()->Capture((PictureFolder() / "publisher-absent.png").string()));
    }
    engine::log::RemoveListener(listener);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

namespace {
// Presses the stand-in's cards of a kind away, as a player closes them.
void CloseCards(StandInPlugin& plugin, StandInCardKind kind) {
    std::vector<int> shown;
    for (const auto& card : plugin.Cards())
        if (card.Kind == kind) shown.push_back(card.Id);
    for (const int id : shown) plugin.Press(id, StandInButton::Close);
}

bool MaskShown() {
    auto* mask = MaskMgr::_Instance();
    return mask && mask->mask && mask->mask->ActiveSelf();
}

void Touch(content::GameSession& game, const char* path) {
    auto* node = game.World().Find(path);
    ASSERT_NE(node, nullptr) << path;
    const auto corners = node->Get<engine::RectTransform>()->WorldCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    game.Injector().TouchDown(1, centre);
    game.RunFrames(1);
    game.Injector().TouchUp(1, centre);
    game.RunFrames(1);
}

void Picture(content::GameSession& game, const char* name) {
    // The full stand-in's board and icon would cover the page in the picture.
    CloseCards(StandIn(), StandInCardKind::Board);
    CloseCards(StandIn(), StandInCardKind::Icon);
    std::filesystem::create_directories(PictureFolder());
    game.RunFrames(1);
    EXPECT_TRUE(game.World().Service<engine::Renderer>()->Capture((PictureFolder() / name).string())) << name;
}
}  // namespace

// The full stand-in in the real game: the start-up in its order, every masked advert's mask going
// away with its close, the about page's texts, and a buff granted by a watched video that counts
// down and is left behind safely when the player goes back to the menu.
TEST(PublisherGame, TheFullStandInStartsInOrderAndEveryMaskGoesAway) {
    auto options = QuietGame("kestrel-publisher-full");
    options.Publisher = "full";
    options.Window = true;
    std::vector<std::string> errors;
    const int listener = engine::log::AddListener([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error && text.find("dialogAdTimes") == std::string_view::npos)
            errors.emplace_back(text);
    });
    {
        content::GameSession game(options);
        auto& plugin = StandIn();
        // The handshake, the splash, the start-up, the after-splash advert three seconds later and
        // the login two seconds after that.
        for (int second = 0; second < 8 && !CommandSent(plugin, "QndCallIOS", "500"); ++second) game.RunFrames(60);
        std::vector<std::string> order;
        for (const auto& call : plugin.Calls()) {
            const std::string code = call.Args.empty() ? "" : call.Args[0];
            const std::string said = call.Method + " " + code;
            for (const char* wanted :
                 {"QndCallIOS 800", "QndCallIOSBackString 103", "QndCallIOS 103", "QndCallIOSBackString 902",
                  "getGameProgress HealthyTimes", "QndCallIOSBackString 160", "QndCallIOS 160", "QndCallIOS 500"})
                if (said == wanted && std::find(order.begin(), order.end(), said) == order.end()) order.push_back(said);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"QndCallIOS 800", "QndCallIOSBackString 103", "QndCallIOS 103",
                                                   "QndCallIOSBackString 902", "getGameProgress HealthyTimes",
                                                   "QndCallIOSBackString 160", "QndCallIOS 160", "QndCallIOS 500"}));
        auto* bridge = QuendaCallSDK::Instance();
        ASSERT_NE(bridge, nullptr);
        EXPECT_TRUE(bridge->startProtection);
        CloseCards(plugin, StandInCardKind::Splash);
        CloseCards(plugin, StandInCardKind::Interstitial);
        for (int second = 0; second < 15 && game.World().ActiveScene() != "Menu"; ++second) game.RunFrames(60);
        ASSERT_EQ(game.World().ActiveScene(), "Menu");
        game.RunFrames(30);
        CloseCards(plugin, StandInCardKind::Splash);
        CloseCards(plugin, StandInCardKind::Interstitial);
        game.RunFrames(30);

        // The about page: the company the plugin named and both legal texts, bundled.
        auto* about = game.World().Find("Canvas/AboutPanel");
        ASSERT_NE(about, nullptr);
        about->SetActive(true);
        game.RunFrames(30);
        const auto text = [&](const char* path) {
            auto* node = game.World().Find(path);
            auto* words = node ? node->Get<engine::Text>() : nullptr;
            return words ? words->Content() : std::string("(none)");
        };
        EXPECT_EQ(text("Canvas/AboutPanel/Card/Company"), "公司名称：青岚互动");
        EXPECT_NE(text("Canvas/AboutPanel/Card/Agreement/Text").find("用户协议"), std::string::npos);
        EXPECT_NE(text("Canvas/AboutPanel/Card/PolicyRest/Text").find("联系我们"), std::string::npos);
        EXPECT_NE(text("Canvas/AboutPanel/Card/NoticeText").find("ISBN"), std::string::npos);
        Picture(game, "publisher-about.png");
        about->SetActive(false);

        // Every masked advert: the mask shows with it and goes with the placeholder's close.
        const std::vector<std::pair<const char*, std::function<void()>>> masked = {
            {"pause", [&] { bridge->Pause(); }},
            {"map", [&] { bridge->OpenMap(); }},
            {"loading", [&] { bridge->Loading({}); }},
        };
        for (const auto& [name, place] : masked) {
            place();
            game.RunFrames(90);
            EXPECT_TRUE(MaskShown()) << name;
            Picture(game, (std::string("publisher-mask-") + name + ".png").c_str());
            CloseCards(plugin, StandInCardKind::Interstitial);
            game.RunFrames(30);
            EXPECT_FALSE(MaskShown()) << name;
        }

        // Into the game: the loading advert, then the buff bought with a watched video.
        game.World().LoadSceneAsync("Game");
        bridge->Loading({});
        for (int second = 0; second < 8 && game.World().ActiveScene() != "Game"; ++second) game.RunFrames(60);
        ASSERT_EQ(game.World().ActiveScene(), "Game");
        game.RunFrames(30);
        CloseCards(plugin, StandInCardKind::Interstitial);
        game.RunFrames(30);
        EXPECT_FALSE(MaskShown());
        Picture(game, "publisher-game-buffs.png");
        Touch(game, "UI/Canvas/Game/Rewards/StaminaBuff");
        game.RunFrames(2);
        Touch(game, "PublisherStandIn/Card/Video/Finish");
        game.RunFrames(30);
        EXPECT_EQ(text("UI/Canvas/Game/Rewards/StaminaTime/Time"), "03:00");
        game.RunFrames(60);
        EXPECT_EQ(text("UI/Canvas/Game/Rewards/StaminaTime/Time"), "02:59");
        Touch(game, "UI/Canvas/Game/Rewards/Tickets/More");
        Picture(game, "publisher-ticket-page.png");

        // Back to the menu while the buff runs: the panel takes its timers along.
        const int timers = game::core::TimerScheduler::Count();
        game.World().LoadSceneAsync("Menu");
        for (int second = 0; second < 8 && game.World().ActiveScene() != "Menu"; ++second) game.RunFrames(60);
        EXPECT_EQ(game.World().ActiveScene(), "Menu");
        game.RunFrames(120);
        EXPECT_LE(game::core::TimerScheduler::Count(), timers - 2) << "the buff's countdown and end are gone";
        CloseCards(plugin, StandInCardKind::Interstitial);
        game.RunFrames(30);
        EXPECT_FALSE(MaskShown());
    }
    engine::log::RemoveListener(listener);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
