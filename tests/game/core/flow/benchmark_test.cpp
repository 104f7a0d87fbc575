// The first-run benchmark: the memory gate, the groups, the thresholds and the result panel; the
// frame-rate and processor tests on their own.

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets/slider.h"
#include "flow_fixture.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/performance_detecting.h"
#include "game/core/flow/performance_test.h"
#include "game/core/flow/quality_manager.h"
#include "game/core/profile/base_profile.h"

using namespace game::core;

namespace {

/// Reports when told.
class ToldTest final : public PerformanceTest {
public:
    // Shows whether the detector has started this test's group.
    int Inits = 0;
    void Init() override {
        ++Inits;
        // Make creates the tests as ended, so a test counts as running only once Init has been
        // called.
        IsEnd = false;
    }
    void EndTesting() override {}
    // The event is raised synchronously, so a test can check the detector straight after this call
    // without running a frame.
    void Report(float score) {
        Result = score;
        CallEndTestingEvent(score, *this);
    }
};

class FlowBenchmark : public flow_test::FlowFixture {
protected:
    FlowBenchmark() {
        world.RegisterScene({"Menu", [](engine::SceneBuilder& scene) { scene.Root("MenuThing"); }, {}});
        world.RegisterScene({"Game", [](engine::SceneBuilder& scene) { scene.Root("GameThing"); }, {}});
    }

    /// Groups of the given sizes, each test lasting `seconds`; made but not started.
    PerformanceDetecting& Make(std::vector<int> groups, int memory = 4000, float seconds = 2) {
        // The object stays inactive while it is filled in, so the detector does not start on
        // half-made groups. Start() activates it later, which leaves room for a test to change
        // times and flags in between.
        auto& root = world.CreateObject("PerformanceDetecting");
        root.SetActive(false);
        auto& detecting = root.Add<PerformanceDetecting>();
        detecting.MemoryMb = memory;
        // The number runs on across groups, so each test object of one detector gets its own name.
        int n = 0;
        for (int size : groups) {
            PerformanceDetecting::TestGroup group;
            // The fixture's list mirrors the groups: tests[g][i] is test i of group g. Make
            // appends to it, so a test that makes a second detector must clear the list first if
            // it wants to index it.
            tests.emplace_back();
            for (int i = 0; i < size; ++i) {
                auto& test = root.AddChild("Test" + std::to_string(n++)).Add<ToldTest>();
                test.DetectingTime = seconds;
                test.IsEnd = true;
                tests.back().push_back(&test);
                group.PerformanceTests.emplace_back(test);
            }
            detecting.TestGroups.push_back(group);
        }
        detecting.ResultPanel = engine::Ref<engine::SceneObject>(root.AddChild("ResultPanel"));
        detecting.ResultPanel->SetActive(false);
        auto& menu = root.AddChild("MainMenuLoader").Add<LoadSceneController>();
        menu.SceneToLoad = Constants::Scenes::Menu;
        auto& bonus = root.AddChild("BonusGameLoader").Add<LoadSceneController>();
        bonus.SceneToLoad = Constants::Scenes::Game;
        detecting.MainMenuLoader = engine::Ref<LoadSceneController>(menu);
        detecting.BonusGameLoader = engine::Ref<LoadSceneController>(bonus);
        return detecting;
    }
    // The single frame after activation lets the detector start, pass the memory gate and begin
    // its first group.
    void Start(PerformanceDetecting& detecting) {
        detecting.Owner().SetActive(true);
        Frame();
    }
    // Reads the stored flag, with false when nothing has been stored yet.
    static bool Detected() { return BaseProfile::ResolveValue<bool>("PerformanceDetected", false); }

