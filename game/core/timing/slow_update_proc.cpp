#include "game/core/timing/slow_update_proc.h"

#include "engine/scene/time.h"

namespace game::core {

SlowUpdateProc::SlowUpdateProc(SlowUpdateDelegate callback, float period)
    : slowUpdate(std::move(callback)), updateTime(period) {}

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0) {
        if (slowUpdate) slowUpdate();
        // Read after the callback: a callback that changes the period affects this rescheduling.
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= engine::Time::FixedDeltaTime();
}

}  // namespace game::core
