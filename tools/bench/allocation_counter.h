#pragma once
// Counts heap allocations of the benchmark program, so that a benchmark can show that its steady
// state allocates nothing.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {
std::uint64_t Allocations();

/// Times `update` over the benchmark's iterations, reports the allocations made per update and
/// fails the run when there were any.
template <class Update>
void TimeWithoutAllocations(benchmark::State& state, Update&& update) {
    const auto before = Allocations();
    long updates = 0;
    for (auto _ : state) {
        update();
        ++updates;
    }
    const auto made = Allocations() - before;
    state.counters["allocations_per_update"] = static_cast<double>(made) / static_cast<double>(updates);
    if (made > 0) state.SkipWithError("the update allocated in steady state");
}
}  // namespace bench
