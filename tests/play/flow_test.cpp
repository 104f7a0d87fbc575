// The way into the game as a player meets it: start screen, first-run benchmark, menu, loading
// screen, game; the save those leave behind, and the quality settings in the game.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/flow/performance_detecting.h"
#include "game/core/flow/quality_manager.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "play/playtest.h"

namespace {

using game::core::BaseProfile;

// Objects are looked up by path on each call, so a test can go on using the same helpers after a
// scene change without holding pointers into the old scene.
class FlowPlay : public play::Playtest {
protected:
    engine::SceneObject* Find(const std::string& path) { return World().Find(path); }
    // False covers both a missing object and one that is inactive itself or through a parent.
    bool Shown(const std::string& path) {
        auto* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    // A missing object or one without a Text gives an empty string, so a wrong path shows up as a
    // failed comparison and not as a crash.
    std::string TextOf(const std::string& path) {
        auto* object = Find(path);
        auto* text = object ? object->Get<engine::Text>() : nullptr;
        return text ? text->Content() : std::string();
    }

    /// A finger on the middle of an interface element, as a player would press it.
    void Press(const std::string& path) {
        // A failed ASSERT returns from Press alone. The calling test goes on, so tests check the
        // outcome of a press themselves.
        auto* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        const auto corners = object->Get<engine::RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: x values of 100
        // and 300 put the finger at 200.
        const engine::Vec2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        // Down and up fall into separate frames so that the interface sees a press and then a
        // release. One Press therefore advances the game by two frames.
        Game().Injector().TouchDown(1, middle);
        Frames(1);
        Game().Injector().TouchUp(1, middle);
        Frames(1);
    }

    /// Frames until `done` or `limit` seconds; the seconds it took, none when it never happened.
    template <class F>
    std::optional<double> Within(double limit, F&& done) {
        // Time is counted at 60 frames per second and the condition is tested before each frame. A
        // limit of 2 gives 121 tests and up to 121 frames, and a condition that already holds
        // returns 0.0. That still passes ASSERT_TRUE, because an optional is true when it has a
        // value, whatever the value is.
        for (int frame = 0; frame <= static_cast<int>(limit * 60); ++frame) {
            if (done()) return frame / 60.0;
            Frames(1);
        }
        return std::nullopt;
    }

    bool InScene(const char* name) { return World().ActiveScene() == name; }
};

TEST_F(FlowPlay, AFirstRunGoesThroughTheBenchmarkToTheMenuAndALaterOneStraightThere) {
    Boot();
    std::vector<std::string> progress;
    // The condition doubles as a sampler: on each frame it reads the progress text and keeps it if
    // it differs from the last one, so the list holds the steps in the order shown.
    const auto reached = Within(10, [&] {
        if (InScene("PerformanceDetecting")) {
            const std::string shown = TextOf("Canvas/ProgressCard/ProgressText");
            if (progress.empty() || progress.back() != shown) progress.push_back(shown);
        }
        return InScene("Menu");
    });
    ASSERT_TRUE(reached) << "still in " << World().ActiveScene();
    ASSERT_GE(progress.size(), 5u) << "the benchmark showed no progress";
    EXPECT_EQ(progress.front(), "0%");
    EXPECT_NE(std::find(progress.begin(), progress.end(), "50%"), progress.end());
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));

    // The persistent counters of the start scene wrote the starting money.
    EXPECT_EQ(Game().Store().GetString("v1_3_MoneyPlayerInfo"), R"({"$content":200000,"$type":"System.Int32"})");

    // The data folder survives the shutdown, so the second boot finds the PerformanceDetected flag
    // that the first run stored.
    Shutdown();
    Boot();
    const auto again = Within(2, [&] { return InScene("Menu"); });
    ASSERT_TRUE(again) << "a second start took longer than 2 s";
    EXPECT_FALSE(World().IsSceneLoaded("PerformanceDetecting"));
}

TEST_F(FlowPlay, TheBenchmarkShowsItsProgressOverFallingCrates) {
    // Starting directly in the benchmark scene makes 3.5 s, or 210 frames, land in the middle of
    // the run, so neither end of the scale may be showing.
    Boot("PerformanceDetecting", true);
    Seconds(3.5);
    SavePicture("flow-benchmark");
    const std::string shown = TextOf("Canvas/ProgressCard/ProgressText");
    EXPECT_NE(shown, "0%");
    EXPECT_NE(shown, "100%");
}

