#pragma once
// BaseSoundController: makes the audio source on its object follow the effects volume (or, for an
// in-game sound, the channel that a pause silences), scaled by VolumeEffect. Set the fields before
// the object first activates; they are read once, at creation.
//
// A music player (IsMusicPlayer) starts at effects × VolumeEffect × music, and on each notice takes
// the music value outright unless the effects notice is 0, when it falls silent.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace game::core {

class BaseSoundController final : public engine::Component {
public:
    float VolumeEffect = 1;
    /// Follows the in-game channel (silent while paused) instead of the plain effects channel.
    bool IsInGameSound = false;
    bool IsMusicPlayer = false;

    /// Moves the controller to the in-game channel (or back) after its start.
    void SetInGameSound(bool inGame);

private:
    void OnCreate() override;
    void ValueChanged(float value);

    engine::Ref<engine::AudioSource> source;
};

}  // namespace game::core
