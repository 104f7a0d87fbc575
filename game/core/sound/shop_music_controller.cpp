/*
 * Swaps playback between two controllers: enabling pauses the menu's tune and starts the panel's
 * source, disabling does the reverse. The volume is copied from the stored music value on creation
 * and again on each enable; no listener is added here.
 */
#include "game/core/sound/shop_music_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/core/sound/menu_music_controller.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

void SHopMusicController::OnCreate() {
    thisAudio = engine::Ref<engine::AudioSource>(Get<engine::AudioSource>());
    if (auto* audio = thisAudio.Get()) audio->Volume = SoundManager::Instance().GetMusicValue();
}

void SHopMusicController::OnEnable() {
    auto* audio = thisAudio.Get();
    if (!audio) return;
    audio->SetClip(ShopClip);
    audio->Volume = SoundManager::Instance().GetMusicValue();
    if (auto* menu = mmc.Get()) menu->StopPauseClip();
    if (!audio->IsPlaying()) audio->Play();
}

void SHopMusicController::OnDisable() {
    // The menu is asked to play only while it is itself active and enabled.
    if (auto* menu = mmc.Get(); menu && menu->IsActiveAndEnabled()) menu->PlayPauseClip();
    if (auto* audio = thisAudio.Get()) audio->Pause();
}

}  // namespace game::core
