#pragma once
// CharacterStatDisplay: the base of the bars and texts that show a stat. The interface builds the
// concrete kinds; they redraw from `current` and `max` and give a cue (a blink) on a change.

#include "engine/scene/component.h"

namespace game::character::stats {

class CharacterStatDisplay : public engine::Component {
public:
    /// With it, the display refreshes itself every SlowUpdateRate seconds, the first time one
    /// period after it starts. Both are read when the display starts (its first frame): set them
    /// right after Add; a later change is not seen.
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5F;

    /// Takes the maximum when above 0, then shows the value.
    void Setup(float newMax, float newCurrent);
    /// Clamped to [0, max] while max is above 0.
    void SetCurrent(float value);
    /// Taken when above 0.
    void SetMax(float value);
    void SlowUpdate();

    /// Redraws from `current` and `max`.
    virtual void UpdateDisplayValue() = 0;
    /// A cue for a change of `amount` (the requested amount, not the applied one).
    virtual void OnChanged(float amount) = 0;

protected:
    void OnStart() override;
    void OnEnable() override {}

    float current = 0;
    float max = 100;
};

}  // namespace game::character::stats
