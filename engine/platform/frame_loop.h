#pragma once
// Drives the world's frames, in two forms.
//
// FrameLoop runs on real time with a window: each turn pumps events, runs World::RunFrame with the
// real time since the previous turn, swaps, and sleeps out the rest of 1/60 s, since many amounts
// in the game are per frame. The program's main reads, in order:
//
//     engine::SystemClock clock;
//     engine::World world(clock);
//     auto window = engine::Window::Create({.Width = 1280, .Height = 720});  // throws engine::Error
//     engine::InputSystem input(world);            // engine/input; provides itself to the world
//     input.SetBindings(engine::LoadDesktopBindings());
//     engine::EventPump pump(world, window.get(), &input);
//     engine::FrameLoop loop(world, &pump, window.get());
//     ... register and load scenes ...
//     loop.Run();                                  // until quit or the window closes
//     // the loop has called World::Quit; destroy in reverse order of creation
//
// HeadlessLoop has no window and no pump: a SimulatedClock advances exactly 1/60 s a frame, so runs
// repeat exactly (tests, the soak tool). Input comes from engine/input's InputInjector.

#include <cstdint>
#include <functional>

namespace engine {

class World;
class Window;
class EventPump;
class SimulatedClock;

class FrameLoop {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `pump` and `window` may be null. Real time comes from the world's clock.
    FrameLoop(World& world, EventPump* pump, Window* window);

    /// One frame. False once the game has quit (then nothing ran).
    bool RunOnce();
    /// Frames until the game quits; makes sure World::Quit has run before returning.
    void Run();

private:
    World* world;
    EventPump* pump;
    Window* window;
    double lastStart = -1;
};

class HeadlessLoop {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `clock` must be the clock the world was made with; throws engine::Error otherwise.
    HeadlessLoop(World& world, SimulatedClock& clock);

    /// Advances the clock by 1/60 s and runs one frame. False once the game has quit.
    bool RunFrame();
    void RunFrames(int count);
    /// Frames (at most `maxFrames`) until `done` answers true after a frame; true if it did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    /// Whole frames covering at least `seconds`.
    void RunSeconds(double seconds);
    std::uint64_t Frames() const { return frames; }

private:
    World* world;
    SimulatedClock* clock;
    std::uint64_t frames = 0;
};

}  // namespace engine
