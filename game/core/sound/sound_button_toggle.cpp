/*
 * Keeps a switch and a stored volume in step in both directions. The listener added on creation
 * carries volume changes to the toggle, while ToggleAction carries a user's change to the manager
 * and then to the slider.
 */
#include "game/core/sound/sound_button_toggle.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace game::core {

void SoundButtonToggle::OnCreate() {
    SoundManager::Instance().AddValueChangeByType(Type, *this, [this](float value) { ValueChanged(value); });
}

void SoundButtonToggle::OnStart() { ValueChanged(SoundManager::Instance().GetValueByType(Type)); }

void SoundButtonToggle::ValueChanged(float value) {
    if (auto* toggle = Get<engine::Toggle>()) toggle->SetIsOnWithoutNotify(value > 0);
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    auto& sounds = SoundManager::Instance();
    float value = 0;
    if (isChecked) {
        value = sounds.GetValueByType(Type);
        if (value <= 0) value = TurnOnValue;
    }
    sounds.SetValueByType(value, Type);
    auto* slider = ValueSlider.Get();
    if (!slider) return;
    // The slider moves only when it disagrees with the switch: turning on leaves one at 0.7 alone.
    if (!isChecked && slider->Value() > 0) slider->SetValue(0);
    if (isChecked && slider->Value() == 0) slider->SetValue(value);
}

}  // namespace game::core
