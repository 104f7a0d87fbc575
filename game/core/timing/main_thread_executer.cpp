/*
 * Runs queued functions in the order they were added, within a limit per frame, on the one
 * registered component. A separate helper compares frame numbers to count calls made within one
 * frame.
 */
#include "game/core/timing/main_thread_executer.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"

namespace game::core {
namespace {
engine::Ref<MainThreadExecuter>& Registered() { return RegisteredInstance<MainThreadExecuter>(); }
}  // namespace

MainThreadExecuter* MainThreadExecuter::Instance() { return Registered().Get(); }

void MainThreadExecuter::OnCreate() {
    if (Registered()) {
        Owner().Destroy();
        return;
    }
    Registered() = engine::Ref<MainThreadExecuter>(*this);
    TheWorld().KeepAcrossLoads(Owner());
}

void MainThreadExecuter::OnDestroy() {
    // A duplicate destroyed by OnCreate also ends here, and must not clear the slot held by the
    // first one.
    if (Registered().Get() == this) Registered().Reset();
}

void MainThreadExecuter::Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

void MainThreadExecuter::OnFrame() {
    for (int i = 0; i < RunsPerFrame && !runnables.empty(); ++i) {
        // Taken off the queue before the call, so an item may queue more work, and one that throws
        // is not run again.
        Runnable next = std::move(runnables.front());
        runnables.pop_front();
        next();
    }
}

bool OneFrameFixedUpdate::IsSameFrameCountFrame() {
    const auto frame = engine::Time::FrameCount();
    if (frame == prevFrame) {
        ++fixedCounts;
        return true;
    }
    // Three calls in a new frame return false, true, true and leave the count at 1, 2, 3.
    fixedCounts = 1;
    prevFrame = frame;
    return false;
}

bool OneFrameFixedUpdate::IsSameFrame() {
    const auto frame = engine::Time::FrameCount();
    if (frame == prevFrame) return true;
    fixedCounts = 1;
    prevFrame = frame;
    return false;
}

}  // namespace game::core
