#pragma once
// Writes 16-bit PCM WAV, the hand-over format between the bake's own steps and sox and oggenc.

#include <filesystem>
#include <span>

namespace bake {

/// Interleaved samples in [-1, 1] (clamped). False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, std::span<const float> samples, int channels, int sampleRate);

}  // namespace bake
