#pragma once
// PointSoundManager: the game scene's one-shot sounds at world positions: hits, explosions,
// landings, the rope, the horn, pickups, quests, doors. A sound is chosen by kind (a random one of
// the configs of that kind), by config name (the last config of that name) or given as a clip, and
// plays on a sound object borrowed from the pool, which goes back by itself after the clip's length
// (or the asked duration, cutting a longer clip off). After warm-up no sound makes an object.
//
// Volumes: a config plays at currentVolume × its volume; currentVolume is Volume × the in-game
// effects volume (0 while paused). Errors ("Wrong type", "Wrong sound name") are a log line and no
// sound, never an exception.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/core/sound/type_of_sound.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace game::core {

class PointSoundManager final : public engine::Component {
public:
    struct AudioClipConfig {
        std::string name;
        /// The sound object to play on; nullptr: the default pointSound.
        const engine::Template* specificPointSound = nullptr;
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;
    };

    /// The registered manager (the first made); nullptr with the error line
    /// "PointSoundManager is no initialized" when there is none.
    static PointSoundManager* Instance();

    /// The default sound object: an object with an audio source.
    const engine::Template* pointSound = nullptr;
    const engine::Template* SamplePointSound3D = nullptr;
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;

    float CurrentVolume() const { return currentVolume; }

    /// A random config of the kind; `duration` seconds, 0 (or less) for the clip's length.
    void PlaySoundAtPoint(engine::Vec3 position, TypeOfSound type, float duration = 0);
    /// The last config of that name, for its clip's length.
    void PlaySoundAtPoint(engine::Vec3 position, const std::string& soundName);
    /// A clip at currentVolume × soundVolume on the default sound object.
    void PlaySoundAtPoint(engine::Vec3 position, std::shared_ptr<engine::AudioClip> clip, float soundVolume);
    /// A clip at currentVolume on the given sound object (the default when nullptr).
    void PlayCustomClipAtPoint(engine::Vec3 position, std::shared_ptr<engine::AudioClip> clip,
                               const engine::Template* specificPointSound);
    /// A clip at currentVolume on the 3-D sample sound object.
    void Play3DSoundOnPoint(engine::Vec3 position, std::shared_ptr<engine::AudioClip> clip);
    /// The common worker: `volume` is the source's final volume; the object goes back after
    /// `PlayDuration` seconds, or after the clip's length when that is 0 or negative. Nothing
    /// without a clip.
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, engine::Vec3 position, float volume,
                   const engine::Template* specificPointSound, float PlayDuration);

private:
    void OnCreate() override;

    float currentVolume = 1;
};

}  // namespace game::core
