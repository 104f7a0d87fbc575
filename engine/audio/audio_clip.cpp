/*
 * Turns Vorbis bytes, files or raw floats into clips that hold either 16-bit samples or the
 * compressed bytes. A file is read whole and passed to FromVorbis, which fills a new clip through
 * Decode; FromSamples converts its floats directly. Each successful load, and each unload of a
 * loaded clip, raises the generation.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/vorbis_reader.h"
#include "engine/base/log.h"

namespace engine {

namespace {
constexpr int decodeChunkFrames = 4096;
}

std::shared_ptr<AudioClip> AudioClip::FromVorbis(std::string name, std::vector<unsigned char> bytes,
                                                 ClipStorage storage) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name = std::move(name);
    if (!clip->Decode(std::move(bytes), storage)) return nullptr;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path, ClipStorage storage) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log::Error("audio: cannot open {}", path.string());
        return nullptr;
    }
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    std::vector<unsigned char> bytes(error ? 0 : size);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        log::Error("audio: cannot read {}", path.string());
        return nullptr;
    }
    return FromVorbis(path.stem().string(), std::move(bytes), storage);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> interleaved, int channels,
                                                  int sampleRate) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) {
        log::Error("audio: clip {} needs 1 or 2 channels and a positive rate", name);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name = std::move(name);
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    // Integer division drops an incomplete last frame: 7 stereo values give 3 frames and 6
    // samples.
    clip->frames = static_cast<std::int64_t>(interleaved.size()) / channels;
    clip->samples.resize(static_cast<std::size_t>(clip->frames * channels));
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
        // NaN and infinity become silence, because clamp would let NaN through to the integer
        // conversion.
        float value = std::isfinite(interleaved[i]) ? std::clamp(interleaved[i], -1.0f, 1.0f) : 0.0f;
        // Full scale maps to 32767 on both sides, so -1 becomes -32767 and 16 bits cannot
        // overflow.
        clip->samples[i] = static_cast<std::int16_t>(std::lrint(value * 32767.0f));
    }
    clip->loaded = true;
    ++clip->generation;
    return clip;
}

// Checks the format before touching any member, so a clip refused for its channels or an empty
// stream keeps its earlier state. Only error is tested before reader is used, so Open has to fill
// it whenever it returns no reader.
bool AudioClip::Decode(std::vector<unsigned char> bytes, ClipStorage storage) {
    std::string error;
    auto reader = VorbisReader::Open(bytes, error);
    if (reader && reader->Channels() != 1 && reader->Channels() != 2)
        error = fmt::format("{} channels; only mono and stereo play", reader->Channels());
    else if (reader && reader->Frames() <= 0)
        error = "no samples";
    if (!error.empty()) {
        log::Error("audio: cannot decode {}: {}", name, error);
        return false;
    }
    channels = reader->Channels();
    sampleRate = reader->SampleRate();
    frames = reader->Frames();
    // Length() divides frames by sampleRate, so both must be set first. In automatic mode 264600
    // frames at 44100 Hz last 6 s and stream; exactly 5 s is still decoded.
    bool stream = storage == ClipStorage::Streamed || (storage == ClipStorage::Automatic && Length() > StreamAbove);
    samples.clear();
    encoded.clear();
    if (stream) {
        encoded = std::move(bytes);
    } else {
        samples.resize(static_cast<std::size_t>(frames * channels));
        std::int64_t done = 0;
        while (done < frames) {
            // A read may return fewer frames than asked, so done advances by what arrived. 10000
            // frames take at least three reads, of 4096, 4096 and 1808.
            int want = static_cast<int>(std::min<std::int64_t>(decodeChunkFrames, frames - done));
            int got = reader->Read(samples.data() + done * channels, want);
            if (got <= 0) break;
            done += got;
        }
        if (done < frames) {
            // A damaged tail: keep what decoded, so the length tells the truth about what plays.
            log::Warn("audio: {} ends early, at {} of {} frames", name, done, frames);
            frames = done;
            samples.resize(static_cast<std::size_t>(frames * channels));
            if (frames == 0) {
                log::Error("audio: cannot decode {}: no samples", name);
                return false;
            }
        }
    }
    streamed = stream;
    loaded = true;
    ++generation;
    return true;
}

void AudioClip::Unload() {
    if (!loaded) return;
    // Swapping with an empty vector releases the memory at once, whereas clear() would keep the
    // capacity.
    std::vector<std::int16_t>().swap(samples);
    std::vector<unsigned char>().swap(encoded);
    loaded = false;
    ++generation;
}

}  // namespace engine
