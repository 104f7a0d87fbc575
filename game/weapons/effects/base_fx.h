#pragma once
// BaseFX: a timed effect that is started, runs for EffectDuration seconds of game time (0: until
// stopped) and stops itself in the physics step. A stackable effect started again while it runs
// runs EffectDuration longer; a plain one starts its duration again. The kinds show particles,
// trails or objects while they run (ActivateFX) and put them away when they stop (DeactivateFX).
//
// Damage areas and the combo buffs of the hero use one as their look.

#include "engine/scene/component.h"

namespace game::weapons::effects {

class BaseFX : public engine::Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5;  ///< Seconds; 0 runs until stopped.
    bool StackableDuration = false;

    virtual void StartEffect();
    virtual void StopEffect();
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}

    bool IsActive() const { return effectIsActive; }
    /// Game time at which it stops; 0 while not running.
    double TimeToStop() const { return timeToStop; }

protected:
    void OnStep() override;
    /// The base's part of a start and a stop, without the kinds' look.
    void StartTiming();
    void StopTiming();

    double activationTime = 0;
    bool effectIsActive = false;
    double timeToStop = 0;
    int currStacks = 0;
};

}  // namespace game::weapons::effects
