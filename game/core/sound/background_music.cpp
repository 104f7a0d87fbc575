/*
 * Plays menu tracks through one audio source that the radio and the quest clip share. Creation
 * registers the player, keeps it across loads and subscribes it to volume and scene notices. Each
 * scene load recomputes the playClips flag, and the fixed step reads that flag to start another
 * track whenever the source falls silent. The quest methods take the source from the radio and
 * hand it back, so the order of their calls to RadioManager matters.
 */
#include "game/core/sound/background_music.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/enum_names.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "game/core/constants.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/radio_manager.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

BackgroundMusic* BackgroundMusic::Instance() { return RegisteredInstance<BackgroundMusic>().Get(); }

// The duplicate check comes before KeepAcrossLoads and the subscriptions, so a second copy leaves
// without replacing the registered player or listening to anything.
void BackgroundMusic::OnCreate() {
    HasPlayClips();
    auto& registered = RegisteredInstance<BackgroundMusic>();
    if (registered) {
        Owner().Destroy();
        return;
    }
    TheWorld().KeepAcrossLoads(Owner());
    thisAudio = engine::Ref<engine::AudioSource>(Get<engine::AudioSource>());
    auto& sounds = SoundManager::Instance();
    if (auto* audio = thisAudio.Get()) audio->Volume = sounds.GetMusicValue();
    sounds.MusicChanged.Add(*this, [this](float value) {
        if (auto* audio = thisAudio.Get()) audio->Volume = MusicVolumeFactor * value;
    });
    TheWorld().SceneLoaded.Add(*this, [this](const std::string& scene) { SceneLoaded(scene); });
    registered = engine::Ref<BackgroundMusic>(*this);
}

// The result is cached for OnStep. A change of the stored flag therefore takes effect at the next
// call, not at once.
bool BackgroundMusic::HasPlayClips() {
    playClips = TheWorld().ActiveScene() == Scenes::Menu &&
                BaseProfile::ResolveValue<bool>(engine::EnumName(SystemSettingsList::PerformanceDetected), false);
    return playClips;
}

// Stops whatever the shared source was playing; in the menu the next OnStep then finds it silent
// and draws a track.
void BackgroundMusic::SceneLoaded(const std::string&) {
    HasPlayClips();
    if (auto* audio = thisAudio.Get()) audio->Stop();
}

void BackgroundMusic::OnStep() {
    auto* audio = thisAudio.Get();
    if (playClips && audio && !audio->IsPlaying()) PlayOther();
}

void BackgroundMusic::PlayOther() {
    auto* audio = thisAudio.Get();
    if (!audio || Clips.empty()) return;
    const int count = static_cast<int>(Clips.size());
    int index = engine::Random::Range(0, count);
    // A draw of the current track moves on to its neighbour: with 3 tracks and track 2 playing, a
    // draw of 2 gives (2 + 1) % 3 = 0. A single track maps to itself and repeats.
    if (Clips[static_cast<std::size_t>(index)] == audio->Clip()) index = (index + 1) % count;
    audio->SetClip(Clips[static_cast<std::size_t>(index)]);
    // A looping source would not end, and OnStep would never get to draw the next track.
    audio->Loop = false;
    audio->Play();
}

// Falls back to a lookup on the owner while thisAudio is empty, as it is before OnCreate.
engine::AudioSource* BackgroundMusic::GetAudioSource() const {
    if (auto* audio = thisAudio.Get()) return audio;
    return Get<engine::AudioSource>();
}

void BackgroundMusic::PlayTimeQuestClip() {
    // The radio goes off first because DisableRadio stops the shared source; done after Play, it
    // would silence the quest clip.
    if (auto* radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    auto* audio = GetAudioSource();
    if (!audio) return;
    audio->SetClip(TimeQuestClip);
    audio->Loop = true;
    if (!audio->IsPlaying()) audio->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    auto* radio = RadioManager::Instance();
    // The block must be lifted before EnableRadio below, which returns at once while it is set.
    if (radio) radio->BlockRadio = false;
    if (auto* audio = GetAudioSource()) {
        audio->Stop();
        // Loop is cleared before the radio returns, since the radio waits for a track to end
        // before it draws another.
        audio->Loop = false;
    }
    const auto& inVehicle = GamePorts().VehicleRadio.PlayerInVehicleWithRadio;
    if (radio && inVehicle && inVehicle()) radio->EnableRadio();
}

}  // namespace game::core
