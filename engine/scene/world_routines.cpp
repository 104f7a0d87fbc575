// Routines and delayed calls.

#include "engine/scene/world_private.h"

namespace engine {

// Runs when a routine reaches a wait. It records the innermost coroutine to resume, the kind of
// wait and the number of the current pass, which ResumeWaiting compares so that a routine never
// resumes in the pass it suspended in.
void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    if (!Entry) throw Error("a routine waited before it was started with StartRoutine");
    World& world = World::Current();
    const TimeState& clocks = world.Clocks();
    Entry->Leaf = handle;
    Entry->Kind = Kind;
    Entry->Done = std::move(Done);
    switch (Kind) {
        case WaitKind::Step:
            // Steps have their own counter because one frame can run several steps, or none.
            Entry->SuspendedInPass = world.stepCount;
            break;
        case WaitKind::EndOfFrame:
            Entry->SuspendedInPass = world.endOfFramePass;
            break;
        case WaitKind::GameSeconds:
            Entry->SuspendedInPass = clocks.FrameCount;
            Entry->WakeTime = Time::GameTime() + Seconds;
            break;
        case WaitKind::RealSeconds:
            Entry->SuspendedInPass = clocks.FrameCount;
            Entry->WakeTime = Time::RealtimeSinceStartup() + Seconds;
            break;
        default:
            Entry->SuspendedInPass = clocks.FrameCount;
            break;
    }
}

// Runs the routine at once up to its first wait. It returns 0 if the routine was refused or had
// nothing left to run; another id may belong to a routine that finished within this call.
RoutineId World::StartRoutine(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.Owner().ActiveInHierarchy()) {
        log::Error("{} on '{}' cannot start a routine while its object is inactive", owner.ClassName(),
                   PathOf(owner.Owner()));
        return 0;
    }
    if (routine.Done()) return 0;
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->Id = nextRoutineId++;
    entry->Owner = &owner;
    entry->Leaf = routine.RawHandle();
    // Must be set before the first Resume, since await_suspend throws without an entry.
    routine.RawHandle().promise().Entry = entry.get();
    entry->Root = std::move(routine);
    auto* started = entry.get();
    routines.push_back(std::move(entry));
    Resume(*started);
    // Read before compacting, which frees the entry if the routine has finished.
    const RoutineId id = started->Id;
    CompactRoutines();
    return id;
}

void World::Resume(detail::RoutineEntry& entry) {
    // A routine may start another one, so the outer one is put back afterwards. While the pointer
    // is set, CompactRoutines frees nothing.
    detail::RoutineEntry* outer = runningRoutine;
    runningRoutine = &entry;
    entry.Kind = detail::WaitKind::Running;
    Guard(entry.Owner, "routine", [&] { entry.Leaf.resume(); });
    runningRoutine = outer;
    if (entry.Root.Done()) {
        entry.Finished = true;
        // The coroutine keeps its exception in the promise; throwing it again inside Guard logs it
        // like a failing hook.
        if (auto error = entry.Root.RawHandle().promise().Error)
            Guard(entry.Owner, "routine", [&] { std::rethrow_exception(error); });
    }
    if (entry.Stopped) entry.Finished = true;
}

// Only marks the entry, so a routine can stop itself; its frame goes when CompactRoutines may run.
void World::StopRoutine(RoutineId id) {
    for (auto& entry : routines)
        if (entry->Id == id) entry->Stopped = entry->Finished = true;
    CompactRoutines();
}

void World::StopRoutines(Component& owner) {
    bool any = false;
    for (auto& entry : routines)
        if (entry->Owner == &owner && !entry->Finished) any = entry->Stopped = entry->Finished = true;
    if (any) CompactRoutines();
}

void World::CompactRoutines() {
    // A routine's frame is destroyed only when nothing of it is on the stack.
    if (routinesWalking > 0 || runningRoutine) return;
    std::erase_if(routines, [](const std::unique_ptr<detail::RoutineEntry>& e) { return e->Finished; });
}

std::size_t World::RoutineCount() const {
    std::size_t count = 0;
    // Finished entries can linger until the next compaction, so they are not counted.
    for (auto& entry : routines)
        if (!entry->Finished) ++count;
    return count;
}

