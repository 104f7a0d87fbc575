/*
 * Keeps one bounded value, lets callers change it or regenerate it step by step, and passes it on
 * to a display when one is attached. Change and SetAmount go through Apply and then show the
 * result at once, while regeneration leaves redrawing to a timer that DoFixedUpdate advances.
 */
#include "game/character/stats/character_stat.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/character/stats/character_stat_display.h"

namespace game::character::stats {

CharacterStat::~CharacterStat() = default;

float CharacterStat::RegenModifier() {
    if (regenStore == 0 || regenStoreFrom != RegenPerSecond) {
        regenStore = RegenPerSecond * engine::Time::FixedDeltaTime();
        regenStoreFrom = RegenPerSecond;
    }
    return regenStore;
}

void CharacterStat::Setup() { Setup(Max, Max); }

void CharacterStat::Setup(float current, float max) {
    if (max > 0 && max != Max) Max = max;
    Current = current;
    if (CharacterStatDisplay* display = StatDisplay.Get()) {
        if (Max > 0) display->SetMax(Max);
        display->SetCurrent(Current);
    }
}

void CharacterStat::DoFixedUpdate() {
    // RegenModifier also refreshes regenStore, which the addition below reads, so this call has to
    // come first. At 2 per second and a step of 0.02 s, each step adds 0.04.
    if (RegenModifier() == 0) return;
    InitSlowUpdateProc();
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += regenStore;
    slowUpdateProc->ProceedOnFixedUpdate();
}

void CharacterStat::InitSlowUpdateProc() {
    if (!slowUpdateProc)
        slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, SlowUpdatePeriod);
}

void CharacterStat::Apply(float amount) {
    Current = std::min(Current + amount, Max);
    // The floor comes after the cap. With Current 30 and Max 100, an amount of -50 gives 0 and an
    // amount of 90 gives 100.
    if (Current <= 0) Current = 0;
}

void CharacterStat::ShowCurrent() {
    if (CharacterStatDisplay* display = StatDisplay.Get()) display->SetCurrent(Current);
}

void CharacterStat::Change(float amount) {
    Apply(amount);
    if (CharacterStatDisplay* display = StatDisplay.Get()) {
        display->SetCurrent(Current);
        display->OnChanged(amount);
    }
}

void CharacterStat::Change(float amount, bool NoCost) {
    if (!NoCost) Change(amount);
}

void CharacterStat::SetAmount(float amount) {
    Apply(amount);
    ShowCurrent();
}

void CharacterStat::SetAmount(float amount, bool NoCost) {
    if (!NoCost) SetAmount(amount);
}

void CharacterStat::Set(float value) {
    Current = std::min(value, Max);
    if (Current <= 0) Current = 0;
    ShowCurrent();
}

void CharacterStat::SlowUpdate() { ShowCurrent(); }

}  // namespace game::character::stats
