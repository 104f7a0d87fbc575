#pragma once
// SoundManager: the one place that holds the two stored volumes (effects and music, 0..1) and the
// three mute flags, and tells listeners on three channels: sound, in-game sound (the channel a
// pause silences) and music. Made on first use and kept for the whole run; the volumes persist in
// the profile ("SoundVolume", "MusicVolume"), the mute flags do not.
//
// Trap: listeners run before the new value is stored, so one that reads GetSoundValue or
// GetMusicValue during a notice gets the previous value. Listeners are bound to a weak owner and
// fall silent once it is gone. Main thread only; notices are synchronous.

#include <functional>
#include <memory>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"

namespace engine {
class AudioClip;
}

namespace game::core {

class SoundManager final : public engine::Object {
public:
    enum class SoundType { Sound = 0, Music = 1, GameSound = 2 };
    /// A listener taking the new effective volume (0 while its channel is muted).
    using ValueChanged = std::function<void(float volume)>;

    /// The manager of this run; made on first use (reads the profile, so a save must be open).
    static SoundManager& Instance();

    engine::Signal<float> SoundChanged;
    engine::Signal<float> GameSoundChanged;
    engine::Signal<float> MusicChanged;

    float GetSoundValue() const { return soundValue; }
    float GetMusicValue() const { return musicValue; }
    /// The music value for Music, the effects value for Sound and GameSound.
    float GetValueByType(SoundType type) const;

    /// Notifies SoundChanged and GameSoundChanged (0 for a muted channel), then stores the value.
    void SetSoundValue(float value);
    /// Notifies MusicChanged (0 while muted), then stores the value.
    void SetMusicValue(float value);
    /// Music sets the music volume; the other two set the effects volume.
    void SetValueByType(float value, SoundType type);

    bool SoundMuted() const { return soundMuted; }
    bool GameSoundMuted() const { return gameSoundMuted; }
    bool MusicMuted() const { return musicMuted; }
    /// Each stores the flag, then calls its channel's setter with the current value, which tells
    /// every listener of that setter and stores the unchanged volume again.
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// Adds the listener to the channel of `type`; the listener lives as long as `owner`. Returns
    /// the SoundChanged signal whatever the type.
    engine::Signal<float>& AddValueChangeByType(SoundType type, engine::Object& owner, ValueChanged listener);

    /// A one-shot at a world position at the music value for Music and the effects value
    /// otherwise; the mute flags do not apply. Nothing without a clip or a sound system.
    static void PlaySoundAtPosition(std::shared_ptr<engine::AudioClip> clip, engine::Vec3 position, SoundType type);

private:
    template <class T>
    friend T& ProcessInstance();
    SoundManager();

    bool soundMuted = false;
    bool gameSoundMuted = false;
    bool musicMuted = false;
    float soundValue = 1;
    float musicValue = 1;
};

}  // namespace game::core
