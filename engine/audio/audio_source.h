#pragma once
// AudioSource: plays clips from a scene object. The settings are plain fields, read live by the
// world's AudioSystem at every audio update (once a frame) and at every start.
//
// - Flat (Spatial false): the same in both ears at any distance; music, the interface, tips.
// - Spatial: placed at the object's world position, panned toward its side of the listener and
//   faded with distance between MinDistance and MaxDistance (metres) by RolloffMode.
//
// Is-playing is true straight after Play or PlayScheduled, false once paused, stopped or ended.
// Play then Pause stays silent at position 0. Setting the clip that is already set changes nothing;
// another clip stops the source. Disabling the component or deactivating its object stops it, one
// on an object kept across loads plays on through them; an inactive or disabled source refuses to
// play (with a warning). One-shots overlap freely, follow the source's settings and position, and
// do not touch its clip or position.
//
// Without an AudioSystem in the world the source still keeps its state (playing until stopped),
// so game logic reads the same; nothing is heard.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSystem;

enum class AudioRolloff : std::uint8_t {
    /// Gain MinDistance / distance, held once past MaxDistance (a real point source).
    Logarithmic,
    /// Gain falls in a straight line from 1 at MinDistance to 0 at MaxDistance: silent beyond it.
    Linear,
};

class AudioSource final : public Component {
public:
    float Volume = 1;   ///< 0..1.
    float Pitch = 1;    ///< Playback rate, 0.05..4 (clamped); 2 plays an octave up and twice as fast.
    bool Mute = false;  ///< Silences without stopping: the position runs on.
    bool Loop = false;
    bool PlayOnEnable = false;  ///< Starts the clip whenever the component becomes active.
    bool Spatial = false;
    float MinDistance = 1;    ///< Metres of full volume.
    float MaxDistance = 500;  ///< Metres.
    AudioRolloff RolloffMode = AudioRolloff::Logarithmic;
    std::shared_ptr<AudioMixerGroup> Group;  ///< Optional.
    bool IgnorePause = false;                ///< Plays on through AudioSystem::SetPaused (the pause menu's own sounds).

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// The same clip again: nothing happens. Another clip (or none) stops the source first.
    void SetClip(std::shared_ptr<AudioClip> newClip);

    /// Starts the clip from the position set by SetTime (0 by default); a playing source restarts.
    void Play();
    /// Starts at a moment of AudioSystem::AudioTime (seconds); already past means now, in step
    /// with the clock (the part that should have played is skipped).
    void PlayScheduled(double audioTime);
    /// Starts `seconds` from now on the audio clock.
    void PlayDelayed(float seconds);
    /// Stops the clip and every one-shot; the position returns to 0.
    void Stop();
    void Pause();
    /// Continues a paused clip where it was.
    void Resume();
    /// Plays `oneShot` once on top of whatever plays, at Volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

    bool IsPlaying() const;
    bool IsPaused() const { return paused; }
    /// Seconds into the clip. Settable before Play (where the next Play starts) and while playing
    /// or paused (a jump; streamed clips too). Clamped to the clip.
    float Time() const;
    void SetTime(float seconds);

private:
    friend class AudioSystem;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    AudioSystem* System() const;
    bool CanPlay() const;
    void StartMain(double audioTime);
    void StopVoices();

    std::shared_ptr<AudioClip> clip;
    std::uint32_t voice = 0;
    std::vector<std::uint32_t> oneShots;
    float startTime = 0;
    bool paused = false;
    bool playingWithoutSystem = false;
};

}  // namespace engine
