/*
 * Drives one main voice and a list of one-shot voices, held only as ids in the world's
 * AudioSystem, where id 0 means no voice. The play calls meet in StartMain, which replaces the
 * main voice, while one-shots run beside it. Without an audio system the source only remembers
 * that it was started, so that IsPlaying still answers.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

AudioSystem* AudioSource::System() const { return TheWorld().Service<AudioSystem>(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    // Setting the same clip again leaves playback alone; a different one stops the one-shots too
    // and discards a start time set earlier.
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    // Nothing would stop it: disabling is what stops a source, and that has already happened.
    log::Warn("audio: {} cannot play while it is inactive or disabled", Owner().Name());
    return false;
}

void AudioSource::StartMain(double audioTime) {
    // Checked first, so a refused start leaves the present voice and the stored start time as they
    // were.
    if (!CanPlay()) return;
    auto* system = System();
    if (system && voice) system->StopVoice(voice);
    voice = 0;
    paused = false;
    // The stored start time serves one start only; the next begins at 0 unless SetTime is called
    // again.
    float offset = startTime;
    startTime = 0;
    if (!clip) return;
    if (!system) {
        playingWithoutSystem = true;
        return;
    }
    voice = system->StartVoice(*this, clip, offset, audioTime, false, 1);
}

void AudioSource::Play() { StartMain(-1); }

void AudioSource::PlayScheduled(double audioTime) { StartMain(std::isfinite(audioTime) ? audioTime : -1); }

void AudioSource::PlayDelayed(float seconds) {
    auto* system = System();
    // At audio time 10 a delay of 0.5 schedules 10.5; a negative delay counts as 0. The -1 stands
    // for no scheduled time, as in Play.
    StartMain(system ? system->AudioTime() + std::max(seconds, 0.0f) : -1);
}

void AudioSource::Stop() {
    StopVoices();
    startTime = 0;
    paused = false;
    playingWithoutSystem = false;
}

void AudioSource::StopVoices() {
    if (auto* system = System()) {
        if (voice) system->StopVoice(voice);
        for (auto id : oneShots) system->StopVoice(id);
    }
    voice = 0;
    oneShots.clear();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    paused = true;
    // Only the main voice is paused; one-shots play on.
    if (auto* system = System(); system && voice) system->PauseVoice(voice);
}

void AudioSource::Resume() {
    if (!paused) return;
    paused = false;
    if (auto* system = System(); system && voice) system->ResumeVoice(voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    auto* system = System();
    if (!system || !oneShot || !CanPlay()) return;
    // Ids of finished one-shots are dropped before each new one, so the list does not grow with
    // every sound played.
    std::erase_if(oneShots, [system](std::uint32_t id) { return !system->VoiceAlive(id); });
    if (auto id = system->StartVoice(*this, std::move(oneShot), 0, -1, true, volumeScale)) oneShots.push_back(id);
}

bool AudioSource::IsPlaying() const {
    if (paused) return false;
    auto* system = System();
    if (!system) return playingWithoutSystem && clip;
    return voice && system->VoiceRunning(voice);
}

float AudioSource::Time() const {
    auto* system = System();
    if (system && voice && system->VoiceAlive(voice)) return system->VoiceTime(voice);
    return startTime;
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->Length() : 0.0f;
    // With a 3 s clip, 5 becomes 3; without a clip the result is 0.
    seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    auto* system = System();
    if (system && voice && system->VoiceAlive(voice)) {
        system->SeekVoice(voice, seconds);
        return;
    }
    // No voice is alive to seek, so the position waits for the next start, and Time() reports it
    // meanwhile.
    startTime = seconds;
}

void AudioSource::OnEnable() {
    if (PlayOnEnable && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { StopVoices(); }

}  // namespace engine
