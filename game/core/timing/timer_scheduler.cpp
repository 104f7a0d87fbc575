/*
 * Runs callbacks once their due time, in milliseconds since startup, has passed. Timers wait in a
 * queue ordered by due time; Tick takes out those that are due, puts repeating ones back and calls
 * their actions. All of it shares one state, which Reset empties.
 */
#include "game/core/timing/timer_scheduler.h"

#include <cmath>

#include "engine/base/process_state.h"
#include "engine/scene/time.h"

namespace game::core {
namespace {
struct SchedulerState {
    std::uint32_t NextTimerId = 0;
    std::uint32_t LastTick = 0;
    KeyedPriorityQueue<std::uint32_t, std::shared_ptr<AbsTimerData>, std::uint64_t> Queue;
    // The one lock of the game: the queue may be touched from a plugin's thread one day. Actions
    // always run outside it.
    std::mutex Lock;
};

SchedulerState& State() {
    // Built on first use; the function registered below empties the contents while the object
    // itself stays in place.
    static SchedulerState* state = [] {
        auto* s = new SchedulerState();
        engine::RegisterProcessState([s] {
            std::lock_guard guard(s->Lock);
            s->Queue.Clear();
            s->NextTimerId = 0;
            s->LastTick = 0;
        });
        return s;
    }();
    return *state;
}
}  // namespace

std::uint32_t TimerScheduler::Now() {
    return static_cast<std::uint32_t>(std::floor(engine::Time::RealtimeSinceStartup() * 1000.0));
}

void TimerScheduler::Prepare(AbsTimerData& data, std::uint32_t start, int interval) {
    auto& state = State();
    data.Interval = interval;
    data.TimerId = ++state.NextTimerId;
    // The start is a delay: 200 added at 5000 is due at 5201. The extra 1 keeps a timer with no
    // delay, added by an action, out of the Tick that is running.
    data.NextTick = static_cast<std::uint32_t>(start + Now() + 1u);
}

std::uint32_t TimerScheduler::AddTimer(std::shared_ptr<AbsTimerData> data) {
    auto& state = State();
    // Read before the pointer is moved into the queue below.
    const std::uint32_t id = data->TimerId;
    std::lock_guard guard(state.Lock);
    const std::uint64_t due = data->NextTick;
    state.Queue.Enqueue(id, std::move(data), due);
    return id;
}

std::uint32_t TimerScheduler::AddTimer(std::uint32_t start, int interval, std::function<void()> handler) {
    auto data = std::make_shared<TimerData>();
    data->Action = std::move(handler);
    return AddTimer(GetTimerData(std::move(data), start, interval));
}

std::uint32_t TimerScheduler::AddTimer(std::uint32_t start, int interval, engine::Object& owner,
                                       std::function<void()> handler) {
    auto data = std::make_shared<TimerData>();
    data->Action = std::move(handler);
    data->Owner = engine::Ref<engine::Object>(owner);
    data->HasOwner = true;
    return AddTimer(GetTimerData(std::move(data), start, interval));
}

void TimerScheduler::RemoveTimer(std::uint32_t timerId) {
    auto& state = State();
    std::lock_guard guard(state.Lock);
    state.Queue.Remove(timerId);
}

void TimerScheduler::Tick() {
    auto& state = State();
    // Read once for the whole loop, so slow actions do not make further timers due in this pass.
    state.LastTick = Now();
    for (;;) {
        std::shared_ptr<AbsTimerData> due;
        {
            // The lock ends with this block. The mutex is not recursive, so an action that adds or
            // removes timers would otherwise block on it.
            std::lock_guard guard(state.Lock);
            if (state.Queue.Count() == 0 || state.Queue.PeekPriority() > state.LastTick) return;
            due = state.Queue.Dequeue();
            if (due->Interval >= 1) {
                // Counted from the previous due time, not from now, so missed runs are caught up:
                // an interval of 100 due at 1000 and ticked at 1350 runs four times and is next
                // due at 1400. Requeuing before the action lets that action remove its own timer.
                due->NextTick += static_cast<std::uint64_t>(due->Interval);
                state.Queue.Enqueue(due->TimerId, due, due->NextTick);
            }
        }
        // HasOwner tells a timer whose owner has gone from one that was added without an owner.
        if (due->HasOwner && !due->Owner) {
            // Its owner is gone: the timer goes with it.
            RemoveTimer(due->TimerId);
            continue;
        }
        due->DoAction();
    }
}

void TimerScheduler::Reset() {
    auto& state = State();
    std::lock_guard guard(state.Lock);
    state.LastTick = Now();
    // Numbering restarts at 1, so an id kept from before a reset can match a new timer.
    state.NextTimerId = 0;
    state.Queue.Clear();
}

int TimerScheduler::Count() {
    auto& state = State();
    std::lock_guard guard(state.Lock);
    return state.Queue.Count();
}

}  // namespace game::core
