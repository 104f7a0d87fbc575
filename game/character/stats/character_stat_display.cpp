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

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) InvokeRepeating(SlowUpdateRate, SlowUpdateRate, [this] { SlowUpdate(); });
}

void CharacterStatDisplay::OnStart() { engine::log::Info("{}------{}", Owner().Tag(), Owner().Name()); }

}  // namespace game::character::stats
