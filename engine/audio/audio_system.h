#pragma once
// AudioSystem: the sound of one World, over OpenAL Soft. Make one per world after the world; it
// offers itself as world.Service<AudioSystem>() and updates once a frame in the rendering phase,
// after cameras have moved. Sound runs on the audio clock, not game time: a time scale of 0 does not
// stop it, and the pause menu silences it only by calling SetPaused.
//
// Outputs:
// - Device: the default sound card. When there is none (alcOpenDevice fails) a warning is logged and
//   the system runs silent.
// - Loopback: nothing reaches a card; Render pulls stereo float samples. Tests listen through it.
// - Silent: no OpenAL at all.
// When silent, voices still run on the real clock, so is-playing, positions and ends read as if heard.
//
// Main thread only. Library types stay in the .cpp files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/math/types.h"

namespace engine {

class World;
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class AudioListener;

enum class AudioOutput : std::uint8_t { Device, Loopback, Silent };

struct AudioSettings {
    AudioOutput Output = AudioOutput::Device;
    int Frequency = 44100;  ///< Hz of the loopback output (a card picks its own).
    int MaxVoices = 96;     ///< Voices beyond this are timed but not heard.
};

class AudioSystem final : public Object {
public:
    explicit AudioSystem(World& world, AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;

    /// False when running silent (no card, or asked to).
    bool HasDevice() const;
    /// Output rate in Hz.
    int Frequency() const;
    /// Seconds of sound the output has played since the system began (rendered samples for the
    /// loopback, the real clock when silent). Scheduled starts use it.
    double AudioTime() const;

    float MasterVolume = 1;  ///< 0..1, over everything.

    /// Pauses every voice except those of sources with IgnorePause; they continue on SetPaused(false).
    void SetPaused(bool paused);
    bool Paused() const;

    /// A one-shot at a world position, without a source: spatial with the default distances.
    void PlayAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position, float volume = 1,
                     std::shared_ptr<AudioMixerGroup> group = nullptr);

    /// Applies live settings, starts what is due, feeds streams, ends what finished. The frame does
    /// this; tests call it between renders.
    void Update();
    /// Loopback only: renders interleaved stereo frames (size / 2 of them) and moves the audio clock.
    void Render(std::span<float> interleavedStereo);

    /// Voices playing, scheduled or paused (main clips and one-shots).
    std::size_t VoiceCount() const;

    struct Impl;

private:
    friend class AudioSource;
    friend class AudioListener;

    // The source's side. Ids are never reused; 0 means none.
    std::uint32_t StartVoice(AudioSource& owner, std::shared_ptr<AudioClip> clip, float offset, double atAudioTime,
                             bool oneShot, float volumeScale);
    void StopVoice(std::uint32_t id);
    void PauseVoice(std::uint32_t id);
    void ResumeVoice(std::uint32_t id);
    /// Scheduled or playing.
    bool VoiceRunning(std::uint32_t id) const;
    /// Scheduled, playing or paused.
    bool VoiceAlive(std::uint32_t id) const;
    float VoiceTime(std::uint32_t id) const;
    void SeekVoice(std::uint32_t id, float seconds);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    Ref<World> world;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
