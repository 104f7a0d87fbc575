// AudioSystem: devices, the audio clock, the listener and the frame update.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_system_impl.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

// A failed open isn't an error to the caller: Context stays null, Audible turns false and voices
// are timed without sound. The clock fields must be set before the first Now, which may read them.
AudioSystem::AudioSystem(World& world, AudioSettings settings) : world(world), impl(std::make_unique<Impl>()) {
    impl->Settings = settings;
    impl->Clock = &world.Clock();
    impl->ClockStart = impl->Clock->Seconds();
    impl->Frequency = settings.Frequency;
    if (settings.Output == AudioOutput::Device) impl->OpenDevice();
    if (settings.Output == AudioOutput::Loopback) impl->OpenLoopback();
    if (impl->Context) impl->SetUpContext();
    // The first update then measures its elapsed time from here.
    impl->LastUpdateTime = impl->Now();
    world.Provide<AudioSystem>(*this);
    // After the cameras (OnAfterFrame) and before drawing: a late order in the rendering phase is
    // the same moment, and the sound's latency hides a frame either way.
    world.AddPhase(Phase::Render, *this, [this] { Update(); }, -100);
}

// The order matters: releasing the voices detaches their buffers and puts their sources in the
// free pool, and Close then deletes both while the context still exists. The world may already be
// gone, hence the check.
AudioSystem::~AudioSystem() {
    if (auto* w = world.Get()) w->Withdraw<AudioSystem>(*this);
    impl->MakeCurrent();
    for (auto& [id, voice] : impl->Voices) impl->Release(voice);
    impl->Voices.clear();
    impl->Close();
}

namespace {
// Without a sound server or a sound card the audio library still probes for one and prints its
// complaints on standard error; skip the probe when there is plainly nothing to find.
bool SoundHardwareLikely() {
    std::error_code ec;
    // Either variable means the user has pointed the library at an output, so the probe is worth
    // its noise.
    if (std::getenv("PULSE_SERVER") || std::getenv("ALSOFT_DRIVERS")) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        if (std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ec) ||
            std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0", ec))
            return true;
    // The error-code overloads don't report failures by throwing. A folder that exists but can't
    // be listed counts as not empty, so the device is tried.
    return std::filesystem::exists("/dev/snd", ec) && !std::filesystem::is_empty("/dev/snd", ec);
}
}  // namespace

// Every early return leaves Context null, which is what the rest of the system tests for silence.
void AudioSystem::Impl::OpenDevice() {
    if (!SoundHardwareLikely()) {
        log::Info("audio: no sound server or card here; the game runs silent");
        return;
    }
    Device = alcOpenDevice(nullptr);
    if (!Device) {
        log::Warn("audio: no sound device; the game runs silent");
        return;
    }
    // Pairs of name and value ended by 0. Both kinds of source ask for the full voice limit, as
    // the mix of mono and stereo clips isn't known here.
    const ALCint attributes[] = {ALC_MONO_SOURCES, Settings.MaxVoices, ALC_STEREO_SOURCES, Settings.MaxVoices, 0};
    Context = alcCreateContext(Device, attributes);
    if (!Context) {
        log::Warn("audio: the sound device refused a context; the game runs silent");
        alcCloseDevice(Device);
        Device = nullptr;
        return;
    }
    ALCint rate = 0;
    alcGetIntegerv(Device, ALC_FREQUENCY, 1, &rate);
    // The card chooses its own rate; the configured one stays if it reports none.
    if (rate > 0) Frequency = rate;
    // Without this extension GetInteger64 stays null and Now falls back to the real clock.
    if (alcIsExtensionPresent(Device, "ALC_SOFT_device_clock"))
        GetInteger64 = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(Device, "alcGetInteger64vSOFT"));
}

// These calls belong to an extension and are fetched at run time. Loopback is set only after the
// context exists, so after a failure Render writes zeros and the audio clock follows real time.
void AudioSystem::Impl::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::Error("audio: OpenAL has no loopback device; running silent");
        return;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    RenderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    Device = open ? open(nullptr) : nullptr;
    if (!Device || !RenderSamples) {
        log::Error("audio: cannot open the loopback device; running silent");
        if (Device) alcCloseDevice(Device);
        Device = nullptr;
        return;
    }
    // Plain stereo panning without the limiter, so that what a test measures is the mix itself.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Settings.Frequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 Settings.MaxVoices,
                                 ALC_STEREO_SOURCES,
                                 Settings.MaxVoices,
                                 0};
    Context = alcCreateContext(Device, attributes);
    if (!Context) {
        log::Error("audio: the loopback device refused stereo float output; running silent");
        alcCloseDevice(Device);
        Device = nullptr;
        return;
    }
    Loopback = true;
    Frequency = Settings.Frequency;
}

// The al calls act on whichever context is current, so ours must be made current first.
void AudioSystem::Impl::SetUpContext() {
    MakeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Lets Apply choose logarithmic or linear rolloff per source; without the extension sources
    // follow the inverse model set above.
    if (alIsExtensionPresent("AL_EXT_source_distance_model")) alEnable(AL_SOURCE_DISTANCE_MODEL);
    SourceSpatialize = alIsExtensionPresent("AL_SOFT_source_spatialize");
    // Nothing sets velocities, so there is no pitch shift from movement.
    alDopplerFactor(0);
}

