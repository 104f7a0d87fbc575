#pragma once
// Private to engine/audio: reads 16-bit frames out of Vorbis bytes that someone else keeps alive.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace engine {

class VorbisReader {
public:
    /// None, with the reason in `error`, when the bytes are not a Vorbis stream.
    static std::unique_ptr<VorbisReader> Open(std::span<const unsigned char> bytes, std::string& error);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Total frames as the stream's last page states it.
    std::int64_t Frames() const { return frames; }
    /// Fills up to `count` interleaved frames; returns how many, 0 at the end (or on damage).
    int Read(std::int16_t* out, int count);
    /// Jumps to a frame (clamped to the stream); false when the stream cannot seek there.
    bool Seek(std::int64_t frame);

private:
    explicit VorbisReader(stb_vorbis* decoder);
    stb_vorbis* decoder;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
};

}  // namespace engine
