// AudioSystem: voices, the sounding instances of clips, and the source-facing calls.

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system_impl.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// The lower bound is above zero because OpenAL accepts only positive pitches.
constexpr float minPitch = 0.05f, maxPitch = 4.0f;

// NaN would pass through clamp unchanged, so it is tested first; infinity gives 0 as well, not 1.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
float Length(const Voice& voice) { return voice.Clip->Length(); }
}  // namespace

// The way in for source voices and point one-shots alike. The clip must be present and loaded,
// which both callers check. A start in the future is stored as Scheduled for Advance to pick up;
// otherwise playback begins here. The id is returned even if Begin finds nothing to play; such a
// voice is dead and goes at the next update.
std::uint32_t AudioSystem::Impl::Add(Voice voice, double atAudioTime) {
    MakeCurrent();
    voice.Id = NextId++;
    // Remembered so that Advance can tell when the clip has been reloaded under the voice.
    voice.ClipGeneration = voice.Clip->Generation();
    VoiceParams params = ParamsOf(voice);
    voice.SystemPaused = Paused && !params.IgnorePause;
    // 0 when silent or when the sources have run out; the voice then runs on time alone.
    voice.Source = Audible() ? AcquireSource() : 0;
    auto id = voice.Id;
    // Stored before Begin so that playback works on the map's own entry; a map doesn't move its
    // entries when others are added.
    Voice& stored = Voices.emplace(id, std::move(voice)).first->second;
    double now = Now();
    if (atAudioTime > now) {
        stored.State = VoiceState::Scheduled;
        stored.StartAt = atAudioTime;
        if (stored.Source) Apply(stored, params);
    } else {
        // A start missed by 0.5 s at pitch 2 skips 1 s of the clip. A negative time means now,
        // with nothing skipped.
        double late = atAudioTime >= 0 ? now - atAudioTime : 0;
        Begin(stored, stored.StartOffset + static_cast<float>(late * params.Pitch));
    }
    return id;
}

// Worked out afresh at each call, which is what makes a source's fields live. A point one-shot has
// fixed settings, but its group's volume is still read live.
VoiceParams AudioSystem::Impl::ParamsOf(const Voice& voice) const {
    if (!voice.FromSource) {
        VoiceParams params = voice.Point;
        params.Gain = Unit(params.Gain) * (voice.PointGroup ? voice.PointGroup->EffectiveVolume() : 1.0f);
        return params;
    }
    VoiceParams params;
    auto* source = voice.Owner.Get();
    // The owner is gone: silent until the next Advance marks the voice dead.
    if (!source) {
        params.Gain = 0;
        return params;
    }
    // Volume 0.5, scale 0.5 and a group at 0.8 give a gain of 0.2.
    params.Gain = source->Mute ? 0.0f : Unit(source->Volume) * Unit(voice.VolumeScale);
    if (source->Group) params.Gain *= source->Group->EffectiveVolume();
    params.Pitch = std::isfinite(source->Pitch) ? std::clamp(source->Pitch, minPitch, maxPitch) : 1.0f;
    // A one-shot ignores the source's Loop, or it would not end by itself.
    params.Loop = source->Loop && !voice.OneShot;
    params.Spatial = source->Spatial;
    params.Position = source->Owner().Position();
    // Keeps the reference distance above zero and the range from inverting: a minimum of 10 with a
    // maximum of 5 becomes 10 and 10.
    params.MinDistance = std::max(source->MinDistance, 0.01f);
    params.MaxDistance = std::max(source->MaxDistance, params.MinDistance);
    params.Rolloff = source->RolloffMode;
    params.IgnorePause = source->IgnorePause;
    return params;
}