TEST_F(FlowPlay, AWeakDeviceGetsTheResultPanelAndPlaysAnyway) {
    // The world exists only after a boot, so the test starts in the menu, attaches its listener
    // there and then loads the benchmark. The listener can thus change the component as soon as
    // its scene is loaded.
    Boot("Menu", true);
    engine::Object watcher;
    World().SceneLoaded.Add(watcher, [this](const std::string&) {
        if (auto* detecting = World().FindComponent<game::core::PerformanceDetecting>())
            detecting->MemoryMb = 599;  // one below the gate
    });
    World().LoadScene("PerformanceDetecting");
    Frames(10);
    ASSERT_TRUE(Shown("Canvas/ResultPanel"));
    EXPECT_EQ(TextOf("Canvas/ProgressCard/Memory"), "599");
    EXPECT_EQ(game::core::QualityManager::QualityLevel(), 6);
    // The weak result alone does not count as detected. The flag turns true when the player
    // chooses to play anyway, and the menu follows.
    EXPECT_FALSE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    SavePicture("flow-benchmark-weak");
    Press("Canvas/ResultPanel/PlayAnyway");
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    ASSERT_TRUE(Within(2, [&] { return InScene("Menu"); }));
}

TEST_F(FlowPlay, DamagedMoneyReadsAsTheStartingMoneyAgain) {
    Boot();
    ASSERT_TRUE(Within(10, [&] { return InScene("Menu"); }));
    Shutdown();

    Boot("Menu");
    // This writes to the store directly, past the profile code, so the value is not the JSON form
    // in which money is saved.
    Game().Store().SetString("v1_3_MoneyPlayerInfo", "abc");
    Game().Store().Save();
    Frames(2);
    Shutdown();

    // Booting without a scene name goes through the start scene, whose counters read the damaged
    // value and put the starting money back in its place.
    Boot();
    Frames(2);
    EXPECT_EQ(game::core::PlayerInfoManager::Money(), 200000);
    EXPECT_EQ(Game().Store().GetString("v1_3_MoneyPlayerInfo"), R"({"$content":200000,"$type":"System.Int32"})");
}

TEST_F(FlowPlay, ANewGameKeepsVolumesAndQualityButNotTheMoney) {
    ExpectError("ClearPlayerInfo");  // the counters' reset announces itself as an error line
    Boot();
    ASSERT_TRUE(Within(10, [&] { return InScene("Menu"); }));
    Frames(30);
    BaseProfile::SetSoundVolume(0.25f);
    BaseProfile::SetMusicVolume(0.5f);
    Press("Canvas/MainPanel/Actions/Settings");
    ASSERT_TRUE(Shown("Canvas/SettingsPanel"));
    Press("Canvas/SettingsPanel/Quality/Mid");
    EXPECT_EQ(game::core::QualityManager::QualityLevel(), 7);
    EXPECT_EQ(game::core::QualityManager::FarClipPlane(), 250);
    EXPECT_TRUE(Shown("Canvas/SettingsPanel/Quality/Mid/On"));
    EXPECT_FALSE(Shown("Canvas/SettingsPanel/Quality/Low/On"));
    Press("Canvas/SettingsPanel/Header/Close");
    // An amount other than the starting money is needed here, or the 200000 expected after the
    // reset would prove nothing.
    game::core::PlayerInfoManager::SetMoney(1234);

    Press("Canvas/MainPanel/Actions/NewGame");
    ASSERT_TRUE(Shown("Canvas/YesNoOffer"));
    EXPECT_EQ(TextOf("Canvas/YesNoOffer/Card/Header/Title"), "重新开始");
    Press("Canvas/YesNoOffer/Card/Yes");
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
    // The reset is complete within the two frames of the press, while the loading panel is still
    // up and before the game scene is reached.
    EXPECT_EQ(game::core::PlayerInfoManager::Money(), 200000);
    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.5f);
    EXPECT_EQ(game::core::QualityManager::QualityLevel(), 7);
    EXPECT_TRUE(BaseProfile::ResolveValue<bool>("PerformanceDetected", false));
    ASSERT_TRUE(Within(5, [&] { return InScene("Game"); }));
}

