// The game scene's start commands, the delayed scene switch, the loading screen, pause and
// screenshots.

#include <optional>

#include "engine/base/clock.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "flow_fixture.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/m_application.h"
#include "game/core/flow/small_components.h"
#include "game/core/ports.h"
#include "game/core/sound/sound_manager.h"

using namespace game::core;

namespace {

class FlowScene : public flow_test::FlowFixture {
protected:
    FlowScene() {
        // Both scenes are registered before the first LoadScene, which picks them by name.
        world.RegisterScene({"Menu", [](engine::SceneBuilder& scene) { scene.Root("MenuThing"); }, {}});
        world.RegisterScene({"Game",
                             [](engine::SceneBuilder& scene) {
                                 scene.Root("GameThing");
                                 // The deferred steps give a load something to progress through,
                                 // so the loading text can change several times. The index is
                                 // captured by value because a step runs after the loop has moved
                                 // on; scene is captured by reference, so the builder must outlive
                                 // the steps.
                                 for (int i = 0; i < 6; ++i)
                                     scene.Later([&scene, i] { scene.Root("Step" + std::to_string(i)); });
                             },
                             {}});
        world.LoadScene("Menu");
        auto& publisher = GamePorts().Publisher;
        publisher.Call = [this](std::string_view code, const std::vector<std::string>&) { calls.emplace_back(code); };
        publisher.Loading = [this](std::function<void()> followUp) {
            calls.emplace_back("Loading");
            // The advert request must arrive without a follow-up: the loader does not wait for the
            // publisher to call back.
            EXPECT_FALSE(followUp);
        };
    }
    std::vector<std::string> calls;
};

TEST_F(FlowScene, TheGameManagerOpensTheStartOfferOnlyWhenThePublisherAnswersOne) {
    struct Case {
        std::optional<std::vector<std::string>> answer;  // none: the query port is empty
        bool opens;
    };
    // Only the first string of the answer counts: {"1", "0"} opens the offer and {"3", "1"} does
    // not. An empty answer and an empty port must both leave it closed.
    const Case cases[] = {{std::vector<std::string>{"1", "0"}, true}, {std::vector<std::string>{"1"}, true},
                          {std::vector<std::string>{"0"}, false},     {std::vector<std::string>{"3", "1"}, false},
                          {std::vector<std::string>{}, false},        {std::nullopt, false}};
    for (const auto& each : cases) {
        calls.clear();
        auto& publisher = GamePorts().Publisher;
        if (each.answer)
            publisher.CallReturnString = [&](std::string_view code, const std::vector<std::string>&) {
                // The question mark tells a query from a plain command in the shared list, so one
                // comparison checks both kinds and their order.
                calls.push_back("?" + std::string(code));
                return *each.answer;
            };
        else
            publisher.CallReturnString = nullptr;
        auto& object = world.CreateObject("GameManager");
        // The commands go out while the component is being added; no frame runs before the check.
        // For the answer {"1"} the list is 905, ?309, 1008; for {"0"} it stops after ?309; without
        // a query port it is 905 alone.
        auto& manager = object.Add<GameManager>();
        std::vector<std::string> expected{"905"};
        if (each.answer) expected.push_back("?309");
        if (each.opens) expected.push_back("1008");
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(GameManager::Instance(), &manager);
        // Each pass removes its manager, or the next one would not become the registered instance.
        world.DestroyImmediate(object);
    }
    // With no manager left, Instance returns null here, whereas QualityManager::Instance throws.
    EXPECT_EQ(GameManager::Instance(), nullptr);

    // With the registered one gone, the next active manager is found and registered; an inactive one
    // before it is passed over.
    auto& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.Add<GameManager>();
    auto& first = world.CreateObject("A").Add<GameManager>();
    // Adding a second manager while the first is registered does not replace it. B becomes the
    // instance only when the lookup after A's destruction finds it.
    auto& second = world.CreateObject("B").Add<GameManager>();
    world.DestroyImmediate(first.Owner());
    EXPECT_EQ(GameManager::Instance(), &second);
    world.CreateObject("C").Add<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &second) << "the found manager stays registered";
}

