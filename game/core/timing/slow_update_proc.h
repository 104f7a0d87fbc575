#pragma once
// SlowUpdateProc: a throttle that its owner drives from its own physics step. It calls back once
// every period and carries the overshoot over, so it does not drift. The first call always runs the
// callback; a period shorter than a step runs every step while the countdown keeps sinking.

#include <functional>

namespace game::core {

class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime);

    /// Once per physics step of the owner. An error in the callback escapes before the countdown is
    /// rescheduled, so the callback is tried again next step.
    void ProceedOnFixedUpdate();

    /// Seconds since the previous run, as read inside the callback.
    float DeltaTime() const { return updateTime - updateCurrentTime; }
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0;
};

}  // namespace game::core