TEST_F(FlowPlay, QuittingAsksFirstAndThenEndsTheGame) {
    Boot("Menu");
    Frames(30);
    Press("Canvas/MainPanel/Actions/Quit");
    ASSERT_TRUE(Shown("Canvas/YesNoOffer"));
    EXPECT_FALSE(Shown("Canvas/YesNoOffer/Card/Header")) << "the quit question has no header";
    // Declining is tried first: it must lead back to the menu without ending the game. The second
    // round shows that the question can be asked again.
    Press("Canvas/YesNoOffer/Card/No");
    EXPECT_TRUE(Shown("Canvas/MainPanel"));
    EXPECT_FALSE(World().HasQuit());
    Press("Canvas/MainPanel/Actions/Quit");
    Press("Canvas/YesNoOffer/Card/Yes");
    EXPECT_TRUE(World().HasQuit());
}

TEST_F(FlowPlay, TheGameSettingsReloadTheSceneAndLeadBackToTheMenu) {
    Boot("Game");
    int starts = 0;
    // The publisher port is shared by the whole process, and this callback refers to a local
    // variable, so it must be removed before the test returns.
    game::core::GamePorts().Publisher.Call = [&](std::string_view code, const std::vector<std::string>&) {
        if (code == "905") ++starts;
    };
    Frames(15);  // the waiting panel of the start's quality switch takes every touch for 10 frames
    Press("UI/Canvas/Game/Hud/PauseButton");
    ASSERT_TRUE(Shown("UI/Canvas/Pause"));
    EXPECT_TRUE(game::core::GameplayUtils::OnPause());
    Press("UI/Canvas/Pause/Column/Reload");
    ASSERT_TRUE(Within(2, [&] { return starts == 1; })) << "the game scene did not start again";
    EXPECT_FALSE(game::core::GameplayUtils::OnPause()) << "a reload from the settings must not keep the clock stopped";
    EXPECT_TRUE(Shown("UI/Canvas/Game"));

    Frames(15);
    Press("UI/Canvas/Game/Hud/PauseButton");
    Press("UI/Canvas/Pause/Column/ExitToMenu");
    Press("UI/Canvas/YesNoOffer/Card/Yes");
    ASSERT_TRUE(Within(1, [&] { return InScene("Menu"); }));
    // The time scale is global. Leaving from the pause screen must set it back to 1, or the menu
    // would inherit a stopped clock.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The session ends before the port is cleared, so the game has its callbacks for as long as it
    // runs.
    Shutdown();
    game::core::GamePorts().Publisher = {};
}

TEST_F(FlowPlay, PlayShowsTheLoadingScreenAndTheGameTellsThePublisher) {
    Boot("Menu", true);
    std::vector<std::string> calls;
    auto& publisher = game::core::GamePorts().Publisher;
    // Both callbacks write to one list so that the order across them can be checked. A leading "?"
    // marks the calls that expect strings back.
    publisher.Call = [&](std::string_view code, const std::vector<std::string>&) { calls.emplace_back(code); };
    publisher.CallReturnString = [&](std::string_view code, const std::vector<std::string>&) {
        calls.push_back("?" + std::string(code));
        return std::vector<std::string>{"1", "0"};
    };
    Frames(30);
    SavePicture("flow-menu");
    Press("Canvas/MainPanel/Actions/Play");
    ASSERT_TRUE(Shown("Canvas/LoadingPanel"));
    EXPECT_FALSE(Shown("Canvas/MainPanel"));

    std::vector<std::string> percents;
    // The game's own canvas appears while it loads, so the menu's text is held on to.
    engine::Ref<engine::Text> percent(*Find("Canvas/LoadingPanel/Percent")->Get<engine::Text>());
    bool pictured = false;
    ASSERT_TRUE(Within(5, [&] {
        // The reference turns false once the menu's text is destroyed, and sampling stops there
        // while the wait for the game scene goes on.
        if (percent) {
            const std::string shown = percent->Content();
            if (percents.empty() || percents.back() != shown) percents.push_back(shown);
            // One picture is taken, at the first text other than "0%". SavePicture runs a frame of
            // its own, in which the text may change or vanish.
            if (!pictured && shown != "0%") {
                SavePicture("flow-loading");
                pictured = true;
                // This catches a step that passed during the picture's frame. If "20%" became
                // "40%" there, both are kept. The reference is tested again because that frame may
                // have destroyed the text.
                if (percent && percent->Content() != shown) percents.push_back(percent->Content());
            }
        }
        return InScene("Game");
    }));
    EXPECT_GE(percents.size(), 3u) << "the loading screen did not count: " << ::testing::PrintToString(percents);
    EXPECT_EQ(percents.front(), "0%");
    Frames(30);
    SavePicture("flow-game");
    EXPECT_EQ(calls, (std::vector<std::string>{"905", "?309", "1008"}));
    Shutdown();
    publisher = {};  // the port outlives this test; its listeners do not
}