// Called once in each physics step, once after the frame hooks and once at the end of the frame,
// and wakes only the waits that belong to that phase.
void World::ResumeWaiting(detail::WaitKind phase) {
    using detail::WaitKind;
    ++routinesWalking;
    // Routines started during the walk have already run to their first wait and are not looked at
    // until a later walk.
    const std::size_t end = routines.size();
    const std::uint64_t frame = clocks.FrameCount;
    for (std::size_t i = 0; i < end; ++i) {
        // The reference stays valid when a started routine makes the list grow, because entries
        // are held by pointer and none is erased while walking.
        auto& entry = *routines[i];
        if (entry.Finished) continue;
        bool due = false;
        switch (entry.Kind) {
            case WaitKind::Step:
                // A routine that waits during step 7 stores 7, so it is not due when step 7
                // resumes its waiters but is in step 8.
                due = phase == WaitKind::Step && stepCount > entry.SuspendedInPass;
                break;
            case WaitKind::EndOfFrame:
                due = phase == WaitKind::EndOfFrame && endOfFramePass > entry.SuspendedInPass;
                break;
            case WaitKind::Frame:
                due = phase == WaitKind::Frame && frame > entry.SuspendedInPass;
                break;
            case WaitKind::GameSeconds:
                // Timed waits are checked once a frame, so even a wait of 0 seconds takes until
                // the next frame.
                due = phase == WaitKind::Frame && frame > entry.SuspendedInPass && clocks.GameTime >= entry.WakeTime;
                break;
            case WaitKind::RealSeconds:
                due = phase == WaitKind::Frame && frame > entry.SuspendedInPass &&
                      Time::RealtimeSinceStartup() >= entry.WakeTime;
                break;
            case WaitKind::Until:
                if (phase == WaitKind::Frame && frame > entry.SuspendedInPass) {
                    // A failing condition is the routine's own failure: it ends it, once.
                    bool failed = true;
                    Guard(entry.Owner, "routine wait", [&] {
                        // An Until wait without a condition is due at its first check.
                        due = !entry.Done || entry.Done();
                        failed = false;
                    });
                    if (failed) entry.Stopped = entry.Finished = true;
                }
                break;
            case WaitKind::Running:
                break;
        }
        if (due) Resume(entry);
    }
    --routinesWalking;
    CompactRoutines();
}

void World::Schedule(Component& owner, float delay, float interval, bool repeat, std::function<void()> action,
                     std::string key) {
    if (owner.IsDestroyed()) return;
    auto call = std::make_unique<DelayedCall>();
    call->Id = nextDelayedId++;
    call->Owner = &owner;
    // A negative delay counts as 0.
    call->Due = Time::GameTime() + std::max(0.0f, delay);
    call->Interval = interval;
    call->Repeat = repeat;
    call->Action = std::move(action);
    call->Key = std::move(key);
    // Decides the earliest pass. With delayedPass at 41, a call scheduled from OnFrame stores 41
    // and may run in this frame's pass 42; one scheduled by a delayed call during pass 42 stores
    // 42 and waits for pass 43.
    call->ScheduledPass = delayedPass;
    delayed.push_back(std::move(call));
}

// A null key cancels all calls of the owner. During a walk they are only marked, and the end of
// RunDelayedCalls erases them.
void World::CancelDelayed(Component& owner, const std::string* key) {
    for (auto& call : delayed)
        if (call->Owner == &owner && (!key || call->Key == *key)) call->Dead = true;
    if (delayedWalking == 0) std::erase_if(delayed, [](const std::unique_ptr<DelayedCall>& c) { return c->Dead; });
}

bool World::HasDelayed(const Component& owner, const std::string& key) const {
    for (auto& call : delayed)
        if (!call->Dead && call->Owner == &owner && call->Key == key) return true;
    return false;
}

void World::RunDelayedCalls() {
    ++delayedPass;
    ++delayedWalking;
    const std::size_t end = delayed.size();
    for (std::size_t i = 0; i < end; ++i) {
        DelayedCall& call = *delayed[i];
        if (call.Dead || call.ScheduledPass >= delayedPass || call.Due > clocks.GameTime) continue;
        if (call.Repeat) {
            // A repeat of 0 runs once a frame rather than spinning.
            call.Due = call.Interval > 0 ? call.Due + call.Interval : clocks.GameTime;
            // Repeats keep their rhythm: due at 10.0 with interval 0.5 and run at 10.02, the next
            // is due at 10.5. If the game time is 11.2 by then, the due time becomes 11.2, so
            // missed repeats shrink to a single catch-up call.
            if (call.Due < clocks.GameTime) call.Due = clocks.GameTime;
            call.ScheduledPass = delayedPass;
        } else {
            // Marked before the action runs, so HasDelayed no longer finds it from inside, and the
            // action can schedule the same key again.
            call.Dead = true;
        }
        // Cancelling meanwhile only marks the call: its callable lives until the walk is over.
        Guard(call.Owner, "delayed call", [&] { call.Action(); });
    }
    --delayedWalking;
    std::erase_if(delayed, [](const std::unique_ptr<DelayedCall>& c) { return c->Dead; });
}

}  // namespace engine
