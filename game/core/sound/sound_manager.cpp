/*
 * Holds the volumes in memory, loaded from the profile on construction. Volume and mute changes
 * all pass through the two setters, which raise the signals, then update the field, then write the
 * profile. Muting alters only what listeners are told, so the volume itself survives and unmuting
 * can announce it again.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

SoundManager::SoundManager() : soundValue(BaseProfile::SoundVolume()), musicValue(BaseProfile::MusicVolume()) {}

SoundManager& SoundManager::Instance() { return ProcessInstance<SoundManager>(); }

float SoundManager::GetValueByType(SoundType type) const { return type == SoundType::Music ? musicValue : soundValue; }

void SoundManager::SetSoundValue(float value) {
    // Two channels share one volume but have separate flags: with 0.8 and only the in-game sound
    // muted, SoundChanged hears 0.8 and GameSoundChanged hears 0.
    SoundChanged.Raise(soundMuted ? 0.0f : value);
    GameSoundChanged.Raise(gameSoundMuted ? 0.0f : value);
    soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged.Raise(musicMuted ? 0.0f : value);
    musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music)
        SetMusicValue(value);
    else
        SetSoundValue(value);
}

void SoundManager::SetSoundMuted(bool muted) {
    // The flag has to change before the setter runs, because the setter reads it to choose between
    // 0 and the volume.
    soundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    gameSoundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    SetMusicValue(musicValue);
}

engine::Signal<float>& SoundManager::AddValueChangeByType(SoundType type, engine::Object& owner,
                                                          ValueChanged listener) {
    switch (type) {
        case SoundType::Sound:
            SoundChanged.Add(owner, std::move(listener));
            break;
        case SoundType::GameSound:
            GameSoundChanged.Add(owner, std::move(listener));
            break;
        case SoundType::Music:
            MusicChanged.Add(owner, std::move(listener));
            break;
    }
    return SoundChanged;
}

void SoundManager::PlaySoundAtPosition(std::shared_ptr<engine::AudioClip> clip, engine::Vec3 position, SoundType type) {
    auto* world = engine::World::CurrentOrNull();
    auto* audio = world ? world->Service<engine::AudioSystem>() : nullptr;
    if (!clip || !audio) return;
    // The manager is reached only after the checks above, so a call that plays nothing does not
    // create it.
    audio->PlayAtPoint(std::move(clip), position, Instance().GetValueByType(type));
}

}  // namespace game::core
