/*
 * Grades the device by the mean score of its tests and picks the quality level from that. Init
 * either concludes at once for lack of memory or starts the first group; from then on the tests
 * drive the flow, each reporting to EndTest, which starts the next group or concludes. The
 * progress bar does not follow the scores: OnStep counts down the expected time, and the
 * conclusion merely sets that time to zero. A passing grade loads the menu, while a failing one
 * leaves the choice to PlayAnyway and PlayBonusGame.
 */
#include "game/core/flow/performance_detecting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/platform/platform_info.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/performance_test.h"
#include "game/core/flow/quality_manager.h"
#include "game/core/profile/base_profile.h"

namespace game::core {
namespace {
void StoreDetected() { BaseProfile::StoreValue(true, engine::EnumName(SystemSettingsList::PerformanceDetected)); }
}  // namespace

// A MemoryMb of 0 or more replaces the device's own figure; a negative one asks the platform.
int PerformanceDetecting::DeviceMemory() const { return MemoryMb >= 0 ? MemoryMb : engine::Platform::MemoryMb(); }

// Answers true when memory lies below MinRam, the same comparison that makes Init conclude with 0.
bool PerformanceDetecting::MinimumRequirements() const { return static_cast<float>(DeviceMemory()) < MinRam; }

float PerformanceDetecting::CalcResult() const {
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    // 0 / 0: no score yet reads as not a number, which never counts as below a threshold.
    return testResults.empty() ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::OnStart() {
    Init();
    engine::log::Info("{}++++++++++++++++++", Owner().Name());
}

void PerformanceDetecting::Init() {
    startTesting = true;
    const int memory = DeviceMemory();
    if (Test) Test->SetText(std::to_string(memory));
    if (MinRam > static_cast<float>(memory)) {
        Сonclude(0);
        return;
    }
    index = 0;
    StartTestGrop();
    detectingTime = 0;
    // Groups run one after another but the tests within a group run together, so a group with
    // tests of 5 and 8 seconds followed by one of 4 takes 8 + 4 = 12.
    for (std::size_t i = 0; i < TestGroups.size(); ++i) detectingTime += GroupTime(i);
    if (ProgressBar) ProgressBar->SetRange(0, detectingTime);
}

float PerformanceDetecting::GroupTime(std::size_t group) const {
    // The longest of the group's own times, starting from its first test (not from 0).
    std::optional<float> longest;
    // Empty slots are skipped, so a group holding nothing but empty slots counts as having no
    // tests.
    for (const auto& test : TestGroups[group].PerformanceTests)
        if (test) longest = std::max(longest.value_or(test->DetectingTime), test->DetectingTime);
    if (!longest) {
        engine::log::Error("{}: test group {} \"{}\" has no tests; the benchmark cannot finish", Owner().Name(), group,
                           TestGroups[group].Name);
        return 0;
    }
    return *longest;
}

void PerformanceDetecting::StartTestGrop() {
    // The negated form matters: before the first score the mean is not a number, "<" is false and
    // the group starts. Written as ">=", the check would fail and the benchmark would conclude
    // without running a test.
    if (index < static_cast<int>(TestGroups.size()) && !(CalcResult() < ResultToMidQuality)) {
        for (auto& test : TestGroups[static_cast<std::size_t>(index)].PerformanceTests) {
            if (!test) continue;
            test->Init();
            test->EndTestingEvent.Add(*this, &PerformanceDetecting::EndTest);
        }
        return;
    }
    Сonclude(CalcResult());
}

void PerformanceDetecting::EndTest(float result, PerformanceTest& test) {
    // Tests of a group that was cut short may still report after the conclusion; their scores must
    // not reopen it.
    if (testEnd) return;
    // Scores are keyed by test, so a repeated report replaces the earlier one. A test marked
    // IsNotReturnResults still holds its group open but does not enter the mean.
    if (!test.IsNotReturnResults) testResults[&test] = result;
    bool allEnded = true;
    if (index < static_cast<int>(TestGroups.size()))
        for (const auto& each : TestGroups[static_cast<std::size_t>(index)].PerformanceTests)
            if (each && !each->IsEnd) allEnded = false;
    // A low mean ends the run early: with ResultToMidQuality at 30, scores of 40 and 10 average
    // 25, and StartTestGrop then concludes instead of starting the next group.
    if (allEnded || CalcResult() < ResultToMidQuality) {
        ++index;
        StartTestGrop();
    }
}

void PerformanceDetecting::Сonclude(float res) {
    testEnd = true;
    // Lets the next OnStep fill the bar and hide it, even if the expected time has not passed.
    detectingTime = 0;
    int level = 0;
    // Checked from the highest threshold down, so the thresholds must descend from ultra to low. A
    // score equal to a threshold falls to the level below, and one that is not a number passes
    // none and leaves 0.
    if (res > ResultToUltraQuality)
        level = QualityManager::UltraQualityLevelIndex;
    else if (res > ResultToHighQuality)
        level = QualityManager::HighQualityLevelIndex;
    else if (res > ResultToMidQuality)
        level = QualityManager::MidQualityLevelIndex;
    else if (res > ResultToLowQuality)
        level = QualityManager::LowQualityLevelIndex;
    engine::log::Info("The benchmark scored {}; quality index {}", res, level);

    // Here 0 means that no threshold was passed, so none of the quality indexes above may itself
    // be 0.
    if (level != 0) {
        QualityManager::ChangeQuality(level, false);
        StoreDetected();
        if (ResultPanel) ResultPanel->SetActive(false);
        if (MainMenuLoader) MainMenuLoader->Load();
        return;
    }
    // The detected flag is not stored on this path; that happens only if PlayAnyway is called.
    if (ResultPanel) ResultPanel->SetActive(true);
    QualityManager::ChangeQuality(QualityManager::LowQualityLevelIndex, false);
}

void PerformanceDetecting::PlayAnyway() {
    if (ResultPanel) ResultPanel->SetActive(false);
    StoreDetected();
    if (MainMenuLoader) MainMenuLoader->Load();
}

// Unlike PlayAnyway, this leaves the benchmark unmarked as done.
void PerformanceDetecting::PlayBonusGame() {
    if (ResultPanel) ResultPanel->SetActive(false);
    if (BonusGameLoader) BonusGameLoader->Load();
}

void PerformanceDetecting::OnStep() {
    if (!startTesting) return;
    detectingTime -= engine::Time::FixedStep;
    const float maximum = ProgressBar ? ProgressBar->MaxValue() : 0;
    // maximum <= 0 (no bar, or nothing to wait for) also keeps the division below from dividing by 0.
    if (detectingTime <= 0 || maximum <= 0) {
        if (ProgressText) ProgressText->SetText("100%");
        if (ProgressBar) {
            ProgressBar->SetValue(maximum);
            ProgressBar->Owner().SetActive(false);
        }
        return;
    }
    // With 12 seconds in total and 9 left, done is 0.25: the bar stands at 3 and the text reads
    // 25%.
    const float done = 1 - detectingTime / maximum;
    ProgressBar->SetValue(done * maximum);
    if (ProgressText) ProgressText->SetText(fmt::format("{}%", static_cast<int>(done * 100)));
}

void PerformanceDetecting::OnGui() {
    if (!IsDebug) return;
    namespace gui = engine::gui;
    gui::Box({15, 60, 500, 200}, engine::Vec4(0, 0, 0, 0.5f));
    const std::string lines[] = {fmt::format("Result: {}", CalcResult()),
                                 fmt::format("Test ended: {}", testResults.size()),
                                 fmt::format("RAM: {}", Test ? Test->Content() : std::string())};
    for (int i = 0; i < 3; ++i) {
        const float y = 70 + static_cast<float>(i) * 64;
        // The dark copy, shifted by 2 on both axes, is drawn first so that the white text lies on
        // top of it like a shadow.
        gui::LabelAt({17, y + 2}, lines[i], engine::Vec4(0, 0, 0, 1), 62);
        gui::LabelAt({15, y}, lines[i], engine::Vec4(1), 60);
    }
}

}  // namespace game::core
