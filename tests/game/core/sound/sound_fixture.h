#pragma once
// A small world for the sound services: a fresh save, a silent mixer that keeps time, the desktop
// input with an injector, and clips made in code of any length. Every error line a test does not
// clear fails it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/input/bindings.h"
#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/timing/timer_scheduler.h"

namespace sound_testing {

/// A quiet clip of `seconds` at a low rate, so that long tracks cost little.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.01f);
    return engine::AudioClip::FromSamples(name, samples, 1, 1000);
}

class SoundWorld : public ::testing::Test {
protected:
    SoundWorld() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        file = std::filesystem::temp_directory_path() /
               ("kestrel-sound-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        std::filesystem::remove(file);
        OpenStore();
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~SoundWorld() override {
        engine::log::RemoveListener(listener);
        world.Quit();
        injector.reset();
        input.reset();
        audio.reset();
        store.reset();
        engine::ResetProcessState();
        engine::log::SetConsole(true);
        std::filesystem::remove(file);
    }
    void TearDown() override {
        EXPECT_TRUE(errors.empty()) << "unexpected error lines, the first: " << (errors.empty() ? "" : errors[0]);
    }
    void OpenStore() {
        store = std::make_unique<engine::KeyValueStore>(file);
        store->Attach(world);
    }
    /// Frames of 1/60 s; the tip timers are ticked as the publisher's bridge does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            world.RunFrame(1.0f / 60);
            game::core::TimerScheduler::Tick();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    engine::SimulatedClock clock{0};
    engine::World world{clock};
    std::filesystem::path file;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::AudioSystem> audio =
        std::make_unique<engine::AudioSystem>(world, engine::AudioSettings{engine::AudioOutput::Silent});
    std::unique_ptr<engine::InputSystem> input =
        std::make_unique<engine::InputSystem>(world, engine::LoadDesktopBindings());
    std::unique_ptr<engine::InputInjector> injector = std::make_unique<engine::InputInjector>(*input);
    std::vector<std::string> errors;
    int listener = 0;
};

}  // namespace sound_testing
