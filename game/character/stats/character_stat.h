#pragma once
// CharacterStat: a bounded float with a maximum, an optional regeneration per second of game time
// and an optional display. Every entity's health and the player's stamina are stats.
//
// The changing operations keep Current in [0, Max]; Setup alone writes it unclamped, and the
// regeneration may overshoot Max by less than one step until the next step brings it back.

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "game/core/timing/slow_update_proc.h"

namespace game::character::stats {

class CharacterStatDisplay;

class CharacterStat {
public:
    /// Seconds between display refreshes while the stat regenerates.
    static constexpr float SlowUpdatePeriod = 1;

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    engine::Ref<CharacterStatDisplay> StatDisplay;

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond)
        : Name(std::move(name)), Max(max), RegenPerSecond(regenPerSecond) {}
    // The refresher calls back into this stat, so a stat stays where it was made.
    CharacterStat(const CharacterStat&) = delete;
    CharacterStat& operator=(const CharacterStat&) = delete;
    ~CharacterStat();

    /// The regeneration of one physics step. Follows RegenPerSecond: a bought regeneration
    /// upgrade takes effect at the next step.
    float RegenModifier();

    /// Refills: Setup(Max, Max).
    void Setup();
    /// Takes `max` when above 0; Current = `current`, not clamped. Then refreshes the display.
    void Setup(float current, float max);
    /// One physics step of regeneration; the owner of a regenerating stat calls it every step.
    void DoFixedUpdate();
    void InitSlowUpdateProc();
    /// Adds `amount`, capped at Max, 0 when the sum is 0 or less; the display gets the change
    /// cue with the requested amount.
    void Change(float amount);
    /// Nothing when `NoCost`.
    void Change(float amount, bool NoCost);
    /// As Change, without the display's change cue.
    void SetAmount(float amount);
    void SetAmount(float amount, bool NoCost);
    void Set(float value);
    void SlowUpdate();

private:
    void Apply(float amount);
    void ShowCurrent();

    float regenStore = 0;      // per-step regeneration, cached
    float regenStoreFrom = 0;  // the RegenPerSecond that regenStore was computed from
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::character::stats
