/*
 * Keeps one source's volume in step with the SoundManager. Creation sets the first volume and
 * subscribes to one of two channels; each later notice goes through ValueChanged.
 */
#include "game/core/sound/base_sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

// Without a source nothing is subscribed, and SetInGameSound later changes just the flag.
void BaseSoundController::OnCreate() {
    auto* found = Get<engine::AudioSource>();
    if (!found) return;
    source = engine::Ref<engine::AudioSource>(*found);
    auto& sounds = SoundManager::Instance();
    // With effects 0.8, VolumeEffect 0.5 and music 0.5, a music player starts at 0.8 × 0.5 × 0.5 =
    // 0.2, any other sound at 0.4.
    float volume = sounds.GetSoundValue() * VolumeEffect;
    if (IsMusicPlayer) volume *= sounds.GetMusicValue();
    found->Volume = volume;
    auto& channel = IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged;
    channel.Add(*this, [this](float value) { ValueChanged(value); });
}

void BaseSoundController::SetInGameSound(bool inGame) {
    if (IsInGameSound == inGame) return;
    IsInGameSound = inGame;
    if (!source) return;
    auto& sounds = SoundManager::Instance();
    // Leaving both channels before joining one keeps a single subscription. The volume itself is
    // not recomputed here.
    sounds.SoundChanged.RemoveAll(*this);
    sounds.GameSoundChanged.RemoveAll(*this);
    auto& channel = IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged;
    channel.Add(*this, [this](float value) { ValueChanged(value); });
}

void BaseSoundController::ValueChanged(float value) {
    auto* target = source.Get();
    if (!target) return;
    target->Volume = VolumeEffect * value;
    // The product serves as a zero test here: notice 0.8 × VolumeEffect 0.5 = 0.4 is not 0, so a
    // music value of 0.6 is taken whole. A VolumeEffect of 0 silences it too.
    if (IsMusicPlayer) target->Volume = target->Volume == 0 ? 0 : SoundManager::Instance().GetMusicValue();
}

}  // namespace game::core
