/*
 * Runs a world on a simulated clock and renders its audio into plain buffers, so that tests judge
 * sound as numbers. Record moves clock, world and renderer forward in lockstep and returns
 * interleaved stereo samples. Listen reduces such a recording to one level per ear, and Hertz
 * reduces it to a pitch. Tone makes the clips and Source hangs them on new objects in the world,
 * while error lines from the log gather in a list that a test can check.
 */
#pragma once
// A world whose sound goes to the loopback device, and small tools to listen to it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace audio_test {

constexpr int Rate = 44100;

struct Levels {
    double Left = 0, Right = 0;
    // Averages power, not amplitude: 0.3 and 0.4 give sqrt(0.25 / 2), about 0.354, and two equal
    // ears give their own level.
    double Both() const { return std::sqrt((Left * Left + Right * Right) / 2); }
};

/// A sine tone, mono, at half scale.
inline std::shared_ptr<engine::AudioClip> Tone(float hertz, float seconds, std::string name = "tone") {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / Rate));
    return engine::AudioClip::FromSamples(std::move(name), samples, 1, Rate);
}

// Root mean square per ear, with left at even indices and right at odd. A steady half-scale sine
// reads about 0.354.
inline Levels LevelsOf(const std::vector<float>& stereo) {
    Levels levels;
    std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        levels.Left += stereo[2 * i] * stereo[2 * i];
        levels.Right += stereo[2 * i + 1] * stereo[2 * i + 1];
    }
    // An empty recording keeps both levels at 0 instead of dividing by zero.
    if (frames) {
        levels.Left = std::sqrt(levels.Left / static_cast<double>(frames));
        levels.Right = std::sqrt(levels.Right / static_cast<double>(frames));
    }
    return levels;
}

/// Upward zero crossings of the left channel per second: the frequency of a pure tone.
inline double Hertz(const std::vector<float>& stereo) {
    int crossings = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++crossings;
    // Only whole crossings count, so half a second of sound resolves the pitch in steps of 2 Hz.
    return crossings / (static_cast<double>(stereo.size() / 2) / Rate);
}

class AudioLoopbackTest : public ::testing::Test {
protected:
    AudioLoopbackTest() {
        engine::log::SetConsole(false);
        errorListener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
        ears = &world.CreateObject("Ears");
        ears->Add<engine::AudioListener>();
    }
    ~AudioLoopbackTest() override {
        // The listener captures this fixture, so it has to go before the error list is destroyed.
        engine::log::RemoveListener(errorListener);
        engine::log::SetConsole(true);
    }

    /// Runs frames of 1/100 s (each followed by its share of output) and returns what was heard.
    std::vector<float> Record(double seconds) {
        std::vector<float> out;
        const int chunk = Rate / 100;
        // Rounds because a product such as 0.29 * 100 falls just under 29, and truncation would
        // lose a frame.
        int chunks = static_cast<int>(std::lround(seconds * 100));
        std::vector<float> buffer(static_cast<std::size_t>(chunk) * 2);
        for (int i = 0; i < chunks; ++i) {
            // The clock and the world move first, so the rendered chunk reflects this frame's
            // positions and settings.
            clock.Advance(0.01);
            world.RunFrame(0.01f);
            audio.Render(buffer);
            out.insert(out.end(), buffer.begin(), buffer.end());
        }
        return out;
    }
    Levels Listen(double seconds) { return LevelsOf(Record(seconds)); }

    engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, engine::Vec3 at = engine::Vec3{0},
                                bool spatial = true) {
        auto& object = world.CreateObject("Speaker");
        object.SetPosition(at);
        auto& source = object.Add<engine::AudioSource>();
        source.Spatial = spatial;
        source.SetClip(std::move(clip));
        return source;
    }

    // Declaration order matters: the world is built from the clock and the audio system from the
    // world, and destruction runs the other way round.
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::AudioSystem audio{world, {engine::AudioOutput::Loopback, Rate}};
    engine::SceneObject* ears = nullptr;
    std::vector<std::string> errors;
    int errorListener = 0;
};

}  // namespace audio_test