    std::vector<std::vector<ToldTest*>> tests;
};

// The gate is strict: 599 is turned away and 600 passes. Being turned away stores the lowest level
// used here, 6, and opens the panel, but leaves the detected flag unset.
TEST_F(FlowBenchmark, TheMemoryGateLetsSixHundredMegabytesThrough) {
    auto& weak = Make({1}, 599);
    Start(weak);
    EXPECT_TRUE(weak.testEnd);
    EXPECT_EQ(tests[0][0]->Inits, 0) << "no test runs below the gate";
    EXPECT_TRUE(weak.ResultPanel->ActiveSelf());
    EXPECT_EQ(QualityManager::QualityLevel(), 6);
    EXPECT_FALSE(Detected());
    world.DestroyImmediate(weak.Owner());
    // Without this, tests[0][0] would still point at the test destroyed with the first detector.
    tests.clear();

    auto& enough = Make({1}, 600);
    Start(enough);
    EXPECT_FALSE(enough.testEnd);
    EXPECT_EQ(tests[0][0]->Inits, 1);
}

TEST_F(FlowBenchmark, TheAveragePicksTheLevelStrictlyAboveEachThreshold) {
    // score, stored index (0: the result panel with Low stored)
    const std::pair<float, int> cases[] = {{96, 9}, {95, 8}, {70.5f, 8}, {70, 7}, {50.01f, 7},
                                           {50, 6}, {21, 6}, {20, 0},    {-40, 0}};
    for (const auto& [score, index] : cases) {
        // Each case needs an empty store, or the flag saved by an earlier case would make
        // Detected() true in the panel cases.
        store->DeleteAll();
        tests.clear();
        auto& detecting = Make({1});
        Start(detecting);
        tests[0][0]->Report(score);
        EXPECT_TRUE(detecting.testEnd) << score;
        // Levels 9, 8, 7 and 6 need an average above 95, 70, 50 and 20. A score of exactly 95
        // therefore gives 8, and 20 falls through to the panel, where level 6 is stored without
        // the flag.
        EXPECT_EQ(QualityManager::QualityLevel(), index == 0 ? 6 : index) << score;
        EXPECT_EQ(detecting.ResultPanel->ActiveSelf(), index == 0) << score;
        EXPECT_EQ(Detected(), index != 0) << score;
        world.DestroyImmediate(detecting.Owner());
    }
}

TEST_F(FlowBenchmark, GoodScoresRunEveryGroupAndOpenTheMenu) {
    // Starting from another scene makes the final switch to the menu visible.
    world.LoadScene("Game");
    auto& detecting = Make({2, 1});
    tests[0][0]->DetectingTime = 1;
    tests[0][1]->DetectingTime = 3;
    Start(detecting);
    EXPECT_FLOAT_EQ(detecting.detectingTime, 5) << "the longest test of each group (3 and 2), added up";
    tests[0][0]->Report(100);
    EXPECT_EQ(tests[1][0]->Inits, 0) << "the group waits for its second test";
    // The running average is (100 + 80) / 2 = 90, so the second group may start.
    tests[0][1]->Report(80);
    EXPECT_EQ(tests[1][0]->Inits, 1);
    tests[1][0]->Report(90);
    // All three scores count equally: (100 + 80 + 90) / 3 = 90, which is above 70 but not above
    // 95, hence level 8.
    EXPECT_FLOAT_EQ(detecting.CalcResult(), 90);
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
    EXPECT_TRUE(Detected());
    // A late report changes nothing.
    tests[1][0]->Report(0);
    EXPECT_FLOAT_EQ(detecting.CalcResult(), 90);
    // The menu is loaded during a frame, not inside the last report.
    Frame();
    EXPECT_EQ(world.ActiveScene(), "Menu");
}

TEST_F(FlowBenchmark, AGroupEndsBeforeItsLastTestOnlyOnAnAverageBelowFifty) {
    struct Case {
        float score;
        bool counted;
        bool ends;
    };
    // An uncounted first report leaves no average (not a number), which is not below 50.
    const Case cases[] = {{30, true, true}, {50, true, false}, {10, false, false}};
    for (const auto& [score, counted, ends] : cases) {
        store->DeleteAll();
        tests.clear();
        auto& detecting = Make({2, 1});
        tests[0][0]->IsNotReturnResults = !counted;
        Start(detecting);
        // Only the first of the group's two tests reports. With 30 the detector gives up without
        // waiting for the other; 50 is not below the limit, so it keeps waiting.
        tests[0][0]->Report(score);
        EXPECT_EQ(detecting.testEnd, ends) << score;
        EXPECT_EQ(tests[1][0]->Inits, 0) << score;
        if (ends) {
            EXPECT_EQ(QualityManager::QualityLevel(), 6);
            EXPECT_FALSE(detecting.ResultPanel->ActiveSelf()) << "30 is above 20: Low without the panel";
            EXPECT_TRUE(Detected());
        }
        world.DestroyImmediate(detecting.Owner());
    }
}

TEST_F(FlowBenchmark, AGroupCountsItsOwnLongestTestAndAnEmptyGroupIsASceneError) {
    auto& detecting = Make({2, 0, 1}, 4000, 1);
    // Times below zero make no sense in a scene, but the group still takes the longest of its own.
    tests[0][0]->DetectingTime = -1.5f;
    tests[0][1]->DetectingTime = -0.5f;
    Start(detecting);
    // The groups give -0.5, nothing and 1, which add up to 0.5. A maximum that started from 0
    // would make it 1.
    EXPECT_FLOAT_EQ(detecting.detectingTime, 0.5f);
    ASSERT_EQ(errors.size(), 1u);
    // Groups are numbered from 0 in the message, so the empty second one is group 1.
    EXPECT_NE(errors[0].find("group 1"), std::string::npos) << errors[0];
}

TEST_F(FlowBenchmark, AnUncountedTestMustFinishButDoesNotEnterTheAverage) {
    auto& detecting = Make({2});
    tests[0][1]->IsNotReturnResults = true;
    Start(detecting);
    tests[0][0]->Report(80);
    EXPECT_FALSE(detecting.testEnd);
    // Had this 0 been counted, the average would be 40 and the level 6 instead of 8.
    tests[0][1]->Report(0);
    EXPECT_TRUE(detecting.testEnd);
    EXPECT_FLOAT_EQ(detecting.CalcResult(), 80);
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
}

TEST_F(FlowBenchmark, NoScoreAtAllShowsTheResultPanel) {
    auto& detecting = Make({1});
    tests[0][0]->IsNotReturnResults = true;
    Start(detecting);
    // With no counted score the average is not a number. It fails every "above" comparison, so the
    // outcome is the panel, even after the uncounted 100.
    EXPECT_TRUE(std::isnan(detecting.CalcResult()));
    tests[0][0]->Report(100);
    EXPECT_TRUE(detecting.ResultPanel->ActiveSelf());
    EXPECT_FALSE(Detected());
}

TEST_F(FlowBenchmark, TheResultPanelsButtons) {
    world.LoadScene("Menu");
    // 100 MB is below the gate, so the panel is open right after Start without any test having
    // run.
    auto& weak = Make({1}, 100);
    Start(weak);
    weak.PlayBonusGame();
    EXPECT_FALSE(weak.ResultPanel->ActiveSelf());
    EXPECT_FALSE(Detected()) << "the menu music stays off";
    Frame();
    EXPECT_EQ(world.ActiveScene(), "Game");

    // The active scene is now Game, so the second button's way back to Menu can be observed.
    auto& again = Make({1}, 100);
    Start(again);
    // Unlike the bonus game, this choice stores the detected flag before going to the menu.
    again.PlayAnyway();
    EXPECT_TRUE(Detected());
    Frame();
    EXPECT_EQ(world.ActiveScene(), "Menu");
}

TEST_F(FlowBenchmark, TheProgressBarCountsDownTheExpectedTime) {
    // The bar has its own root, so its being hidden later comes from the detector and not from a
    // parent.
    auto& root = world.CreateObject("Bar");
    auto& bar = root.Add<engine::Slider>();
    auto& detecting = Make({1, 1}, 4000, 1);
    detecting.ProgressBar = engine::Ref<engine::Slider>(bar);
    Start(detecting);
    EXPECT_FLOAT_EQ(bar.MaxValue(), 2);
    // No test reports here, so the bar moves with time alone. About one second of the expected two
    // has gone after this loop.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(bar.Value(), 1, 0.05f);
    for (int i = 0; i < 62; ++i) Frame();
    EXPECT_FALSE(root.ActiveSelf());
    // Once the time is used up the bar is hidden and its value is back at the maximum, not left at
    // 0.
    EXPECT_FLOAT_EQ(bar.Value(), 2);
}

TEST_F(FlowBenchmark, TheFrameRateIsTheFramesBeforeTheLastOverTheTestTime) {
    auto& test = world.CreateObject("Fps").Add<FpsTest>();
    test.DetectingTime = 0.125f;
    std::vector<float> reported;
    engine::Object listener;
    test.EndTestingEvent.Add(listener, [&](float score, PerformanceTest&) { reported.push_back(score); });
    test.Init();
    // Binary fractions, so the timer lands on 0 exactly at the third frame: two frames counted.
    for (double frame : {0.0625, 0.03125, 0.03125, 0.03125}) Frame(frame);
    EXPECT_EQ(reported, std::vector<float>{16 * 100 / 58.0f}) << "2 frames / 0.125 s = 16 a second";
    EXPECT_TRUE(test.IsEnd);
    EXPECT_EQ(test.fpsCounter, 3) << "the last frame is counted after the result";
}

class FlowCreation : public flow_test::FlowFixture {
protected:
    FlowCreation() {
        test = &world.CreateObject("Creation").Add<InstantiateTest>();
        // Five copies in 0.05 s means one every 0.01 s, and a fixed step of 0.02 s holds two of
        // them. With room for three, the limit is passed before the test ends.
        test->MaxObjectOnScene = 3;
        test->InstantiateObjectsCount = 5;
        test->DetectingTime = 0.05f;
        test->Result = 100;
        // The points differ only in the sign of x, so a test can check that a copy stands on one
        // of them without knowing which was picked.
        for (float x : {-4.0f, 4.0f}) {
            auto& point = world.CreateObject("Point");
            point.SetPosition(engine::Vec3(x, 2, 0));
            test->InstantiatePoints.emplace_back(point);
        }
        test->EndTestingEvent.Add(listener, [this](float score, PerformanceTest&) { reported.push_back(score); });
    }
    void Step() { Frame(engine::Time::FixedStep); }

