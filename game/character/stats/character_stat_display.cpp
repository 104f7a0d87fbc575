#include "game/character/stats/character_stat_display.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace game::character::stats {

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    if (max > 0) value = std::clamp(value, 0.0F, max);
    current = value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

void CharacterStatDisplay::SlowUpdate() { UpdateDisplayValue(); }

void CharacterStatDisplay::OnStart() {
    // Read here, not at creation, so that a display set up right after Add takes effect.
    if (DoSlowUpdate) InvokeRepeating(SlowUpdateRate, SlowUpdateRate, [this] { SlowUpdate(); });
    engine::log::Info("{}------{}", Owner().Tag(), Owner().Name());
}

}  // namespace game::character::stats