TEST_F(FlowScene, ALoadWithoutALoaderSwitchesOnTheNextUpdateAndHandsOverTheMenuState) {
    // Loader is left unset, which selects the direct switch: no loading screen, no request to the
    // publisher, and the menu state handed over by the controller itself.
    auto& controller = world.CreateObject("Loader").Add<LoadSceneController>();
    controller.SceneToLoad = Constants::Scenes::Game;
    controller.MenuState = Constants::MenuState::Levels;
    controller.Load();
    EXPECT_EQ(world.ActiveScene(), "Menu");  // never inside the button's call, even at Delay 0
    Frame();
    EXPECT_EQ(world.ActiveScene(), "Game");
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::Levels);
    // Step5 is the last deferred step, so finding it shows that a direct load runs all of them
    // before the frame ends.
    EXPECT_NE(world.Find("Step5"), nullptr);  // the whole scene, at once
    EXPECT_TRUE(calls.empty());

    // A controller whose state is None leaves the state handed over before alone.
    auto& back = world.CreateObject("BackLoader").Add<LoadSceneController>();
    back.SceneToLoad = Constants::Scenes::Menu;
    back.Load();
    Frame();
    EXPECT_EQ(world.ActiveScene(), "Menu");
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::Levels);
}

TEST_F(FlowScene, ALoadThroughTheLoadingScreenAsksForTheAdvertOnlyAfterTheFirstGame) {
    // At half speed the delay of 0.1 s of game time takes 0.2 s of frames, about 12 of them. A
    // loader that counted unscaled time would already be loading after the 9 frames below.
    engine::Time::SetTimeScale(0.5f);  // so that game time and frame time part
    // 0 stands for a key that was never written. It has to come first, because the store keeps the
    // value between passes and nothing erases it.
    for (int firstGame : {0, 1, 2}) {
        world.LoadScene("Menu");
        calls.clear();
        // The previous pass must not leave a state behind, since the check at the end expects
        // None.
        MApplication::SetMenuState(Constants::MenuState::None);
        if (firstGame) store->SetInt("mFirstGameCheck", firstGame);

        auto& screen = world.CreateObject("LoadingScreen");
        auto& bar = screen.AddChild("Bar").Add<engine::Image>();
        auto& text = screen.AddChild("Text").Add<engine::Text>();
        auto& loader = screen.Add<AsyncSceneLoader>();
        loader.m_loadingBar = engine::Ref<engine::Image>(bar);
        loader.m_loadingText = engine::Ref<engine::Text>(text);
        auto& controller = screen.Add<LoadSceneController>();
        controller.SceneToLoad = Constants::Scenes::Game;
        controller.MenuState = Constants::MenuState::Levels;
        controller.Loader = engine::Ref<AsyncSceneLoader>(loader);
        controller.Delay = 0.1f;

        controller.Load();
        Frames(9);  // 0.15 s of frames, 0.075 s of game time
        EXPECT_FALSE(loader.loading) << "the delay is game time";
        EXPECT_TRUE(calls.empty());
        // The frame in which the delay runs out depends on float rounding, so the loop stops at
        // the first loading frame instead of naming one. The limit of 10 keeps a broken loader
        // from hanging the test.
        for (int frame = 0; frame < 10 && !loader.loading; ++frame) Frame();
        ASSERT_TRUE(loader.loading);
        // Only the value 1 asks for the advert; a missing key and 2 do not.
        EXPECT_EQ(calls, firstGame == 1 ? std::vector<std::string>{"Loading"} : std::vector<std::string>{});

        // Half a second of game time before the load starts: 0.45 s of it (0.9 s of frames) still
        // show "0%"; then the bar follows the load.
        std::vector<std::string> shown;
        // 54 frames of 1/60 s at half speed are 0.45 s of game time, just short of the 0.5 s wait.
        for (int frame = 0; frame < 54; ++frame) {
            Frame();
            ASSERT_EQ(text.Content(), "0%") << frame;
        }
        for (int frame = 0; frame < 60 && world.ActiveScene() == "Menu"; ++frame) {
            Frame();
            // The text is read only while Menu is active, since the loading screen was created in
            // that scene. Equal neighbours are skipped, so shown counts changes of the text, not
            // frames.
            if (world.ActiveScene() == "Menu" && (shown.empty() || shown.back() != text.Content()))
                shown.push_back(text.Content());
        }
        ASSERT_EQ(world.ActiveScene(), "Game");
        EXPECT_GE(shown.size(), 3u) << ::testing::PrintToString(shown);
        // The menu state stays with a controller that has a loader.
        EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::None);
    }
}

TEST_F(FlowScene, TheLoadingTextCutsThePercentage) {
    auto& screen = world.CreateObject("LoadingScreen");
    auto& bar = screen.AddChild("Bar").Add<engine::Image>();
    auto& text = screen.AddChild("Text").Add<engine::Text>();
    auto& loader = screen.Add<AsyncSceneLoader>();
    loader.m_loadingBar = engine::Ref<engine::Image>(bar);
    loader.m_loadingText = engine::Ref<engine::Text>(text);
    // Setting the two fields by hand makes the loader draw a chosen progress without a real load
    // running.
    loader.loading = true;
    loader.progress = 0.537f;
    Frame();
    // 0.537 is 53.7 percent; rounding would show 54. The bar takes the fraction as it is.
    EXPECT_EQ(text.Content(), "53%");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.537f);
}

