#include "game/core/sound/sound_slider_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/slider.h"

namespace game::core {

void SoundSliderController::OnCreate() {
    // Without a notice: showing the stored value must not store it again.
    if (auto* slider = Get<engine::Slider>())
        slider->SetValueWithoutNotify(SoundManager::Instance().GetValueByType(SoundType));
}

}  // namespace game::core
