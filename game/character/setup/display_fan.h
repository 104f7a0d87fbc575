#pragma once
// DisplayFan: one stat shown by several displays at once (the health bar and its number): it
// hands every value and change cue on to each of them.

#include <vector>

#include "engine/base/ref.h"
#include "game/character/stats/character_stat_display.h"

namespace game::character::setup {

class DisplayFan final : public stats::CharacterStatDisplay {
public:
    std::vector<engine::Ref<stats::CharacterStatDisplay>> Displays;

    void UpdateDisplayValue() override {
        for (auto& display : Displays)
            if (display) display->Setup(max, current);
    }
    void OnChanged(float amount) override {
        for (auto& display : Displays)
            if (display) display->OnChanged(amount);
    }
};

}  // namespace game::character::setup
