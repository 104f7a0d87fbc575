#pragma once
// Private to engine/audio: the OpenAL side of AudioSystem.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/base/clock.h"

namespace engine {

/// A streamed clip in flight: a few short buffers queued ahead, refilled at every update.
struct AudioStream {
    static constexpr int BufferCount = 4;
    std::unique_ptr<VorbisReader> Reader;
    std::array<ALuint, BufferCount> Buffers{};
    std::vector<ALuint> Free;
    /// Unwrapped clip frame at which each queued buffer begins, in queue order; a loop keeps counting.
    std::deque<std::int64_t> QueuedStarts;
    std::int64_t NextFrame = 0;
    bool Finished = false;  ///< The reader reached the end and the clip does not loop.
    std::vector<std::int16_t> Scratch;
};

enum class VoiceState : std::uint8_t { Scheduled, Playing, Paused };

/// What a voice should sound like now, read from its source (or fixed for a point one-shot).
struct VoiceParams {
    float Gain = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Spatial = true;
    Vec3 Position{0};
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;
    bool IgnorePause = false;
};

struct Voice {
    std::uint32_t Id = 0;
    std::shared_ptr<AudioClip> Clip;
    std::uint64_t ClipGeneration = 0;
    Ref<AudioSource> Owner;
    bool FromSource = false;
    bool OneShot = false;
    float VolumeScale = 1;
    // A point one-shot keeps its own settings.
    VoiceParams Point;
    std::shared_ptr<AudioMixerGroup> PointGroup;

    VoiceState State = VoiceState::Playing;
    bool Begun = false;         ///< Playback has been handed to the output (or the silent clock).
    bool FreshStart = false;    ///< No update since it began: a pause now rewinds to the start.
    bool SystemPaused = false;  ///< Held by AudioSystem::SetPaused.
    bool Dead = false;          ///< Its source or clip went away; removed at the next update.
    double StartAt = 0;         ///< Audio time of a scheduled start.
    float StartOffset = 0;      ///< Seconds into the clip where playback begins.
    double SilentTime = 0;      ///< Seconds into the clip of a voice nobody hears.

    ALuint Source = 0;  ///< 0: timed but silent.
    ALuint Buffer = 0;  ///< A decoded clip's buffer, shared by its voices.
    std::unique_ptr<AudioStream> Stream;
};

struct ClipBuffer {
    std::weak_ptr<AudioClip> Clip;
    std::uint64_t Generation = 0;
    ALuint Buffer = 0;
};

struct AudioSystem::Impl {
    AudioSettings Settings;
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    bool Loopback = false;
    LPALCRENDERSAMPLESSOFT RenderSamples = nullptr;
    LPALCGETINTEGER64VSOFT GetInteger64 = nullptr;
    int Frequency = 44100;
    std::int64_t RenderedFrames = 0;
    double ClockStart = 0;
    const RealClock* Clock = nullptr;
    double LastUpdateTime = 0;
    bool Paused = false;
    bool SourceSpatialize = false;

    std::map<std::uint32_t, Voice> Voices;
    std::uint32_t NextId = 1;
    std::vector<ALuint> FreeSources;
    std::size_t SourcesMade = 0;
    std::map<const AudioClip*, ClipBuffer> Buffers;
    std::vector<Ref<AudioListener>> Listeners;

    bool Audible() const { return Context != nullptr; }
    void MakeCurrent() const;
    double Now() const;

    // Devices (audio_system.cpp)
    void OpenDevice();
    void OpenLoopback();
    void SetUpContext();
    void Close();
    void PlaceListener();

    // Voices (audio_voices.cpp)
    std::uint32_t Add(Voice voice, double atAudioTime);
    VoiceParams ParamsOf(const Voice& voice) const;
    void Apply(Voice& voice, const VoiceParams& params);
    void Begin(Voice& voice, float offset);
    void Release(Voice& voice);
    bool Ended(const Voice& voice) const;
    float TimeOf(const Voice& voice) const;
    void Seek(Voice& voice, float seconds);
    void Advance(Voice& voice, double now, double elapsed);
    ALuint AcquireSource();
    ALuint BufferFor(const std::shared_ptr<AudioClip>& clip);
    void SweepBuffers();

    // Streams (audio_stream.cpp)
    bool OpenStream(Voice& voice, std::int64_t frame);
    void FillStream(Voice& voice, bool loop);
    void RefillStream(Voice& voice, bool loop);
    void RestartStream(Voice& voice, std::int64_t frame);
    std::int64_t StreamFrame(const Voice& voice) const;
    void CloseStream(Voice& voice);
};

/// Our axes are left-handed (z forward); OpenAL's are right-handed (z backward).
inline std::array<float, 3> ToAl(Vec3 v) { return {v.x, v.y, -v.z}; }

}  // namespace engine