TEST_F(FlowScene, TwoPausesAndOneResumeRestoreTheScaleFromBeforeTheFirst) {
    std::vector<float> heard;
    engine::Object listener;
    game::core::SoundManager::Instance().GameSoundChanged.Add(listener, [&](float v) { heard.push_back(v); });
    engine::Time::SetTimeScale(0.5f);
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    // The scale is already 0 here. If this second pause remembered it, the resume would bring back
    // 0 and the game would stay frozen; the 0.5 from before the first pause must survive.
    GameplayUtils::PauseGame();
    GameplayUtils::ResumeGame();
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    // In-game sounds go silent at each pause and come back at the resume.
    const float volume = game::core::SoundManager::Instance().GetSoundValue();
    EXPECT_EQ(heard, (std::vector<float>{0, 0, volume}));
    EXPECT_FALSE(game::core::SoundManager::Instance().GameSoundMuted());

    // A resume without a pause before it goes back to the scale of the last pause.
    engine::Time::SetTimeScale(2);
    GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(FlowScene, TheFirstPauseOfAFreshGameResumesAtScaleOne) {
    // Expecting 1 relies on the fixture having cleared the remembered scale; one left by an
    // earlier test in the same process would come back instead.
    engine::Time::SetTimeScale(0);
    GameplayUtils::ResumeGame();  // no hook connected: nothing to mute, no failure
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(FlowScene, TheTimerObjectSwitchesItselfOffAfterFiveSecondsAndStartsAgainWhenShown) {
    auto& object = world.CreateObject("Toast");
    auto& timer = object.Add<TurnOffIn10sec>();
    EXPECT_FLOAT_EQ(timer.timeDelay, 5);
    // Five seconds are 300 frames. The checks stand ten frames to either side, at 290 and 310, so
    // that summed float steps cannot tip them.
    for (int i = 0; i < 290; ++i) Frame();
    EXPECT_TRUE(object.ActiveSelf());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(timer.timer, 5);
    object.SetActive(true);
    EXPECT_TRUE(timer.isTimerOn);
    // 200 frames are about 3.3 s. The object is still on, so showing it again began a new wait
    // instead of carrying on from the expired one.
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_TRUE(object.ActiveSelf());
}

class FlowScreenshot : public flow_test::FlowFixture {
protected:
    // Assignment changes the time inside the same clock object the world was built on, so the
    // world needs no rebuilding.
    FlowScreenshot() { clock = engine::SimulatedClock(133502295090000000); }  // 2024-01-20 13:05:09
};

TEST_F(FlowScreenshot, TheNameCarriesTheFactoredSizeAndTheTwelveHourClock) {
    struct Case {
        double later;  // seconds after 13:05:09
        int superSize;
        const char* path;
    };
    // A factor of 0 or below counts as 1, so -3 and 0 keep 1280x720, while 2 doubles both sides.
    // Hour 13 is written 01, and hour 0 is written 12 under the next day's date.
    const Case cases[] = {{0, -3, "/data/screen-1280x720-240120-010509.png"},
                          {0, 0, "/data/screen-1280x720-240120-010509.png"},
                          {0, 2, "/data/screen-2560x1440-240120-010509.png"},
                          {11 * 3600, 1, "/data/screen-1280x720-240121-120509.png"}};  // 00:05:09
    world.RunFrame(0);
    double passed = 0;
    for (const auto& [later, superSize, path] : cases) {
        // Advance takes a step, not a point in time, so the part already passed is subtracted.
        // Keep the cases in order of time, or the step turns negative.
        clock.Advance(later - passed);
        passed = later;
        EXPECT_EQ(GameplayUtils::ScreenshotPath("/data", 1280, 720, superSize), path) << later;
    }
}

TEST_F(FlowScreenshot, AFailedCaptureLogsAnErrorWithThePathAndNoSavedLine) {
    // No window, so nothing can be drawn.
    const std::string path = GameplayUtils::PerformScreenshot();
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(Logged("Screenshot saved to location"));
    // The count is asserted first because errors[0] is read next. The size in the name is 0x0
    // because there is no window to measure.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.parent_path().string() + "/screen-0x0-"), std::string::npos) << errors[0];
}

}  // namespace
