#include <chrono>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/flow/performance_test.h"

namespace game::core {

void PerformanceTest::CallEndTestingEvent(float result, PerformanceTest& test) {
    IsEnd = true;
    EndTestingEvent.Raise(result, test);
}

// ---- Frames a second ---------------------------------------------------------------------------

void FpsTest::Init() {
    timer = DetectingTime;
    isInit = true;
}

void FpsTest::OnFrame() {
    if (!isInit) return;
    const float frame = engine::Time::DeltaTime();
    timer -= frame;
    if (timer <= 0) {
        isInit = false;
        absFps = fpsCounter / DetectingTime;
        EndTesting();
    }
    // The last frame is counted too, after the result was taken. A frame of no time (the clock
    // paused) has no rate, and 1 / 0 would poison the sum: it is not counted at all.
    if (frame <= 0) return;
    sumFps += 1 / frame;
    fpsCounter += 1;
    fps = 1 / frame;
    absFps = sumFps / fpsCounter;
}

void FpsTest::EndTesting() {
    Result = absFps * (100 / MaxFps);
    IsEnd = true;
    EndTestingEvent.Raise(Result, *this);
}

// ---- Object creation ---------------------------------------------------------------------------

void InstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = 1;
    count = 0;
    if (timer < engine::Time::FixedStep) Counter = engine::Time::FixedStep / timer;
}

void InstantiateTest::OnStep() {
    if (IsEnd) return;
    if (timer <= 0 && static_cast<int>(Counter) >= 1) {
        for (int i = 0; i < static_cast<int>(Counter); ++i) {
            try {
                CreateOne();
            } catch (const std::exception& error) {
                engine::log::Warn("{}: a creation failed: {}", Owner().Name(), error.what());
                Result -= 10;
            }
        }
    }
    // Never reset: after the first interval every step creates.
    timer -= engine::Time::FixedStep;
    if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::CreateOne() {
    if (InstantiatePoints.empty() || InstantiateObjects.empty())
        throw engine::Error("the creation test has no templates or points");
    auto& point = InstantiatePoints[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(InstantiatePoints.size())))];
    const engine::Template* from = InstantiateObjects[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(InstantiateObjects.size())))];
    if (!point || !from) throw engine::Error("the creation test lost a template or a point");
    auto& made = TheWorld().Instantiate(*from, point->Position(), point->Rotation());
    made.SetName(std::to_string(count));
    ++count;
    ObjectsInScene.emplace_back(made);
    if (static_cast<float>(ObjectsInScene.size()) > MaxObjectOnScene) {
        if (auto& oldest = ObjectsInScene.front()) TheWorld().Destroy(*oldest);
        ObjectsInScene.erase(ObjectsInScene.begin());
    }
}

void InstantiateTest::EndTesting() {
    IsEnd = true;
    EndTestingEvent.Raise(Result, *this);
    engine::log::Info("{} {}", Owner().Name(), Result);
}

// ---- Processor ---------------------------------------------------------------------------------

std::vector<std::string> Variants::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

void CPUTest::Init() {
    t = 0;
    absLeadTime = 0;
    timer = DetectingTime;
    isInit = true;
}

double CPUTest::RunPasses() {
    const auto start = std::chrono::steady_clock::now();
    const int passes = static_cast<int>(count * point);
    std::size_t total = 0;
    for (int i = 0; i < passes; ++i) {
        // An empty text, as a phone's standard input would be: the game never reads its own input,
        // which on a terminal or an open pipe would block it.
        const std::string sequence;
        total += engine::RegexReplace(sequence, ">.*\n|\n", "").size();
        total += Variants::variantsCopy().size();
    }
    (void)total;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void CPUTest::OnStep() {
    if (IsEnd || !isInit) return;
    // Kept as the step's start for a look in the debugger; nothing reads it.
    time = engine::Time::Now();
    t = RunPasses();
    results.push_back(t);
    double sum = 0;
    for (double each : results) sum += each;
    absLeadTime = sum / static_cast<double>(results.size());
    timer -= engine::Time::FixedStep;
    if (timer <= 0) {
        isInit = false;
        EndTesting();
    }
}

void CPUTest::EndTesting() {
    Result = static_cast<float>(100 - 2 * absLeadTime);
    engine::log::Info("CPUTest result {}", Result);
    IsEnd = true;
    EndTestingEvent.Raise(Result, *this);
}

}  // namespace game::core
