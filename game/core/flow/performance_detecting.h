#pragma once
// PerformanceDetecting: the first-run benchmark. A memory gate comes first (below MinRam megabytes
// the device scores 0); then the groups of tests run one after the other, the tests of a group
// together. The average of the counted scores picks the quality level: above 95 Ultra, above 70
// High, above 50 Mid, above 20 Low, each stored without applying it now. A pass stores the flag
// "PerformanceDetected" and opens the menu; 20 or less (or no score at all) stores Low and shows
// the result panel, from which the player goes on anyway or takes the second scene.
//
// A group whose running average falls below 50 ends the benchmark at once. Reports after the end
// are ignored; tests of an abandoned group may run on until the scene goes. The progress bar
// counts down the expected time, not the tests' real progress.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game::core {

class LoadSceneController;
class MenuPanelManager;
class PerformanceTest;

class PerformanceDetecting final : public engine::Component {
public:
    struct TestGroup {
        std::string Name;
        /// At least one; an empty group is logged as an error of the scene and stalls the benchmark.
        std::vector<engine::Ref<PerformanceTest>> PerformanceTests;
    };

    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    /// Megabytes.
    float MinRam = 600;

    std::vector<TestGroup> TestGroups;
    engine::Ref<engine::SceneObject> ResultPanel;
    engine::Ref<LoadSceneController> MainMenuLoader;
    engine::Ref<LoadSceneController> BonusGameLoader;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::Text> ProgressText;
    /// Shows the device memory.
    engine::Ref<engine::Text> Test;
    bool IsDebug = false;

    /// Seconds of the expected time left.
    float detectingTime = 0;
    int index = 0;
    std::map<const PerformanceTest*, float> testResults;
    bool testEnd = false;
    bool startTesting = false;

    /// The device memory in megabytes; tests set it, otherwise the device's is read.
    int MemoryMb = -1;

    /// The result panel's buttons.
    void PlayAnyway();
    void PlayBonusGame();
    /// True when the device has less memory than MinRam; nothing calls it.
    bool MinimumRequirements() const;
    /// The mean of the recorded scores; not a number when none is recorded.
    float CalcResult() const;

private:
    void OnStart() override;
    void OnStep() override;
    void OnGui() override;
    void Init();
    void StartTestGrop();
    void EndTest(float result, PerformanceTest& test);
    /// The longest DetectingTime of the group's tests; 0 with an error for a group without any.
    float GroupTime(std::size_t group) const;
    void Сonclude(float res);
    int DeviceMemory() const;
};

/// Holds the benchmark scene's panel switcher; it does nothing.
class PerformanceDetectingManager final : public engine::Component {
public:
    engine::Ref<game::core::MenuPanelManager> MenuPanelManager;
};

}  // namespace game::core
