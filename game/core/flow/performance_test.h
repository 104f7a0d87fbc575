#pragma once
// The device benchmark's tests. Each runs for DetectingTime seconds once Init is called, then
// reports a score on a scale where 100 is the target through EndTestingEvent. A test with
// IsNotReturnResults runs but its score is not counted.
//
//   FpsTest          frames a second over the test time, against MaxFps (58): 29 fps scores 50.
//   InstantiateTest  really creates and destroys scene objects at a steady rate (at most
//                    MaxObjectOnScene alive); every creation that throws costs 10 points.
//   CPUTest          regular-expression work inside every physics step; 50 ms a step scores 0.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace game::core {

class PerformanceTest : public engine::Component {
public:
    /// The score and the reporting test.
    using CalcOfResults = engine::Signal<float, PerformanceTest&>;
    CalcOfResults EndTestingEvent;

    bool IsEnd = false;
    bool IsNotReturnResults = false;
    /// Seconds the test runs.
    float DetectingTime = 3;
    float Result = 0;

    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    virtual void EndTesting() = 0;

protected:
    /// Sets IsEnd and raises the event.
    void CallEndTestingEvent(float result, PerformanceTest& test);
};

class FpsTest final : public PerformanceTest {
public:
    static constexpr float MaxFps = 58;
    float timer = 0;
    float sumFps = 0;
    float fpsCounter = 0;
    float fps = 0;
    float absFps = 0;
    bool isInit = false;

    void Init() override;
    void EndTesting() override;

private:
    void OnFrame() override;
};

class InstantiateTest final : public PerformanceTest {
public:
    std::vector<const engine::Template*> InstantiateObjects;
    std::vector<engine::Ref<engine::SceneObject>> InstantiatePoints;
    float MaxObjectOnScene = 30;
    float InstantiateObjectsCount = 100;
    float timer = 0;
    /// Oldest first.
    std::vector<engine::Ref<engine::SceneObject>> ObjectsInScene;
    /// Objects made per physics step once the first interval has passed.
    float Counter = 1;
    int count = 0;

    void Init() override;
    void EndTesting() override;

private:
    void OnStep() override;
    void CreateOne();
};

/// The patterns of the DNA variant search of the regex benchmark.
struct Variants {
    static std::vector<std::string> variantsCopy();
};

class CPUTest final : public PerformanceTest {
public:
    static constexpr float point = 0.27f;
    float count = 100;
    /// The local time at the start of the current step; noted only, nothing reads it.
    engine::LocalDateTime time;
    /// Milliseconds of the last step's work.
    double t = 0;
    /// Mean of all steps.
    double absLeadTime = 0;
    std::vector<double> results;
    float timer = 0;
    bool isInit = false;

    void Init() override;
    void EndTesting() override;
    /// One step's work: (count x point) passes over an empty text. Returns milliseconds.
    double RunPasses();

private:
    void OnStep() override;
};

}  // namespace game::core
