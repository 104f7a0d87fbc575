// AudioSystem: streamed clips, decoded a quarter second at a time a little ahead of the output.

#include "engine/audio/audio_system_impl.h"
#include "engine/base/log.h"

namespace engine {

namespace {
// Four quarter-second buffers keep about a second queued, which rides out a slow frame or a load.
int ChunkFrames(const AudioClip& clip) { return std::max(clip.SampleRate() / 4, 1024); }
// A clip whose channel count isn't 2 is queued as 16-bit mono.
ALenum FormatOf(const AudioClip& clip) { return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }
}  // namespace

// Gives the voice its own decoder and buffers and queues the first chunks from `frame`. On false
// the voice has no stream, and Begin marks it dead. On true the source is still stopped: the
// caller plays it once its settings are applied.
bool AudioSystem::Impl::OpenStream(Voice& voice, std::int64_t frame) {
    CloseStream(voice);
    std::string error;
    auto reader = VorbisReader::Open(voice.Clip->Encoded(), error);
    if (!reader) {
        log::Error("audio: cannot stream {}: {}", voice.Clip->Name(), error);
        return false;
    }
    auto stream = std::make_unique<AudioStream>();
    stream->Reader = std::move(reader);
    alGenBuffers(AudioStream::BufferCount, stream->Buffers.data());
    // Room for one chunk, the most FillStream decodes at a time: 44100 Hz stereo gives 11025
    // frames × 2 = 22050 samples.
    stream->Scratch.resize(static_cast<std::size_t>(ChunkFrames(*voice.Clip)) *
                           static_cast<std::size_t>(voice.Clip->Channels()));
    voice.Stream = std::move(stream);
    RestartStream(voice, frame);
    return true;
}

// Jumps to `frame` by throwing the queue away and filling it afresh. It leaves the source stopped,
// so Begin and Seek must call alSourcePlay themselves.
void AudioSystem::Impl::RestartStream(Voice& voice, std::int64_t frame) {
    auto& stream = *voice.Stream;
    alSourceStop(voice.Source);
    // Detaching empties the queue, and OpenAL allows it only on a stopped source, hence the stop
    // above. After it every buffer is free again.
    alSourcei(voice.Source, AL_BUFFER, 0);
    stream.Free.assign(stream.Buffers.begin(), stream.Buffers.end());
    stream.QueuedStarts.clear();
    stream.Reader->Seek(frame);
    stream.NextFrame = frame;
    stream.Finished = false;
    FillStream(voice, ParamsOf(voice).Loop);
}

void AudioSystem::Impl::FillStream(Voice& voice, bool loop) {
    auto& stream = *voice.Stream;
    const AudioClip& clip = *voice.Clip;
    const int chunk = ChunkFrames(clip);
    const int channels = clip.Channels();
    while (!stream.Free.empty() && !stream.Finished) {
        // Taken before decoding, and not wrapped when a loop goes round: with 30000 frames and
        // chunks of 11025 the fourth buffer starts at 33075, which StreamFrame folds to 3075.
        std::int64_t start = stream.NextFrame;
        int got = 0;
        bool wrapped = false;
        while (got < chunk) {
            int read = stream.Reader->Read(stream.Scratch.data() + got * channels, chunk - got);
            if (read > 0) {
                got += read;
                stream.NextFrame += read;
                // A clip shorter than a chunk may go round several times in one buffer; just two
                // empty reads in a row end the stream.
                wrapped = false;
                continue;
            }
            // The end: go round, unless this is a loop that yields nothing at all.
            if (!loop || wrapped || !stream.Reader->Seek(0)) {
                stream.Finished = true;
                break;
            }
            wrapped = true;
        }
        // The end fell exactly on a chunk boundary; the buffer stays in Free.
        if (got == 0) break;
        ALuint buffer = stream.Free.back();
        stream.Free.pop_back();
        alBufferData(buffer, FormatOf(clip), stream.Scratch.data(),
                     static_cast<ALsizei>(got * channels * sizeof(std::int16_t)), clip.SampleRate());
        alSourceQueueBuffers(voice.Source, 1, &buffer);
        stream.QueuedStarts.push_back(start);
    }
}

// Buffers finish in queue order, so each one taken back drops the front of QueuedStarts, keeping
// it matched to the queue.
void AudioSystem::Impl::RefillStream(Voice& voice, bool loop) {
    auto& stream = *voice.Stream;
    ALint processed = 0;
    alGetSourcei(voice.Source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.Source, 1, &buffer);
        stream.Free.push_back(buffer);
        if (!stream.QueuedStarts.empty()) stream.QueuedStarts.pop_front();
    }
    FillStream(voice, loop);
    ALint state = AL_STOPPED;
    alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
    // A source stops by itself when its queue runs dry, after a long frame for example; fresh data
    // needs a new play call. Advance doesn't come here for paused voices, so this can't wake one.
    if (state == AL_STOPPED && !stream.QueuedStarts.empty()) alSourcePlay(voice.Source);
}

// OpenAL counts the offset from the first buffer still queued, so the front start plus the offset
// is the unwrapped position.
std::int64_t AudioSystem::Impl::StreamFrame(const Voice& voice) const {
    const auto& stream = *voice.Stream;
    ALint offset = 0;
    alGetSourcei(voice.Source, AL_SAMPLE_OFFSET, &offset);
    std::int64_t base = stream.QueuedStarts.empty() ? stream.NextFrame : stream.QueuedStarts.front();
    std::int64_t frames = std::max<std::int64_t>(voice.Clip->Frames(), 1);
    return (base + offset) % frames;
}

// Stop, detach, then delete: OpenAL refuses to delete a buffer that a source still holds.
void AudioSystem::Impl::CloseStream(Voice& voice) {
    if (!voice.Stream) return;
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    alDeleteBuffers(AudioStream::BufferCount, voice.Stream->Buffers.data());
    voice.Stream.reset();
}

}  // namespace engine