// Pushes the settings to OpenAL. The voice must have a source, and a streamed one must have its
// stream open already, as looping depends on it.
void AudioSystem::Impl::Apply(Voice& voice, const VoiceParams& params) {
    ALuint s = voice.Source;
    alSourcef(s, AL_GAIN, params.Gain);
    alSourcef(s, AL_PITCH, params.Pitch);
    // FillStream loops a stream by rewinding its reader; AL_LOOPING would repeat just the few
    // queued buffers.
    alSourcei(s, AL_LOOPING, params.Loop && !voice.Stream ? AL_TRUE : AL_FALSE);
    if (params.Spatial) {
        auto p = ToAl(params.Position);
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(s, AL_POSITION, p[0], p[1], p[2]);
        alSourcef(s, AL_REFERENCE_DISTANCE, params.MinDistance);
        alSourcef(s, AL_MAX_DISTANCE, params.MaxDistance);
        alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
        alSourcei(s, AL_DISTANCE_MODEL,
                  params.Rolloff == AudioRolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    } else {
        // At the listener, unattenuated: the same in both ears.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    }
    // Stereo clips in the world fold to a point; flat ones keep their two channels.
    if (SourceSpatialize) alSourcei(s, AL_SOURCE_SPATIALIZE_SOFT, params.Spatial ? AL_TRUE : AL_FALSE);
}

// Starts playback `offset` seconds into the clip. An offset past the end wraps in a loop, 7 s in a
// 3 s clip becoming 1 s, and otherwise marks the voice dead, as does a stream that won't open.
// Dead voices are left for Update to remove, since Begin may run while the map is being walked.
void AudioSystem::Impl::Begin(Voice& voice, float offset) {
    VoiceParams params = ParamsOf(voice);
    float length = Length(voice);
    if (offset >= length) {
        // The length test also keeps an empty looping clip from reaching fmod with a divisor of 0.
        if (!params.Loop || length <= 0) {
            voice.Dead = true;
            return;
        }
        offset = std::fmod(offset, length);
    }
    offset = std::max(offset, 0.0f);
    voice.State = VoiceState::Playing;
    voice.Begun = true;
    voice.FreshStart = true;
    voice.StartOffset = offset;
    if (!voice.Source) {
        voice.SilentTime = offset;
        return;
    }
    // Multiplied in double because float can't hold every frame number beyond about 16.7 million.
    auto frame = static_cast<std::int64_t>(static_cast<double>(offset) * voice.Clip->SampleRate());
    if (voice.Clip->Streamed()) {
        if (!OpenStream(voice, frame)) {
            voice.Dead = true;
            return;
        }
    } else {
        voice.Buffer = BufferFor(voice.Clip);
        alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(voice.Buffer));
        // Must follow the buffer, as the offset is checked against it; on a source not yet playing
        // it takes effect at the next play.
        alSourcei(voice.Source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
    // Before the play call, so that the first samples already have the right gain and position.
    Apply(voice, params);
    // A voice held by the system pause is made ready but not played; SetPaused(false) plays it.
    if (!voice.SystemPaused) alSourcePlay(voice.Source);
}

// The source returns to the pool for reuse rather than being deleted, so SourcesMade doesn't drop.
// Detaching the buffer is what allows SweepBuffers to delete it later.
void AudioSystem::Impl::Release(Voice& voice) {
    if (!voice.Source) return;
    alSourceStop(voice.Source);
    CloseStream(voice);
    alSourcei(voice.Source, AL_BUFFER, 0);
    FreeSources.push_back(voice.Source);
    voice.Source = 0;
    voice.Buffer = 0;
}

// Paused, scheduled and held voices don't count as ended unless they are dead. A voice without a
// source is judged by its silent clock, the others by the state of their OpenAL source.
bool AudioSystem::Impl::Ended(const Voice& voice) const {
    if (voice.Dead) return true;
    if (voice.State != VoiceState::Playing || !voice.Begun || voice.SystemPaused) return false;
    if (!voice.Source) return !ParamsOf(voice).Loop && voice.SilentTime >= Length(voice);
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return false;
    // A stream that ran dry before its end is refilled and restarted, not ended.
    return !voice.Stream || voice.Stream->Finished;
}

// Before playback this is where it will begin; after the end it is 0.
float AudioSystem::Impl::TimeOf(const Voice& voice) const {
    if (!voice.Begun) return voice.StartOffset;
    if (Ended(voice)) return 0;
    if (!voice.Source) return static_cast<float>(voice.SilentTime);
    MakeCurrent();
    auto rate = static_cast<float>(voice.Clip->SampleRate());
    if (voice.Stream) return static_cast<float>(StreamFrame(voice)) / rate;
    ALint frame = 0;
    alGetSourcei(voice.Source, AL_SAMPLE_OFFSET, &frame);
    return static_cast<float>(frame) / rate;
}

void AudioSystem::Impl::Seek(Voice& voice, float seconds) {
    float length = Length(voice);
    // Stops one frame short of the end, so a seek to the end still leaves something to play and
    // the offset stays valid for OpenAL: 1 s at 44100 Hz allows up to about 0.99998.
    float lastFrame = length - 1.0f / static_cast<float>(voice.Clip->SampleRate());
    seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, std::max(lastFrame, 0.0f));
    if (!voice.Begun) {
        // Nothing is playing yet; Begin will use this offset.
        voice.StartOffset = seconds;
        return;
    }
    if (!voice.Source) {
        voice.SilentTime = seconds;
        return;
    }
    MakeCurrent();
    auto frame = static_cast<std::int64_t>(static_cast<double>(seconds) * voice.Clip->SampleRate());
    if (voice.Stream) {
        RestartStream(voice, frame);
        // RestartStream left the source stopped, so it is played again only if it should be
        // sounding. A paused one waits for ResumeVoice. A decoded clip needs none of this, as
        // moving its offset keeps the source's state.
        if (voice.State == VoiceState::Playing && !voice.SystemPaused) alSourcePlay(voice.Source);
    } else {
        alSourcei(voice.Source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    }
}

// One voice's share of the update: drop it if its source or clip is gone, start it if due, move
// its silent time or refill its stream, then apply the live settings.
void AudioSystem::Impl::Advance(Voice& voice, double now, double elapsed) {
    // A point one-shot has no owner by design, so a missing owner counts only for voices that came
    // from a source.
    if ((voice.FromSource && !voice.Owner) || !voice.Clip->IsLoaded() ||
        voice.Clip->Generation() != voice.ClipGeneration) {
        voice.Dead = true;
        return;
    }
    // Cleared before Begin can set it, so a scheduled voice that starts in this update stays fresh
    // until the next.
    voice.FreshStart = false;
    VoiceParams params = ParamsOf(voice);
    if (voice.State == VoiceState::Scheduled && now >= voice.StartAt) {
        // Updates rarely land on the exact moment: one due at 10.00 and seen at 10.02 begins 0.02
        // s in at pitch 1, staying in step with the clock.
        Begin(voice, voice.StartOffset + static_cast<float>((now - voice.StartAt) * params.Pitch));
    } else if (voice.State == VoiceState::Playing && voice.Begun && !voice.SystemPaused) {
        if (!voice.Source) {
            // At pitch 2 a frame of 0.02 s moves the position by 0.04 s. Loops wrap here, so Ended
            // needn't handle them.
            voice.SilentTime += elapsed * params.Pitch;
            if (params.Loop && Length(voice) > 0) voice.SilentTime = std::fmod(voice.SilentTime, Length(voice));
        } else if (voice.Stream) {
            RefillStream(voice, params.Loop);
        }
    }
    // Scheduled and paused voices are kept up to date too; Begin may just have marked this one
    // dead.
    if (voice.Source && !voice.Dead) Apply(voice, params);
}

// Reuses a released source before making another. 0 isn't an error: the voice is then timed but
// not heard.
ALuint AudioSystem::Impl::AcquireSource() {
    if (!FreeSources.empty()) {
        ALuint source = FreeSources.back();
        FreeSources.pop_back();
        return source;
    }
    // A negative limit is raised to 0 first, as the cast would turn it into a huge number.
    if (SourcesMade >= static_cast<std::size_t>(std::max(Settings.MaxVoices, 0))) return 0;
    // Clears any older error, so that the check below speaks for alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    ++SourcesMade;
    return source;
}

// Uploads a decoded clip once and shares the buffer among its voices. Entries are keyed by
// address, which a new clip may reuse, so the generation and the weak pointer must agree before a
// buffer is handed out again.
ALuint AudioSystem::Impl::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto& entry = Buffers[clip.get()];
    if (entry.Buffer && entry.Generation == clip->Generation() && !entry.Clip.expired()) return entry.Buffer;
    if (entry.Buffer) {
        // The clip was reloaded (or its address reused): voices on the old data stop.
        for (auto& [id, voice] : Voices) {
            // Each voice is detached first, because OpenAL won't delete a buffer in use. They are
            // marked dead, not erased, since Advance may be walking the same map.
            if (voice.Buffer != entry.Buffer || !voice.Source) continue;
            alSourceStop(voice.Source);
            alSourcei(voice.Source, AL_BUFFER, 0);
            voice.Buffer = 0;
            voice.Dead = true;
        }
        alDeleteBuffers(1, &entry.Buffer);
    }
    entry.Clip = clip;
    entry.Generation = clip->Generation();
    alGenBuffers(1, &entry.Buffer);
    auto samples = clip->Samples();
    alBufferData(entry.Buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    return entry.Buffer;
}

// Frees buffers whose clip is gone, unloaded or reloaded. One that a voice still holds is kept for
// a later sweep, after that voice is removed.
void AudioSystem::Impl::SweepBuffers() {
    for (auto it = Buffers.begin(); it != Buffers.end();) {
        auto clip = it->second.Clip.lock();
        bool stale = !clip || !clip->IsLoaded() || clip->Generation() != it->second.Generation;
        bool used = std::any_of(Voices.begin(), Voices.end(),
                                [&](const auto& pair) { return pair.second.Buffer == it->second.Buffer; });
        if (stale && !used) {
            alDeleteBuffers(1, &it->second.Buffer);
            it = Buffers.erase(it);
        } else {
            ++it;
        }
    }
}

// The source-facing calls.

std::uint32_t AudioSystem::StartVoice(AudioSource& owner, std::shared_ptr<AudioClip> clip, float offset,
                                      double atAudioTime, bool oneShot, float volumeScale) {
    // 0 tells the source that no voice was started.
    if (!clip || !clip->IsLoaded()) return 0;
    Voice voice;
    voice.Clip = std::move(clip);
    voice.Owner = Ref<AudioSource>(owner);
    voice.FromSource = true;
    voice.OneShot = oneShot;
    voice.VolumeScale = volumeScale;
    voice.StartOffset = offset;
    return impl->Add(std::move(voice), atAudioTime);
}

void AudioSystem::PlayAtPoint(std::shared_ptr<AudioClip> clip, Vec3 position, float volume,
                              std::shared_ptr<AudioMixerGroup> group) {
    if (!clip || !clip->IsLoaded()) return;
    Voice voice;
    voice.Clip = std::move(clip);
    voice.OneShot = true;
    voice.Point.Gain = volume;
    voice.Point.Position = position;
    voice.PointGroup = std::move(group);
    // Loop keeps its default of false, so the voice ends by itself; -1 means now.
    impl->Add(std::move(voice), -1);
}

// An id that is 0 or already removed is ignored, so a source may hold on to old ids.
void AudioSystem::StopVoice(std::uint32_t id) {
    auto it = impl->Voices.find(id);
    if (it == impl->Voices.end()) return;
    impl->MakeCurrent();
    impl->Release(it->second);
    impl->Voices.erase(it);
}

// A scheduled voice can be paused before it begins. Its start time then no longer counts:
// ResumeVoice begins it at once from its offset.
void AudioSystem::PauseVoice(std::uint32_t id) {
    auto it = impl->Voices.find(id);
    if (it == impl->Voices.end() || impl->Ended(it->second)) return;
    Voice& voice = it->second;
    if (voice.State == VoiceState::Paused) return;
    if (voice.Begun) {
        impl->MakeCurrent();
        if (voice.Source) alSourcePause(voice.Source);
        // Paused before any update has passed: nothing should have been heard, so back to the start.
        if (voice.FreshStart) impl->Seek(voice, voice.StartOffset);
    }
    voice.State = VoiceState::Paused;
}

void AudioSystem::ResumeVoice(std::uint32_t id) {
    auto it = impl->Voices.find(id);
    if (it == impl->Voices.end() || it->second.State != VoiceState::Paused) return;
    Voice& voice = it->second;
    impl->MakeCurrent();
    // Worked out again because SetPaused passes over paused voices, and the system pause may have
    // changed meanwhile.
    voice.SystemPaused = impl->Paused && !impl->ParamsOf(voice).IgnorePause;
    if (!voice.Begun) {
        impl->Begin(voice, voice.StartOffset);
        return;
    }
    voice.State = VoiceState::Playing;
    // A later pause should now keep the position rather than rewind.
    voice.FreshStart = false;
    if (voice.Source && !voice.SystemPaused) alSourcePlay(voice.Source);
}

bool AudioSystem::VoiceRunning(std::uint32_t id) const {
    auto it = impl->Voices.find(id);
    return it != impl->Voices.end() && it->second.State != VoiceState::Paused && !impl->Ended(it->second);
}

bool AudioSystem::VoiceAlive(std::uint32_t id) const {
    auto it = impl->Voices.find(id);
    return it != impl->Voices.end() && !impl->Ended(it->second);
}

float AudioSystem::VoiceTime(std::uint32_t id) const {
    auto it = impl->Voices.find(id);
    return it == impl->Voices.end() ? 0.0f : impl->TimeOf(it->second);
}

// An ended voice can't be brought back by a seek; it waits for removal.
void AudioSystem::SeekVoice(std::uint32_t id, float seconds) {
    auto it = impl->Voices.find(id);
    if (it != impl->Voices.end() && !impl->Ended(it->second)) impl->Seek(it->second, seconds);
}

// Removing it first avoids duplicates and moves a listener added again to the end of the list,
// where PlaceListener looks first.
void AudioSystem::AddListener(AudioListener& listener) {
    RemoveListener(listener);
    impl->Listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    // Also clears out references to listeners that no longer exist.
    std::erase_if(impl->Listeners, [&](const Ref<AudioListener>& r) { return !r || r.Get() == &listener; });
}

}  // namespace engine
