// kestrel-store-bench: the cost of the save's end-of-frame commit, the one write to disk that a
// frame may carry (a purchase stores money, item, time and a flag together). The budget is 1 ms.
//
//     build/release/bin/kestrel-store-bench [--benchmark_format=json]
//
// The save file goes to $KESTREL_BENCH_DIR, or the system's temporary folder. Point it at the disk
// the game's data folder lives on: a memory-backed /tmp reads faster than a real disk.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "engine/store/json_serializer.h"
#include "engine/store/key_value_store.h"

namespace {

std::filesystem::path BenchFolder() {
    const char* chosen = std::getenv("KESTREL_BENCH_DIR");
    auto folder = (chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path()) /
                  ("kestrel-store-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

/// A save the size of a played game: a few hundred entries.
void FillLikeAPlayedGame(engine::KeyValueStore& store) {
    for (int i = 0; i < 400; ++i) store.SetString("v1_3_Entry" + std::to_string(i), engine::json::Serialize(i));
    store.Flush();
}

void FrameCommit(benchmark::State& state) {
    engine::log::SetConsole(false);
    auto folder = BenchFolder();
    {
        engine::KeyValueStore store(folder / "save.db");
        FillLikeAPlayedGame(store);
        const int keys = static_cast<int>(state.range(0));
        const bool paced = state.range(1) != 0;
        std::int64_t money = 0;
        double slowest = 0;
        int overBudget = 0;
        int held = 0;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            ++money;
            for (int k = 0; k < keys; ++k) {
                store.SetString("v1_3_Key" + std::to_string(k), engine::json::Serialize(money + k));
                store.Save();  // the game asks on every write; the frame commits once
            }
            store.EndFrame();
            double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(took);
            slowest = std::max(slowest, took);
            if (took > 0.001) ++overBudget;
            if (store.SaveRequested()) ++held;  // waited for the log's fold; commits next frame
            // The rest of a frame, during which the log's folding thread gets its turn.
            if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        state.SetItemsProcessed(state.iterations() * keys);
        state.counters["slowest_us"] = slowest * 1e6;
        state.counters["over_1ms"] = overBudget;
        state.counters["held"] = held;
        // However long the game commits, the log must stay bounded.
        std::error_code ec;
        state.counters["log_kib"] = static_cast<double>(std::filesystem::file_size(folder / "save.db-wal", ec)) / 1024;
    }
    std::filesystem::remove_all(folder);
}
// Paced like frames (the realistic case), and back to back (the log outgrows its folding thread,
// commits are held back and now and then one folds the log itself).
BENCHMARK(FrameCommit)
    ->Args({4, 1})
    ->ArgNames({"keys", "paced"})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameCommit)
    ->Args({16, 1})
    ->ArgNames({"keys", "paced"})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameCommit)
    ->ArgsProduct({{1, 4, 16}, {0}})
    ->ArgNames({"keys", "paced"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void FrameWithoutSave(benchmark::State& state) {
    engine::log::SetConsole(false);
    auto folder = BenchFolder();
    {
        engine::KeyValueStore store(folder / "save.db");
        FillLikeAPlayedGame(store);
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.GetString("v1_3_Entry7"));
            store.EndFrame();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameWithoutSave)->Unit(benchmark::kMicrosecond);

}  // namespace
