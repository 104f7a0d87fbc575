/*
 * Runs the life of a timed buff: a start adds a stack through one subclass hook and moves the stop
 * time, the step compares that time with game time, and a stop empties the stacks through the
 * other hook.
 */
#include "game/character/combos/base_buff.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace game::character::combos {

double BaseBuff::Now() { return engine::Time::GameTime(); }

BuffVisual* BaseBuff::Visual() const { return dynamic_cast<BuffVisual*>(VFX.Get()); }

void BaseBuff::OnStart() {
    if (auto* visual = Visual()) visual->SetDuration(EffectDuration, StackableDuration);
}

void BaseBuff::StartEffect() {
    // At the limit a restart skips the hook but still renews the time below.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    activationTime = Now();
    // With a duration of 5, starts at 10 and 12 end the buff at 17, or at 20 with
    // StackableDuration.
    const double from = StackableDuration && timeToStop != 0 ? timeToStop : Now();
    timeToStop = from + EffectDuration;
    if (auto* visual = Visual()) visual->StartEffect();
}

void BaseBuff::OnStep() {
    if (effectIsActive) CheckAutoStop();
}

void BaseBuff::CheckAutoStop() {
    if (EffectDuration != 0 && timeToStop != 0 && timeToStop <= Now()) StopEffect();
}

void BaseBuff::StopEffect() {
    // The count must be 0 before the hook runs: SpeedBurstCombo recomputes its speeds there from
    // the bursts that still have stacks.
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = 0;
    if (auto* visual = Visual()) visual->StopEffect();
}

void BaseComboEffect::StartEffect(const ComboInfo& info) {
    if (MultAsStackCount) currStacks = info.ComboMultiplier;
    StartEffect();
}

}  // namespace game::character::combos
