/*
 * Keeps the clock of a timed effect: a start sets the stop time, and the physics step calls the
 * virtual StopEffect once game time reaches it.
 */
#include "game/weapons/effects/base_fx.h"

#include "engine/scene/time.h"

namespace game::weapons::effects {

void BaseFX::StartTiming() {
    effectIsActive = true;
    const double now = engine::Time::GameTime();
    activationTime = now;
    if (timeToStop == 0) timeToStop = now;
    // With 5 seconds, starts at 10 and 12 end at 20 when stackable, else at 17.
    timeToStop = StackableDuration ? timeToStop + EffectDuration : now + EffectDuration;
}

void BaseFX::StopTiming() {
    effectIsActive = false;
    timeToStop = 0;
}

void BaseFX::StartEffect() { StartTiming(); }

void BaseFX::StopEffect() { StopTiming(); }

void BaseFX::OnStep() {
    if (!effectIsActive) return;
    if (EffectDuration != 0 && timeToStop != 0 && engine::Time::GameTime() >= timeToStop) StopEffect();
}

}  // namespace game::weapons::effects