TEST_F(FlowPlay, ChoosingMidShowsTheWaitingPanelAndSetsTheViewDistance) {
    Boot("Game", true);
    Frames(20);  // the first start of a quality manager moves to High
    EXPECT_EQ(game::core::QualityManager::QualityLevel(), 8);
    auto* renderer = World().Service<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    // The renderer must agree with the quality manager, which keeps its own level.
    EXPECT_EQ(renderer->QualityLevelIndex(), 8);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->FarClip, 450);

    Tap("Escape");
    ASSERT_TRUE(Shown("UI/Canvas/Pause/Pages/Map"));
    // Opening the pause screen stops game time, yet frames still run, so the interface keeps
    // reacting to the presses below.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Press("UI/Canvas/Pause/Column/SettingsTab");
    ASSERT_TRUE(Shown("UI/Canvas/Pause/Pages/SettingsPanel"));
    Frames(10);
    SavePicture("flow-settings");
    Press("UI/Canvas/Pause/Pages/SettingsPanel/Quality/Mid");
    EXPECT_TRUE(Shown("WaitingCanvas/WaitingPanel"));
    SavePicture("flow-waiting");
    // The press took two frames and the picture one, so these 12 bring the total to 15, past the
    // 10 frames for which the panel stays. The renderer is checked after that.
    Frames(12);
    EXPECT_FALSE(Shown("WaitingCanvas/WaitingPanel"));
    EXPECT_EQ(renderer->QualityLevelIndex(), 7);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->FarClip, 250);
    EXPECT_TRUE(renderer->Scene.Fog.Enabled);
    EXPECT_EQ(renderer->Scene.Fog.Mode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(renderer->Scene.Fog.Start, 62);
    // Linear fog is complete at its end distance, which equals the far clip here, so distant
    // objects fade out before they are cut off.
    EXPECT_FLOAT_EQ(renderer->Scene.Fog.End, 250);
    EXPECT_EQ(TextOf("UI/Canvas/Pause/Pages/SettingsPanel/FarClip/Value"), "250");

    Press("UI/Canvas/Pause/Pages/SettingsPanel/Quality/Low");
    Frames(12);
    EXPECT_FALSE(renderer->Scene.Fog.Enabled);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->FarClip, 100);
    EXPECT_EQ(game::core::QualityManager::CountVehicles(), 3);
    EXPECT_EQ(game::core::QualityManager::CountPedestrians(), 3);

    Tap("Escape");
    EXPECT_FALSE(Shown("UI/Canvas/Pause"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    SavePicture("flow-game-low");

    // F12 (USB usage 69) writes a screenshot into the data folder and says where.
    std::vector<std::string> said;
    // The listener writes to a local list and so has to be removed before the test ends.
    const int listener = engine::log::AddListener([&said](engine::log::Level, std::string_view line) {
        if (line.find("Screenshot") != std::string_view::npos) said.emplace_back(line);
    });
    Game().Injector().PressKey(engine::Scancode{69});
    Frames(1);
    Game().Injector().ReleaseKey(engine::Scancode{69});
    Frames(1);
    engine::log::RemoveListener(listener);
    std::vector<std::filesystem::path> shots;
    // The data folder holds other files too, such as the log. Searching backwards from position 0
    // can match only at the start of the name, so this is a prefix test.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        if (entry.path().filename().string().rfind("screen-1280x720-", 0) == 0) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(said, std::vector<std::string>{"Screenshot saved to location: " + shots[0].string()});
}

}  // namespace
