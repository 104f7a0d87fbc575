/*
 * Plays one-shot sounds on pooled objects. The public overloads pick a clip, a volume and a sound
 * object, and all of them end in PlaySound, which borrows the object, starts it and schedules its
 * return. They share currentVolume, which is set at creation and updated by in-game volume
 * notices; a sound already playing keeps the volume it started with.
 */
#include "game/core/sound/point_sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

// Logs on each call that finds no manager, so callers need just a null check.
PointSoundManager* PointSoundManager::Instance() {
    auto* manager = RegisteredInstance<PointSoundManager>().Get();
    if (!manager) engine::log::Error("PointSoundManager is no initialized");
    return manager;
}

void PointSoundManager::OnCreate() {
    auto& registered = RegisteredInstance<PointSoundManager>();
    // A later manager does not replace a living registered one, yet it still follows the volume
    // for direct callers.
    if (!registered) registered = engine::Ref<PointSoundManager>(*this);
    auto& sounds = SoundManager::Instance();
    currentVolume = sounds.GetSoundValue() * Volume;
    sounds.GameSoundChanged.Add(*this, [this](float value) { currentVolume = Volume * value; });
}

void PointSoundManager::PlaySoundAtPoint(engine::Vec3 position, TypeOfSound type, float duration) {
    // The pointers refer into AudioClips, which must not change before the sound is started.
    std::vector<const AudioClipConfig*> ofType;
    for (const auto& config : AudioClips)
        if (config.type == type) ofType.push_back(&config);
    if (ofType.empty()) {
        engine::log::Error("Wrong type");
        return;
    }
    // With three configs of the kind the draw is 0, 1 or 2. A chosen config without a clip plays
    // nothing and logs nothing.
    const auto& chosen = *ofType[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ofType.size())))];
    PlaySound(chosen.clip, position, currentVolume * chosen.volume, chosen.specificPointSound, duration);
}

void PointSoundManager::PlaySoundAtPoint(engine::Vec3 position, const std::string& soundName) {
    // The loop runs on after a match, which is why the last config of a repeated name wins.
    const AudioClipConfig* found = nullptr;
    for (const auto& config : AudioClips)
        if (config.name == soundName) found = &config;
    // A config that has the name but no clip is reported as a wrong name too.
    if (!found || !found->clip) {
        engine::log::Error("Wrong sound name");
        return;
    }
    PlaySound(found->clip, position, currentVolume * found->volume, found->specificPointSound, found->clip->Length());
}

void PointSoundManager::PlaySoundAtPoint(engine::Vec3 position, std::shared_ptr<engine::AudioClip> clip,
                                         float soundVolume) {
    // The length is read before the clip is moved into the call; afterwards the pointer would be
    // empty.
    const float length = clip ? clip->Length() : 0;
    PlaySound(std::move(clip), position, currentVolume * soundVolume, nullptr, length);
}

void PointSoundManager::PlayCustomClipAtPoint(engine::Vec3 position, std::shared_ptr<engine::AudioClip> clip,
                                              const engine::Template* specificPointSound) {
    const float length = clip ? clip->Length() : 0;
    PlaySound(std::move(clip), position, currentVolume, specificPointSound, length);
}

void PointSoundManager::Play3DSoundOnPoint(engine::Vec3 position, std::shared_ptr<engine::AudioClip> clip) {
    const float length = clip ? clip->Length() : 0;
    // When SamplePointSound3D is not set, PlaySound falls back to pointSound.
    PlaySound(std::move(clip), position, currentVolume, SamplePointSound3D, length);
}

void PointSoundManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, engine::Vec3 position, float volume,
                                  const engine::Template* specificPointSound, float PlayDuration) {
    if (!clip) return;
    const engine::Template* from = specificPointSound ? specificPointSound : pointSound;
    if (!from) return;
    auto& pool = PoolManager::Instance();
    auto& sound = pool.GetFromPool(*from, position, engine::IdentityQuat());
    // An object without a source makes no sound but is still returned below, so the pool gets it
    // back.
    if (auto* source = sound.Get<engine::AudioSource>()) {
        source->SetClip(clip);
        source->Volume = volume;
        source->Play();
    }
    // For a 3 s clip, a duration of 1 returns the object after 1 s, and 0 returns it after 3 s.
    pool.ReturnToPoolWithDelay(&sound, PlayDuration > 0 ? PlayDuration : clip->Length());
}

}  // namespace game::core
