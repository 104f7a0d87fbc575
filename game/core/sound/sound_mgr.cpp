/*
 * Publishes the first component to start and, on each enable, turns two stored integers into
 * mutes. It only ever sets Mute to true: a zero entry leaves the sources as they were.
 */
#include "game/core/sound/sound_mgr.h"

#include "engine/audio/audio_source.h"
#include "engine/store/key_value_store.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

SoundMgr* SoundMgr::Instance() { return RegisteredInstance<SoundMgr>().Get(); }

void SoundMgr::OnStart() {
    // Held by reference, so the assignment below fills the shared slot that Instance reads.
    auto& instance = RegisteredInstance<SoundMgr>();
    if (!instance) instance = engine::Ref<SoundMgr>(*this);
}

void SoundMgr::OnEnable() {
    const auto& store = BaseProfile::Store();
    if (auto* music = musicSource.Get(); music && store.GetInt(MusicOnOrOffKey) != 0) music->Mute = true;
    if (store.GetInt(SoundOnOrOffKey) == 0) return;
    for (auto& source : soundSource)
        if (auto* effect = source.Get()) effect->Mute = true;
}

}  // namespace game::core
