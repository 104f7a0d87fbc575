/*
 * Each test builds its world on a clock that moves only when Frame advances it, so timing counts
 * frames, not real time. A key-value store on a temporary file is attached to that world, and a
 * log listener copies what it hears into vectors the tests read. Members of a derived fixture are
 * built after all this and are already destroyed when the destructor here runs.
 */
#pragma once
// A world with a save on a simulated clock, for the scene-flow tests; it records error lines and
// clears the process state (ports, registrations, remembered pause) before and after.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"

namespace flow_test {

class FlowFixture : public ::testing::Test {
protected:
    FlowFixture() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep test processes running side by side off each other's file;
        // removing it first makes the store start empty.
        file = std::filesystem::temp_directory_path() /
               ("kestrel-flow-" + std::to_string(getpid()) + "-" + info->name() + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            lines.emplace_back(line);
            // An error line lands in both vectors, so Logged finds it too.
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~FlowFixture() override {
        // The listener captures this, so it must go before the vectors it writes to. The world
        // then quits while the store still exists, and the file is deleted only after the store is
        // closed.
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
        world.Quit();
        store.reset();
        engine::ResetProcessState();
        std::filesystem::remove(file);
        std::filesystem::remove(file.string() + ".good");
    }

    void Frame(double seconds = 1.0 / 60) {
        // The clock moves before the frame runs, so code in the frame that reads the clock sees
        // the time the frame ends at.
        clock.Advance(seconds);
        world.RunFrame(static_cast<float>(seconds));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared before world, which is built from it: members are built in this order and destroyed
    // in reverse.
    engine::SimulatedClock clock{0};
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace flow_test
