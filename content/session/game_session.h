#pragma once
// GameSession: Kestrel Bay put together. It opens the data folder, the log and the save, makes the
// window (or none), the input, sound and every other engine system, registers the scenes and runs
// the frames. The program, the play tests and the tools all start the game through it, so that
// they play the same game.
//
// Failure: the constructor throws engine::Error with one plain line (unwritable or busy data
// folder, no GL context, missing resources); the program prints it and exits non-zero.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/object.h"
#include "engine/ui/input_pointer_source.h"

namespace engine {
class World;
class RealClock;
class SimulatedClock;
class DataFolder;
class Window;
class InputSystem;
class InputInjector;
class EventPump;
class AudioSystem;
class AnimationSystem;
class KeyValueStore;
class PhysicsWorld;
class UiSystem;
class Downloads;
class Renderer;
class HeadlessLoop;
class FrameLoop;
}  // namespace engine

namespace content {

struct SessionOptions {
    std::filesystem::path DataDir;  ///< Empty: $XDG_DATA_HOME/kestrel.
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    /// No window at all (the soak tool, most play tests). With a window but simulated time, a test
    /// can still draw and save pictures on the offscreen driver.
    bool Window = true;
    /// Frames advance exactly 1/60 s of a simulated clock instead of real time.
    bool SimulatedTime = false;
    bool Sound = true;  ///< False: a silent mixer that keeps time (tests).
    std::string Scene;  ///< Empty: the start scene.
    std::string Publisher = "quiet";
    std::uint64_t Seed = 1;
    bool Development = false;
    /// Log lines also go to standard error.
    bool Console = true;
    /// The story's quests are offered (play tests of other parts leave them out).
    bool Story = true;
};

class GameSession {
public:
    explicit GameSession(SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World();
    const SessionOptions& Options() const { return options; }
    const std::filesystem::path& DataPath() const;
    engine::Window* Window() { return window.get(); }
    engine::InputInjector& Injector();
    engine::KeyValueStore& Store();

    /// Real-time frames until the game quits (window closed or quit asked). Returns the exit code.
    int Run();
    /// Simulated frames of exactly 1/60 s. False once the game has quit.
    bool RunFrames(int count);

    /// The scene the game opens with.
    static constexpr const char* StartScene = "Start";

private:
    SessionOptions options;
    std::unique_ptr<engine::RealClock> clock;
    engine::SimulatedClock* simulated = nullptr;
    std::unique_ptr<engine::DataFolder> data;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::InputInjector> injector;
    std::unique_ptr<engine::EventPump> pump;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::AnimationSystem> animation;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::Renderer> renderer;
    engine::InputPointerSource pointers;
    std::unique_ptr<engine::UiSystem> ui;
    std::unique_ptr<engine::Downloads> downloads;
    std::unique_ptr<engine::HeadlessLoop> headless;
    std::unique_ptr<engine::FrameLoop> loop;
    engine::Object frameGlue;  ///< Owner of the session's own frame work.
};

}  // namespace content
