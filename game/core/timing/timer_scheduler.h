#pragma once
// TimerScheduler: one-shot and repeating timers in milliseconds of unscaled real time, so they run
// on while the game is paused. Advanced once a frame by the publisher bridge (Tick). Timers survive
// scene changes; one given an owner is skipped once that owner is gone.
//
// "Now" is floor(real seconds since start × 1000) as an unsigned 32-bit count. A timer first fires
// at Start + now + 1 ms, then every Interval ms when Interval > 0. A repeating timer late by several
// intervals fires once per missed interval in one Tick. Actions run outside the queue's lock and
// may add and remove timers, their own included.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/base/ref.h"
#include "game/core/timing/keyed_priority_queue.h"

namespace game::core {

/// A queued timer.
class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;
    std::uint32_t TimerId = 0;
    int Interval = 0;            ///< Milliseconds; 0 or less: one-shot.
    std::uint64_t NextTick = 0;  ///< Due time on the "now" scale.
    /// When set, the action is skipped once this owner is gone.
    engine::Ref<engine::Object> Owner;
    bool HasOwner = false;
    virtual void DoAction() = 0;
};

class TimerData final : public AbsTimerData {
public:
    std::function<void()> Action;
    void DoAction() override {
        if (Action) Action();
    }
};

/// A timer whose action takes stored arguments.
template <class... Args>
class TimerDataWith final : public AbsTimerData {
public:
    std::function<void(Args...)> Action;
    std::tuple<Args...> Arguments;
    void DoAction() override {
        if (Action) std::apply(Action, Arguments);
    }
};

class TimerScheduler {
public:
    static std::uint32_t AddTimer(std::uint32_t start, int interval, std::function<void()> handler);
    /// The same, bound to an owner: the action does not run once the owner is destroyed.
    static std::uint32_t AddTimer(std::uint32_t start, int interval, engine::Object& owner,
                                  std::function<void()> handler);
    template <class... Args>
    static std::uint32_t AddTimer(std::uint32_t start, int interval, std::function<void(Args...)> handler,
                                  Args... arguments) {
        auto data = std::make_shared<TimerDataWith<Args...>>();
        data->Action = std::move(handler);
        data->Arguments = std::tuple<Args...>(std::move(arguments)...);
        return AddTimer(GetTimerData(std::move(data), start, interval));
    }
    /// Enqueues a prepared entry (see GetTimerData) and returns its id.
    static std::uint32_t AddTimer(std::shared_ptr<AbsTimerData> data);
    /// Prepares an entry: interval set, a fresh id, due at start + now + 1 computed in 32 bits.
    template <class T>
    static std::shared_ptr<T> GetTimerData(std::shared_ptr<T> data, std::uint32_t start, int interval) {
        Prepare(*data, start, interval);
        return data;
    }
    /// Unknown ids, or timers that already fired, change nothing.
    static void RemoveTimer(std::uint32_t timerId);
    /// Runs what is due. An error raised by an action leaves at once; what was not run stays queued.
    static void Tick();
    /// Empties the queue and restarts the ids.
    static void Reset();
    /// Now on the timer scale.
    static std::uint32_t Now();
    static int Count();

private:
    static void Prepare(AbsTimerData& data, std::uint32_t start, int interval);
};

}  // namespace game::core
