/*
 * Writes a 44-byte header and then the samples, splitting every number into bytes with the lowest
 * first, so the output does not depend on the host's byte order. The header's sizes come from the
 * sample count up front, so nothing is patched afterwards.
 */
#include "tools/bake/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace bake {

namespace {
void Put32(std::ofstream& out, std::uint32_t value) {
    const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 24)};
    out.write(bytes, 4);
}
void Put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, std::span<const float> samples, int channels, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 100 samples give 200 data bytes, 236 here and a 244-byte
    // file.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float sample : samples) {
        // NaN would pass through clamp and has no integer for lrint to return, so it becomes
        // silence, as do the infinities.
        float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(clamped * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace bake
