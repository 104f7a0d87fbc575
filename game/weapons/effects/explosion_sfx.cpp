/*
 * Plays a blast's sound at a point and shows its look there. The short Emit forwards to the long
 * one with no clip; the long one chooses the sound, then either borrows a copy of the template
 * from the pool or bursts its own object.
 */
#include "game/weapons/effects/explosion_sfx.h"

#include "engine/scene/scene_object.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/weapons/effects/scene_effects.h"

namespace game::weapons::effects {

using core::RegisteredInstance;

ExplosionSFX* ExplosionSFX::Instance() { return RegisteredInstance<ExplosionSFX>().Get(); }

void ExplosionSFX::OnCreate() {
    auto& instance = RegisteredInstance<ExplosionSFX>();
    if (!instance) instance = *this;
}

void ExplosionSFX::OnDestroy() {
    auto& instance = RegisteredInstance<ExplosionSFX>();
    // A second instance never took the entry, so its end must not clear the first one's.
    if (instance.Get() == this) instance.Reset();
}

void ExplosionSFX::Emit(engine::Vec3 pos, const engine::Template* prefub) { Emit(pos, prefub, nullptr, 1); }

void ExplosionSFX::Emit(engine::Vec3 pos, const engine::Template* prefub,
                        std::shared_ptr<engine::AudioClip> customSound, float customVolume) {
    ExplosionPrefab = prefub;
    // Sound and look are independent: without a sound service the blast still shows.
    if (auto* sounds = RegisteredInstance<core::PointSoundManager>().Get()) {
        if (customSound)
            sounds->PlaySoundAtPoint(pos, std::move(customSound), customVolume);
        else
            sounds->PlaySoundAtPoint(pos, core::TypeOfSound::Explosion, 0);
    }
    if (!prefub) {
        BurstAt(Owner(), pos);
        return;
    }
    // Each blast gets its own copy, so blasts in a row do not cut each other short.
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) return;
    auto& blast = pool->GetFromPool(*prefub, pos, engine::IdentityQuat());
    pool->ReturnToPoolWithDelay(&blast, PrefabDestructTime);
}

}  // namespace game::weapons::effects
