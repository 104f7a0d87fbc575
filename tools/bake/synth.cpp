/*
 * Renders short sound effects from text recipes as one channel of float samples. ReadRecipe turns
 * each layer line into a SynthLayer and checks the settings' names and number format; Render draws
 * the variant's random changes and has RenderLayer add each layer to a shared buffer. A single
 * random generator serves the variations, the noise and the crackle, so adding or reordering
 * layers can change how later ones sound.
 */
#include "tools/bake/synth.h"
#include "tools/bake/fail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace {

// The whole text must be consumed, so "12ms" is refused, as are an empty value, infinity and NaN.
float Number(const std::string& text, const std::string& where) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(value)) return value;
    Fail(where, ": '", text, "' is not a number");
}

void SetLayerField(SynthLayer& layer, const std::string& key, const std::string& value, const std::string& where) {
    static const char* waves[] = {"sine", "triangle", "square", "saw", "noise", "crackle"};
    if (key == "wave") {
        if (std::find(std::begin(waves), std::end(waves), value) == std::end(waves))
            Fail(where, ": unknown wave '", value, "'");
        layer.Wave = value;
        return;
    }
    // The two arrays run in parallel: names[i] sets fields[i], so a new setting needs the same
    // position in both.
    float* fields[] = {&layer.Frequency, &layer.SweepTo, &layer.Start,    &layer.Attack, &layer.Hold,   &layer.Decay,
                       &layer.Gain,      &layer.Lowpass, &layer.Highpass, &layer.Drive,  &layer.Density};
    static const char* names[] = {"freq", "to",      "start",    "attack", "hold",   "decay",
                                  "gain", "lowpass", "highpass", "drive",  "density"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (key == names[i]) {
            *fields[i] = Number(value, where);
            return;
        }
    }
    Fail(where, ": unknown layer setting '", key, "'");
}

/// One-pole filters: gentle, and enough to shape noise into rumble or hiss.
struct OnePole {
    float Coefficient = 0, State = 0;
    // Turns a cutoff into the share of the gap closed per sample: 1000 Hz at a rate of 44100 gives
    // about 0.13. A cutoff of 0 gives 1, which lets the input through unchanged.
    void Tune(float cutoff, int rate) {
        Coefficient = cutoff > 0 ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff / rate) : 1.0f;
    }
    float Low(float x) { return State += Coefficient * (x - State); }
};

// Rises linearly, holds at 1, then falls exponentially. With attack 0.01, hold 0.05 and decay 0.2,
// t = 0.16 is 0.1 s into the decay and gives about 0.03. An attack of 0 skips the division, since
// t is then never below it.
float Envelope(const SynthLayer& layer, float t) {
    if (t < 0) return 0;
    if (t < layer.Attack) return t / layer.Attack;
    t -= layer.Attack;
    if (t < layer.Hold) return 1;
    t -= layer.Hold;
    // -60 dB after `Decay` seconds.
    return std::exp(-6.9078f * t / std::max(layer.Decay, 1e-4f));
}

