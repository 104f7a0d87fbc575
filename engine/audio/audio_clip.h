#pragma once
// AudioClip: one sound, decoded from Ogg Vorbis or made from samples. Short clips are decoded to
// 16-bit samples at load; long ones (music, the radio) keep their compressed bytes and are decoded
// while they play, so loading and seeking a track of minutes costs no stall.
//
// Clips are shared: sources, one-shots and the resource cache hold a std::shared_ptr. Unload frees
// the sound data at once (voices playing it stop at the next audio update); name, length and format
// stay readable, and loading the same resource path again brings the data back.
//
// Failure: a missing or corrupt file is an error line and a none clip, never an exception.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a clip keeps its data. Automatic streams clips longer than AudioClip::StreamAbove.
enum class ClipStorage : std::uint8_t { Automatic, Decoded, Streamed };

class AudioClip {
public:
    /// Seconds; a longer Vorbis clip streams unless told otherwise (a full decode costs ~1.6 ms a second).
    static constexpr float StreamAbove = 5.0f;

    /// Decodes Vorbis bytes. None (and an error line naming `name`) when they are not a readable
    /// mono or stereo Vorbis stream.
    static std::shared_ptr<AudioClip> FromVorbis(std::string name, std::vector<unsigned char> bytes,
                                                 ClipStorage storage = ClipStorage::Automatic);
    /// Reads a .ogg file; the clip's name is the file name without extension.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path,
                                               ClipStorage storage = ClipStorage::Automatic);
    /// A clip made in code: interleaved samples in [-1, 1] (clamped), 1 or 2 channels.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> interleaved, int channels,
                                                  int sampleRate);
    /// A clip from the resources by path without extension ("NewMusic/Radio/Harbour"), cached by
    /// path. None when the resource is missing or is not a sound.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const { return sampleRate > 0 ? static_cast<float>(frames) / static_cast<float>(sampleRate) : 0; }
    std::int64_t Frames() const { return frames; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    bool Streamed() const { return streamed; }
    bool IsLoaded() const { return loaded; }

    /// Frees the sound data; voices that play this clip stop at the next audio update.
    void Unload();

    /// Decoded samples, interleaved (empty for a streamed or unloaded clip).
    std::span<const std::int16_t> Samples() const { return samples; }
    /// The compressed stream of a streamed clip (empty otherwise).
    std::span<const unsigned char> Encoded() const { return encoded; }
    /// Changes whenever the data is freed or replaced, so that players can drop what they made from it.
    std::uint64_t Generation() const { return generation; }

private:
    friend struct ClipCacheAccess;
    AudioClip() = default;
    bool Decode(std::vector<unsigned char> bytes, ClipStorage storage);

    std::string name;
    std::vector<std::int16_t> samples;
    std::vector<unsigned char> encoded;
    std::int64_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
    bool streamed = false;
    bool loaded = false;
    std::uint64_t generation = 0;
};

}  // namespace engine
