/*
 * Each loop is built on one step that runs a single frame and answers whether to go on; the other
 * run methods repeat that step. The real-time step measures from the start of one turn to the
 * start of the next, so the swap and the sleep count towards the following frame's delta. The
 * simulated step moves its clock before the world runs, so the world sees the new time during that
 * frame.
 */
#include "engine/platform/frame_loop.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace engine {

FrameLoop::FrameLoop(World& world, EventPump* pump, Window* window) : world(&world), pump(pump), window(window) {}

bool FrameLoop::RunOnce() {
    if (world->HasQuit()) return false;
    const RealClock& clock = world->Clock();
    double start = clock.Seconds();
    // The first frame counts as a full one: frame time is never 0 before the game has begun.
    double delta = lastStart < 0 ? FrameSeconds : start - lastStart;
    lastStart = start;
    if (pump && !pump->Pump()) return false;
    world->RunFrame(static_cast<float>(delta));
    if (world->HasQuit()) return false;
    if (window) window->Swap();
    // Work and swap of 10 ms leave about 6.7 ms to sleep; a swap that already waited for the
    // display leaves little or nothing.
    double left = FrameSeconds - (clock.Seconds() - start);
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    return true;
}

void FrameLoop::Run() {
    while (RunOnce()) {
    }
    world->Quit();
}

HeadlessLoop::HeadlessLoop(World& world, SimulatedClock& clock) : world(&world), clock(&clock) {
    if (&world.Clock() != &clock) throw Error("the headless loop needs the clock the world was made with");
}

bool HeadlessLoop::RunFrame() {
    if (world->HasQuit()) return false;
    clock->Advance(FrameSeconds);
    world->RunFrame(static_cast<float>(FrameSeconds));
    ++frames;
    return !world->HasQuit();
}

void HeadlessLoop::RunFrames(int count) {
    for (int i = 0; i < count && RunFrame(); ++i) {
    }
}

bool HeadlessLoop::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // The frame that quit may also have met the condition, so it is asked once more.
        if (!RunFrame()) return done();
        if (done()) return true;
    }
    return false;
}

void HeadlessLoop::RunSeconds(double seconds) {
    // The small subtraction absorbs rounding: a quotient a hair above 6 stays 6 frames, while 0.02
    // s (1.2) still gives 2.
    auto count = static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-9));
    RunFrames(count);
}

}  // namespace engine
