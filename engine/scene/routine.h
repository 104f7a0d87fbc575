#pragma once
// Routine: a coroutine that belongs to a component and waits across frames.
//
//     Routine Gate::Swing(float toAngle) {
//         co_await Seconds(0.2f);   // game time; stops while the time scale is 0
//         co_await NextFrame();
//         co_await OtherRoutine();  // runs the child to its end first
//     }
//
// Started with Component::StartRoutine, it runs at once to its first wait. Routines resume in start
// order, stop singly or per component, and end when their object is deactivated or destroyed. An
// exception leaving a routine is logged and ends only that routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
using RoutineId = std::uint64_t;

struct NextFrame {};
/// Resumes after the next physics step has been solved, still inside that step (frame time reads
/// the step).
struct NextStep {};
/// Resumes after the frame has been drawn.
struct EndOfFrame {};
struct Seconds {
    float Value;
};
struct RealSeconds {
    float Value;
};
/// Resumes in the first frame in which `Done` answers true (polled once a frame).
struct Until {
    std::function<bool()> Done;
};

namespace detail {

enum class WaitKind : std::uint8_t { Running, Frame, Step, EndOfFrame, GameSeconds, RealSeconds, Until };

struct RoutineEntry;

struct WaitAwaiter {
    RoutineEntry* Entry;
    WaitKind Kind;
    double Seconds = 0;
    std::function<bool()> Done;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            auto next = finished.promise().Continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        Handle Child;
        bool await_ready() const noexcept { return !Child || Child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            Child.promise().Entry = parent.promise().Entry;
            Child.promise().Continuation = parent;
            return Child;
        }
        void await_resume() const {
            if (Child && Child.promise().Error) std::rethrow_exception(Child.promise().Error);
        }
    };

    struct promise_type {
        detail::RoutineEntry* Entry = nullptr;
        std::coroutine_handle<> Continuation;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        detail::WaitAwaiter await_transform(NextFrame) { return {Entry, detail::WaitKind::Frame}; }
        detail::WaitAwaiter await_transform(NextStep) { return {Entry, detail::WaitKind::Step}; }
        detail::WaitAwaiter await_transform(EndOfFrame) { return {Entry, detail::WaitKind::EndOfFrame}; }
        detail::WaitAwaiter await_transform(Seconds s) { return {Entry, detail::WaitKind::GameSeconds, s.Value}; }
        detail::WaitAwaiter await_transform(RealSeconds s) { return {Entry, detail::WaitKind::RealSeconds, s.Value}; }
        detail::WaitAwaiter await_transform(Until u) { return {Entry, detail::WaitKind::Until, 0, std::move(u.Done)}; }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child.handle}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Done() const { return !handle || handle.done(); }
    Handle RawHandle() const { return handle; }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Destroy() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

namespace detail {

struct RoutineEntry {
    RoutineId Id = 0;
    Component* Owner = nullptr;
    Routine Root;
    std::coroutine_handle<> Leaf;
    WaitKind Kind = WaitKind::Running;
    double WakeTime = 0;
    std::function<bool()> Done;
    std::uint64_t SuspendedInPass = 0;
    bool Stopped = false;
    bool Finished = false;
};

}  // namespace detail
}  // namespace engine
