// A frame of the object model: 10,000 idle objects and 1,000 components with a frame hook.

#include <benchmark/benchmark.h>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "tools/bench/allocation_counter.h"

namespace {
class Idle final : public engine::Component {};

class Ticker final : public engine::Component {
public:
    float Sum = 0;

private:
    void OnFrame() override { Sum += 1; }
};

void WorldFrame(benchmark::State& state) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    auto& root = world.CreateObject("City");
    for (int i = 0; i < 10'000; ++i) root.AddChild("Prop").Add<Idle>();
    for (int i = 0; i < 1'000; ++i) world.CreateObject("Walker").Add<Ticker>();
    // Warm up: the first frames learn which hooks each class lacks and size the lists.
    for (int i = 0; i < 5; ++i) world.RunFrame(1.0f / 60);
    const auto before = bench::Allocations();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        // A frame of 1/120 s runs no physics step, so this measures hooks and bookkeeping alone.
        world.RunFrame(1.0f / 120);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
