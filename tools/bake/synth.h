#pragma once
// Sound effects from recipes: a few layers (attack, body, tail), each a waveform with an envelope,
// an optional pitch sweep, filters and drive, mixed to mono. Variants of one recipe differ slightly
// in pitch, level and decay, so that repeats do not sound stamped.
//
// Recipe text, one statement a line, '#' starts a comment:
//   length 1.5                          seconds of output
//   vary pitch=0.05 gain=0.1 decay=0.1  each variant draws within plus or minus these fractions
//   layer NAME wave=sine|triangle|square|saw|noise|crackle freq=HZ to=HZ start=S attack=S hold=S
//         decay=S gain=G lowpass=HZ highpass=HZ drive=D density=PER_S
// decay is the time to fall by 60 dB; a sweep runs from freq to `to` over attack + hold + decay.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct SynthLayer {
    std::string Name;
    std::string Wave = "sine";
    float Frequency = 440, SweepTo = 0;  // 0: no sweep
    float Start = 0, Attack = 0.005f, Hold = 0, Decay = 0.3f;
    float Gain = 0.5f, Lowpass = 0, Highpass = 0, Drive = 0, Density = 200;
};

struct SynthRecipe {
    float Length = 1;
    float VaryPitch = 0, VaryGain = 0, VaryDecay = 0;
    std::vector<SynthLayer> Layers;
};

/// Throws std::runtime_error "file:line: reason" on a bad recipe.
SynthRecipe ReadRecipe(const std::filesystem::path& path);
/// Mono samples at `sampleRate`; variant 1, 2, 3... each its own draw, the same on every bake.
std::vector<float> Render(const SynthRecipe& recipe, int variant, int sampleRate);

}  // namespace bake
