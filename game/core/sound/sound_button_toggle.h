#pragma once
// SoundButtonToggle: the on-off switch of a volume in the settings. It shows "on" exactly while the
// volume of its channel is above 0, and its toggle's change (bound in the scene to ToggleAction)
// silences the volume or brings it back: to the value it had, or to 0.5 when that was 0.
//
// The toggle on the same object only shows the state it is told (no notice), so following the
// volume never writes it back.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/sound/sound_manager.h"

namespace engine {
class Slider;
}

namespace game::core {

class SoundButtonToggle final : public engine::Component {
public:
    /// Optional: the slider of the same volume, moved to 0 when turned off and off 0 when turned on.
    engine::Ref<engine::Slider> ValueSlider;
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

    /// The target of the toggle's change.
    void ToggleAction(bool isChecked);
    /// Shows the toggle on exactly when `value` > 0.
    void ValueChanged(float value);

    static constexpr float TurnOnValue = 0.5f;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game::core
