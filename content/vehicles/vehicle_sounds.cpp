#include "content/vehicles/vehicle_sounds.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::vehicles {
namespace {

constexpr int Rate = 22050;
constexpr float Tau = 6.2831853f;

// A small noise source of our own so every clip is the same on every run.
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFF) / 32768.0f - 1.0f;
    }
};

// Firing pulses at `firing` Hz over a body of harmonics, with a little rough noise; a whole number
// of cycles in the clip so that the loop has no click.
std::shared_ptr<engine::AudioClip> MakeEngine(const char* name, float firing, float rough, float body) {
    const int cycles = static_cast<int>(firing);  // one second of sound
    const int frames = Rate;
    const float f = static_cast<float>(cycles);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    Noise noise;
    float low = 0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float phase = std::fmod(t * f, 1.0f);
        const float pulse = std::exp(-phase * 7.0f) * 0.9f;
        float tone = 0;
        for (int h = 1; h <= 6; ++h)
            tone += std::sin(Tau * f * static_cast<float>(h) * t * 0.5f) / static_cast<float>(h);
        low += (noise.Next() - low) * 0.08f;
        samples[static_cast<std::size_t>(i)] = 0.32f * (pulse * body + tone * 0.35f + low * rough);
    }
    return engine::AudioClip::FromSamples(name, samples, 1, Rate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> EngineLoop(EngineVoice voice) {
    static const auto small = MakeEngine("EngineSmall", 48, 0.8f, 0.8f);
    static const auto saloon = MakeEngine("EngineSaloon", 40, 0.6f, 1.0f);
    static const auto big = MakeEngine("EngineBig", 30, 0.9f, 1.2f);
    static const auto sports = MakeEngine("EngineSports", 62, 0.5f, 0.9f);
    switch (voice) {
        case EngineVoice::Small:
            return small;
        case EngineVoice::Big:
            return big;
        case EngineVoice::Sports:
            return sports;
        default:
            return saloon;
    }
}

std::shared_ptr<engine::AudioClip> GearShiftClip() {
    static const auto clip = [] {
        std::vector<float> samples(static_cast<std::size_t>(Rate / 6));
        Noise noise;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / Rate;
            samples[i] = 0.4f * std::exp(-t * 40) * (noise.Next() * 0.6f + std::sin(Tau * 140 * t));
        }
        return engine::AudioClip::FromSamples("GearShift", samples, 1, Rate);
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> BrakeSqueal() {
    static const auto clip = [] {
        // Half a second, a whole number of vibrato and tone cycles, for a clean loop.
        const int frames = Rate / 2;
        std::vector<float> samples(static_cast<std::size_t>(frames));
        Noise noise;
        for (int i = 0; i < frames; ++i) {
            const float t = static_cast<float>(i) / Rate;
            const float wobble = 1 + 0.01f * std::sin(Tau * 12 * t);
            samples[static_cast<std::size_t>(i)] =
                0.16f * std::sin(Tau * 2200 * t * wobble) + 0.05f * std::sin(Tau * 4400 * t) + 0.04f * noise.Next();
        }
        return engine::AudioClip::FromSamples("BrakeSqueal", samples, 1, Rate);
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> RotorLoop() {
    static const auto clip = [] {
        // One second: eighteen blade slaps of filtered noise over a low turbine whine.
        std::vector<float> samples(static_cast<std::size_t>(Rate));
        Noise noise;
        float low = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / Rate;
            const float phase = std::fmod(t * 18, 1.0f);
            low += (noise.Next() - low) * 0.12f;
            const float slap = std::exp(-phase * 9.0f);
            samples[i] = 0.5f * slap * low * 2.5f + 0.04f * std::sin(Tau * 420 * t) + 0.06f * std::sin(Tau * 36 * t);
        }
        return engine::AudioClip::FromSamples("Rotor", samples, 1, Rate);
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> TrackRumble() {
    static const auto clip = [] {
        // One second of a heavy diesel under the clatter of track links (24 a second).
        std::vector<float> samples(static_cast<std::size_t>(Rate));
        Noise noise;
        float low = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / Rate;
            low += (noise.Next() - low) * 0.05f;
            const float clank = std::exp(-std::fmod(t * 24, 1.0f) * 30.0f) * noise.Next();
            float tone = 0;
            for (int h = 1; h <= 5; ++h) tone += std::sin(Tau * 26 * static_cast<float>(h) * t) / static_cast<float>(h);
            samples[i] = 0.25f * tone + 0.35f * low * 3 + 0.12f * clank;
        }
        return engine::AudioClip::FromSamples("TrackRumble", samples, 1, Rate);
    }();
    return clip;
}

}  // namespace content::vehicles
