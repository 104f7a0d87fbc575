/*
 * Decodes Vorbis bytes held in memory into interleaved 16-bit frames. Open creates the decoder and
 * hands it to a reader, which caches the stream's format and length, and the destructor closes it.
 * Read and Seek share the decoder's position, so a Read continues from wherever the last call left
 * it.
 */
#include "engine/audio/vorbis_reader.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::unique_ptr<VorbisReader> VorbisReader::Open(std::span<const unsigned char> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    int code = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!decoder) {
        error = "not an Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        return nullptr;
    }
    return std::unique_ptr<VorbisReader>(new VorbisReader(decoder));
}

VorbisReader::VorbisReader(stb_vorbis* decoder) : decoder(decoder) {
    stb_vorbis_info info = stb_vorbis_get_info(decoder);
    channels = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
    frames = stb_vorbis_stream_length_in_samples(decoder);
}

VorbisReader::~VorbisReader() { stb_vorbis_close(decoder); }

int VorbisReader::Read(std::int16_t* out, int count) {
    int done = 0;
    while (done < count) {
        // The decoder takes its room in shorts but returns frames: in stereo with 100 of 1024
        // frames done, it writes at out + 200 with room for 1848 shorts.
        int got = stb_vorbis_get_samples_short_interleaved(decoder, channels, out + done * channels,
                                                           (count - done) * channels);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

bool VorbisReader::Seek(std::int64_t frame) {
    // The inner max keeps the upper bound at 0 for an empty stream, since clamp needs ordered
    // bounds.
    frame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(frames - 1, 0));
    if (frame == 0) return stb_vorbis_seek_start(decoder) != 0;
    return stb_vorbis_seek(decoder, static_cast<unsigned int>(frame)) != 0;
}

}  // namespace engine