// Goes from the inside out: buffers, sources, context, device. Voices must be released first, or
// their buffers would still be attached. Does nothing harmful when silent, as the containers are
// then empty.
void AudioSystem::Impl::Close() {
    for (auto& [clip, entry] : Buffers) alDeleteBuffers(1, &entry.Buffer);
    Buffers.clear();
    if (!FreeSources.empty()) alDeleteSources(static_cast<ALsizei>(FreeSources.size()), FreeSources.data());
    FreeSources.clear();
    if (Context) {
        if (alcGetCurrentContext() == Context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
        Context = nullptr;
    }
    if (Device) alcCloseDevice(Device);
    Device = nullptr;
}

// The current context is shared by the whole process, so a system of another world may have
// changed it since our last call.
void AudioSystem::Impl::MakeCurrent() const {
    if (Context && alcGetCurrentContext() != Context) alcMakeContextCurrent(Context);
}

// Picks one of three clocks. Loopback time is counted in rendered frames, 22050 at 44100 Hz being
// 0.5 s, so it stands still between Render calls; next comes the device's own clock, and last the
// real clock since construction.
double AudioSystem::Impl::Now() const {
    if (Loopback) return static_cast<double>(RenderedFrames) / Frequency;
    if (Device && GetInteger64) {
        ALCint64SOFT nanoseconds = 0;
        GetInteger64(Device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        return static_cast<double>(nanoseconds) * 1e-9;
    }
    return Clock->Seconds() - ClockStart;
}

// The list is searched from its end, so the most recently added active listener wins. With none,
// the ears sit at the world origin facing forward.
void AudioSystem::Impl::PlaceListener() {
    AudioListener* ears = nullptr;
    for (auto it = Listeners.rbegin(); it != Listeners.rend() && !ears; ++it)
        if (auto* listener = it->Get(); listener && listener->IsActiveAndEnabled()) ears = listener;
    Vec3 position{0}, forward = VecForward, up = VecUp;
    if (ears) {
        position = ears->Owner().Position();
        forward = ears->Owner().Forward();
        up = ears->Owner().Up();
    }
    auto p = ToAl(position), f = ToAl(forward), u = ToAl(up);
    // OpenAL wants the forward vector followed by the up vector in one array of six.
    const ALfloat orientation[] = {f[0], f[1], f[2], u[0], u[1], u[2]};
    alListener3f(AL_POSITION, p[0], p[1], p[2]);
    alListenerfv(AL_ORIENTATION, orientation);
}

bool AudioSystem::HasDevice() const { return impl->Audible(); }
int AudioSystem::Frequency() const { return impl->Frequency; }
double AudioSystem::AudioTime() const { return impl->Now(); }
bool AudioSystem::Paused() const { return impl->Paused; }

// A voice that has ended stays in the map until the next update, so it has to be left out here.
std::size_t AudioSystem::VoiceCount() const {
    std::size_t count = 0;
    for (auto& [id, voice] : impl->Voices)
        if (!impl->Ended(voice)) ++count;
    return count;
}

// A span of 1024 floats renders 512 frames and moves the audio clock by as many. Without loopback
// the span is filled with silence.
void AudioSystem::Render(std::span<float> interleavedStereo) {
    if (!impl->Loopback) {
        std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0f);
        return;
    }
    impl->MakeCurrent();
    auto frames = static_cast<ALCsizei>(interleavedStereo.size() / 2);
    impl->RenderSamples(impl->Device, interleavedStereo.data(), frames);
    impl->RenderedFrames += frames;
}

// Voices their source has paused are passed over; ResumeVoice works out their SystemPaused flag
// when they continue.
void AudioSystem::SetPaused(bool paused) {
    if (impl->Paused == paused) return;
    impl->Paused = paused;
    impl->MakeCurrent();
    for (auto& [id, voice] : impl->Voices) {
        if (voice.State != VoiceState::Playing) continue;
        if (paused && !impl->ParamsOf(voice).IgnorePause) {
            voice.SystemPaused = true;
            if (voice.Source && voice.Begun) alSourcePause(voice.Source);
        } else if (!paused && voice.SystemPaused) {
            voice.SystemPaused = false;
            if (voice.Source && voice.Begun) alSourcePlay(voice.Source);
        }
    }
}

void AudioSystem::Update() {
    impl->MakeCurrent();
    double now = impl->Now();
    // Moves the silent voices on; the floor of 0 keeps them from running backwards.
    double elapsed = std::max(0.0, now - impl->LastUpdateTime);
    impl->LastUpdateTime = now;
    if (impl->Audible()) {
        impl->PlaceListener();
        alListenerf(AL_GAIN, std::clamp(MasterVolume, 0.0f, 1.0f));
    }
    // StopVoice erases from the map being walked, so ended ids are gathered first and stopped
    // afterwards.
    std::vector<std::uint32_t> ended;
    for (auto& [id, voice] : impl->Voices) {
        impl->Advance(voice, now, elapsed);
        if (impl->Ended(voice)) ended.push_back(id);
    }
    for (auto id : ended) StopVoice(id);
    // Comes after the removals, so a stale buffer whose last voice has just gone is freed in this
    // same update.
    impl->SweepBuffers();
}

}  // namespace engine