    // The test component keeps a pointer to the template, so the template is a static that
    // outlives every fixture.
    static const engine::Template& Crate() {
        static const engine::Template crate{"Crate", [](engine::SceneObject&) {}};
        return crate;
    }
    InstantiateTest* test = nullptr;
    engine::Object listener;
    std::vector<float> reported;
};

TEST_F(FlowCreation, TwoCopiesAStepNamedByCountTheOldestGoingAboveTheMaximum) {
    test->InstantiateObjects.push_back(&Crate());
    test->Init();
    EXPECT_FLOAT_EQ(test->Counter, 2) << "an interval of 0.01 s is half a step";
    // The bound of ten steps keeps a test that fails to end from looping forever.
    for (int step = 0; step < 10 && !test->IsEnd; ++step) Step();
    ASSERT_TRUE(test->IsEnd);
    // The count goes 2, 4, 6: the number of copies is checked per step, not per copy, so it
    // overshoots 5.
    EXPECT_EQ(test->count, 6) << "ends at the first step that reaches 5";
    EXPECT_EQ(reported, std::vector<float>{100});
    std::vector<std::string> names;
    for (const auto& made : test->ObjectsInScene) {
        ASSERT_TRUE(made);
        names.push_back(made->Name());
        EXPECT_EQ(std::abs(made->Position().x), 4) << made->Name();
    }
    // Copies are named 0 to 5 in order of creation, so the three newest remain. The older ones
    // must be gone from the world too, not just from this list.
    EXPECT_EQ(names, (std::vector<std::string>{"3", "4", "5"}));
    for (const char* gone : {"0", "1", "2"}) EXPECT_EQ(world.Find(gone), nullptr) << gone;
    Step();
    EXPECT_EQ(reported.size(), 1u) << "an ended test makes nothing more";
}

TEST_F(FlowCreation, EveryFailedCreationCostsTenPointsAndTheTestGoesOn) {
    test->Init();  // no templates
    // Stops at the first step that changes the score, so the test does not depend on which step
    // creates first.
    for (int step = 0; step < 10 && test->Result == 100; ++step) Step();
    EXPECT_FLOAT_EQ(test->Result, 80) << "two creations in the first step that creates";
    Step();
    EXPECT_FLOAT_EQ(test->Result, 60);
    EXPECT_FALSE(test->IsEnd);
    // Failed creations are not counted, so the count does not move towards the end of the test.
    EXPECT_EQ(test->count, 0);
    EXPECT_TRUE(Logged("a creation failed"));
}

TEST_F(FlowBenchmark, TheProcessorTestNeverReadsStandardInput) {
    // Standard input becomes a pipe holding some text; a test that read it would swallow it.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const std::string waiting = ">ONE\nacgt\n";
    ASSERT_EQ(write(pipeEnds[1], waiting.data(), waiting.size()), static_cast<ssize_t>(waiting.size()));
    // With the writing end closed, a read from the emptied pipe returns at once instead of
    // blocking.
    close(pipeEnds[1]);
    // Keeps the real standard input so that it can be put back after the test.
    const int savedInput = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);

    auto& test = world.CreateObject("Cpu").Add<CPUTest>();
    test.DetectingTime = 0.1f;
    // A start value far below zero makes a missing report fail the last check.
    float reported = -1000;
    engine::Object listener;
    test.EndTestingEvent.Add(listener, [&](float score, PerformanceTest&) { reported = score; });
    test.Init();
    for (int i = 0; i < 10; ++i) Frame();

    char left[32] = {};
    const ssize_t got = read(STDIN_FILENO, left, sizeof left);
    // Standard input is restored before the checks, so a failed assertion cannot leave the pipe in
    // its place for later tests.
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(pipeEnds[0]);
    EXPECT_EQ(std::string(left, got > 0 ? static_cast<std::size_t>(got) : 0), waiting);
    ASSERT_EQ(test.results.size(), 5u);
    double sum = 0;
    for (double each : test.results) sum += each;
    // The lead time is the mean of the five results, and the score loses two points for each unit
    // of it. A score above 0 therefore needs a mean below 50.
    EXPECT_DOUBLE_EQ(test.absLeadTime, sum / 5);
    EXPECT_FLOAT_EQ(reported, static_cast<float>(100 - 2 * test.absLeadTime));
    EXPECT_GT(reported, 0);
}

}  // namespace
