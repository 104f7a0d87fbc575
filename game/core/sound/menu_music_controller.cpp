/*
 * Prepares a paused clip on the source at creation, then lets enabling and disabling resume and
 * pause it, so the tune continues from where it stopped.
 */
#include "game/core/sound/menu_music_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

void MenuMusicController::OnCreate() {
    auto& sounds = SoundManager::Instance();
    if (auto* audio = ThisAudio.Get()) audio->Volume = sounds.GetMusicValue();
    PauseMusicClip = engine::AudioClip::Load(ClipFolder + audioClipName);
    auto* audio = ThisAudio.Get();
    // Leaving here also skips the volume subscription, so without a clip the source keeps the
    // volume set above.
    if (!PauseMusicClip || !audio) return;
    audio->SetClip(PauseMusicClip);
    audio->Volume = sounds.GetMusicValue();
    // Play then pause: ready at the start, resumed when the menu shows.
    audio->Play();
    audio->Pause();
    sounds.MusicChanged.Add(*this, [this](float value) {
        if (auto* source = ThisAudio.Get()) source->Volume = value;
    });
}

void MenuMusicController::OnEnable() { PlayPauseClip(); }

void MenuMusicController::OnDisable() { StopPauseClip(); }

void MenuMusicController::PlayPauseClip() {
    // The clip check keeps a failed load from resuming whatever else the source may hold.
    if (auto* audio = ThisAudio.Get(); audio && PauseMusicClip) audio->Resume();
}

void MenuMusicController::StopPauseClip() {
    if (auto* audio = ThisAudio.Get()) audio->Pause();
}

}  // namespace game::core