void RenderLayer(const SynthLayer& layer, float pitch, float gain, float decay, std::mt19937& random, int rate,
                 std::vector<float>& out) {
    // A copy, so the variant's decay factor does not alter the recipe.
    SynthLayer shaped = layer;
    shaped.Decay *= decay;
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    OnePole low, high;
    low.Tune(layer.Lowpass, rate);
    high.Tune(layer.Highpass, rate);
    // The frequency sweep spans the whole envelope; the minimum keeps the division below from
    // reaching zero.
    const float sweepTime = std::max(shaped.Attack + shaped.Hold + shaped.Decay, 1e-3f);
    double phase = 0;
    float crackle = 0;
    auto first = static_cast<std::size_t>(std::max(0.0f, layer.Start) * rate);
    for (std::size_t i = first; i < out.size(); ++i) {
        float t = static_cast<float>(i - first) / rate;
        float env = Envelope(shaped, t);
        // The tail is too quiet to matter from here on. The time test is needed because the
        // envelope is also near 0 at the start of the attack.
        if (t > shaped.Attack + shaped.Hold && env < 1e-5f) break;
        float hertz = layer.Frequency * pitch;
        // The glide is even in pitch, not in hertz: from 800 to 200 the halfway point is 400. Past
        // the sweep time it stays at the target.
        if (layer.SweepTo > 0) hertz *= std::pow(layer.SweepTo / layer.Frequency, std::min(t / sweepTime, 1.0f));
        // Adding up the phase step by step keeps the wave continuous while its frequency moves;
        // only the fraction of a cycle is kept.
        phase += hertz / rate;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase), x = 0;
        if (layer.Wave == "sine")
            x = std::sin(2 * std::numbers::pi_v<float> * p);
        else if (layer.Wave == "triangle")
            x = 4 * std::abs(p - 0.5f) - 1;
        else if (layer.Wave == "square")
            x = p < 0.5f ? 1.0f : -1.0f;
        else if (layer.Wave == "saw")
            x = 2 * p - 1;
        else if (layer.Wave == "noise")
            x = noise(random);
        else {
            // Sparse clicks that ring down quickly: debris, gravel, sparks.
            if (chance(random) < layer.Density / rate) crackle = noise(random);
            // A click drops below a hundredth of its size after 64 samples, about 1.5 ms at 44100.
            crackle *= 0.93f;
            x = crackle;
        }
        if (layer.Lowpass > 0) x = low.Low(x);
        // What the low-pass follows is taken away, leaving the high part.
        if (layer.Highpass > 0) x -= high.Low(x);
        // Dividing by tanh(Drive) keeps an input of 1 at 1, so drive adds distortion without
        // raising the peak.
        if (layer.Drive > 0) x = std::tanh(x * layer.Drive) / std::tanh(layer.Drive);
        // Layers are summed with no limit here, so several loud ones can go beyond 1.
        out[i] += x * env * layer.Gain * gain;
    }
}

}  // namespace

SynthRecipe ReadRecipe(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) Fail(path.string(), ": cannot be read");
    SynthRecipe recipe;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string where = path.string() + ":" + std::to_string(number);
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (word == "length") {
            std::string value;
            // A missing value leaves the string empty, which Number reports.
            words >> value;
            recipe.Length = Number(value, where);
            if (recipe.Length <= 0 || recipe.Length > 30) Fail(where, ": length out of 0..30 s");
        } else if (word == "vary" || word == "layer") {
            // Both statements share the parsing below; a nameless layer marks a "vary" line, whose
            // settings go to the recipe and which is not stored as a layer.
            SynthLayer layer;
            if (word == "layer" && !(words >> layer.Name)) Fail(where, ": a layer needs a name");
            while (words >> word) {
                auto equals = word.find('=');
                if (equals == std::string::npos) Fail(where, ": expected key=value, got ", word);
                std::string key = word.substr(0, equals), value = word.substr(equals + 1);
                if (layer.Name.empty()) {
                    float amount = Number(value, where);
                    if (key == "pitch")
                        recipe.VaryPitch = amount;
                    else if (key == "gain")
                        recipe.VaryGain = amount;
                    else if (key == "decay")
                        recipe.VaryDecay = amount;
                    else
                        Fail(where, ": unknown variation '", key, "'");
                } else {
                    SetLayerField(layer, key, value, where);
                }
            }
            if (!layer.Name.empty()) recipe.Layers.push_back(layer);
        } else {
            Fail(where, ": unknown statement '", word, "'");
        }
    }
    if (recipe.Layers.empty()) Fail(path.string(), ": no layers");
    return recipe;
}

std::vector<float> Render(const SynthRecipe& recipe, int variant, int sampleRate) {
    std::vector<float> out(static_cast<std::size_t>(recipe.Length * sampleRate), 0.0f);
    // Seeded from the variant alone, so the same recipe and variant give the same clip on every
    // run of a build.
    std::mt19937 random(static_cast<std::uint32_t>(0x6b657374u + 7919u * static_cast<std::uint32_t>(variant)));
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    // Pitch and decay are drawn once and shared by all layers, while gain is drawn per layer and
    // shifts their balance. A VaryPitch of 0.1 gives factors from 0.9 to 1.1.
    float pitch = 1 + recipe.VaryPitch * spread(random);
    float decay = 1 + recipe.VaryDecay * spread(random);
    for (const auto& layer : recipe.Layers) {
        float gain = 1 + recipe.VaryGain * spread(random);
        RenderLayer(layer, pitch, gain, decay, random, sampleRate, out);
    }
    // A short fade at the end, so a clip cut mid-tail never clicks.
    std::size_t fade = std::min<std::size_t>(out.size(), static_cast<std::size_t>(sampleRate / 100));
    // Counts back from the last sample, which becomes 0. At 44100 the fade covers 441 samples, or
    // the whole clip if that is shorter.
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return out;
}

}  // namespace bake
