/*
 * Gives each interface test a world driven by a simulated clock, an empty save and a record of
 * logged errors and warnings. Frames moves clock and world together, and Seconds is built on it.
 * The destructor undoes the process-wide changes, so tests do not affect each other.
 */
#pragma once
// A world with a save of its own process and a frame clock, for the interface's rules.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"

namespace interface_test {

class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture() {
        file = std::filesystem::temp_directory_path() / ("kestrel-interface-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(file);
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
        // The callback writes into this fixture, so the destructor removes it before anything
        // else.
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
            if (level == engine::log::Level::Warning) warnings.emplace_back(line);
        });
    }
    ~InterfaceFixture() override {
        engine::log::RemoveListener(listener);
        // A test may end paused; the time scale outlives the world.
        engine::Time::SetTimeScale(1);
        // The world quits while the store still exists, and the file goes only after the store is
        // closed.
        world.Quit();
        store.reset();
        engine::ResetProcessState();
        std::filesystem::remove(file);
    }

    /// Frames of 1/60 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            world.RunFrame(1.0f / 60);
        }
    }
    // Rounds to the nearest frame: 2.9 s gives 174.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    engine::SceneObject& Make(const std::string& name) { return world.CreateObject(name); }

    engine::SimulatedClock clock{0};
    // Built on clock, which therefore has to be declared first.
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    std::vector<std::string> errors, warnings;
    int listener = 0;
};

}  // namespace interface_test
