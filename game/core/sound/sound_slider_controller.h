#pragma once
// SoundSliderController: puts the slider on its object at the stored volume of its channel when it
// is created. What the slider's change calls is bound in the scene (LocalSoundManager's
// SetSoundVolume or SetMusicVolume).

#include "engine/scene/component.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

class SoundSliderController final : public engine::Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
};

}  // namespace game::core
