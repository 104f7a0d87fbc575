/*
 * Pushes the starting volumes into SoundManager when the component starts, choosing between stored
 * and first-run values by a flag in the save, and forwards later changes to the same setters.
 */
#include "game/core/sound/local_sound_manager.h"

#include "engine/store/key_value_store.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

void LocalSoundManager::OnStart() {
    auto& store = BaseProfile::Store();
    auto& sounds = SoundManager::Instance();
    FirstSound = static_cast<int>(store.GetInt(FirstSoundKey));
    if (FirstSound != 0) {
        sounds.SetSoundValue(sounds.GetSoundValue());
        sounds.SetMusicValue(sounds.GetMusicValue());
        return;
    }
    // Changes the save but not the field, so FirstSound still reads 0 for the rest of the first
    // run.
    store.SetInt(FirstSoundKey, 1);
    sounds.SetSoundValue(FirstRunVolume);
    sounds.SetMusicValue(FirstRunVolume);
}

void LocalSoundManager::SetSoundVolume(float value) { SoundManager::Instance().SetSoundValue(value); }

void LocalSoundManager::SetMusicVolume(float value) { SoundManager::Instance().SetMusicValue(value); }

}  // namespace game::core
