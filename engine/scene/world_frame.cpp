// One frame, and quitting.

#include <cmath>

#include "engine/scene/world_private.h"

namespace engine {

void World::RunFrame(float unscaledDelta) {
    if (quit) return;
    inFrame = true;
    // A NaN, infinite or negative delta counts as 0, and a long hitch is cut to MaxFrameTime, so
    // the step loop below cannot be left with an unbounded backlog.
    float dt = std::isfinite(unscaledDelta) ? std::clamp(unscaledDelta, 0.0f, Time::MaxFrameTime) : 0.0f;
    ++clocks.FrameCount;
    clocks.UnscaledDeltaTime = dt;
    clocks.UnscaledTime += dt;
    clocks.DeltaTime = dt * clocks.TimeScale;
    clocks.GameTime += clocks.DeltaTime;

    AdvanceAsyncLoad();
    RunPhase(Phase::BeginFrame);
    RunStarts();

    // Physics catches up with game time in whole steps; at time scale 0 there are none.
    while (clocks.FixedTime + Time::FixedStep <= clocks.GameTime + 1e-7) {
        clocks.FixedTime += Time::FixedStep;
        ++stepCount;
        clocks.InStep = true;
        // A component that has not started yet enters the Step list only through RunStarts, so
        // this lets one enabled since the last pass take part in this very step.
        RunStarts();
        Dispatch(ListedHook::Step, [](Component& c) { c.OnStep(); });
        RunPhase(Phase::Solve);
        ResumeWaiting(detail::WaitKind::Step);  // still inside the step: its clocks read the step
        clocks.InStep = false;
    }
    RunPhase(Phase::AfterSteps);

    RunStarts();
    Dispatch(ListedHook::Frame, [](Component& c) { c.OnFrame(); });
    RunDelayedCalls();
    ResumeWaiting(detail::WaitKind::Frame);
    RunPhase(Phase::Animate);
    Dispatch(ListedHook::AfterFrame, [](Component& c) { c.OnAfterFrame(); });
    RunPhase(Phase::Render);
    RunPhase(Phase::BeforeGui);
    Dispatch(ListedHook::Gui, [](Component& c) { c.OnGui(); });
    RunPhase(Phase::AfterGui);
    // Raised before the resume: a routine that waited in an earlier frame is now due, while one
    // that waits again during this resume stores the new number and stays until the next frame.
    ++endOfFramePass;
    ResumeWaiting(detail::WaitKind::EndOfFrame);

    ProcessDestroyQueue();
    ProcessPendingSwitch();
    for (int hook = 0; hook < static_cast<int>(ListedHook::Count); ++hook) CompactList(static_cast<ListedHook>(hook));
    RunPhase(Phase::EndFrame);
    inFrame = false;
    // MaybeFlush frees nothing while inFrame is set, so the memory of things destroyed during the
    // frame goes here.
    FlushGraveyard();
    if (clocks.FrameCount % 600 == 0) log::FlushFolded();
}

void World::Quit() {
    if (quit) return;
    Dispatch(ListedHook::Quit, [](Component& c) { c.OnQuit(); });
    // Set before the teardown, so that LoadScene called from an OnDestroy returns at once.
    quit = true;
    DestroyAllScenes();
    RunPhase(Phase::Shutdown);
    log::FlushFolded();
}

}  // namespace engine
