#include "content/session/game_session.h"

#include "content/missions/quests/quest_world.h"
#include "content/scenes/scene_list.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/bindings.h"
#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/download.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/input_pointer_source.h"
#include "engine/ui/ui_system.h"
#include "game/publisher/publisher_install.h"

namespace content {

GameSession::GameSession(SessionOptions chosen) : options(std::move(chosen)) {
    engine::log::SetConsole(options.Console);
    // A player's terminal shows what went wrong, not the running commentary; the log file has all.
    engine::log::SetConsoleLevel(options.Development ? engine::log::Level::Info : engine::log::Level::Warning);
    data = engine::DataFolder::Open(options.DataDir.empty() ? std::nullopt
                                                            : std::optional<std::filesystem::path>(options.DataDir));
    if (!engine::log::OpenFile(data->File("kestrel.log").string()))
        throw engine::Error("cannot write the log in " + data->Path().string());
    engine::log::Info("Kestrel Bay starts; data folder {}", data->Path().string());

    if (options.SimulatedTime) {
        auto simulatedClock = std::make_unique<engine::SimulatedClock>();
        simulated = simulatedClock.get();
        clock = std::move(simulatedClock);
    } else {
        clock = std::make_unique<engine::SystemClock>();
    }
    world = std::make_unique<engine::World>(*clock);
    // The scenes read the development switch (developer keys) from here.
    world->Provide(options);
    world->SetSeed(options.Seed);
    RegisterScenes(*world);
    const std::string first = options.Scene.empty() ? StartScene : options.Scene;
    if (!world->HasScene(first)) throw engine::Error("there is no scene named " + first);
    store = std::make_unique<engine::KeyValueStore>(data->File("save.db"));
    store->Attach(*world);

    if (options.Window) {
        engine::WindowOptions windowOptions;
        windowOptions.Width = options.Width;
        windowOptions.Height = options.Height;
        windowOptions.Fullscreen = options.Fullscreen;
        window = engine::Window::Create(windowOptions);
    }
    input = std::make_unique<engine::InputSystem>(*world, engine::LoadDesktopBindings());
    injector = std::make_unique<engine::InputInjector>(*input);
    if (window && !options.SimulatedTime) pump = std::make_unique<engine::EventPump>(*world, window.get(), input.get());

    engine::AudioSettings audioSettings;
    audioSettings.Output = options.Sound ? engine::AudioOutput::Device : engine::AudioOutput::Silent;
    audio = std::make_unique<engine::AudioSystem>(*world, audioSettings);
    animation = std::make_unique<engine::AnimationSystem>(*world);
    physics = std::make_unique<engine::PhysicsWorld>(*world);
    // Drawing needs a GL context, so only a session with a window draws; the interface then paints
    // over the renderer's picture.
    if (window) renderer = std::make_unique<engine::Renderer>(*world);
    ui = std::make_unique<engine::UiSystem>(*world);
    ui->SetPointerSource(&pointers);
    ui->SetDrawing(window != nullptr);
    if (window) {
        // The drawable size can change with every frame (a resized window, full screen).
        world->AddPhase(
            engine::Phase::BeginFrame, frameGlue,
            [this] {
                const engine::Vec2 size = window->DrawableSize();
                renderer->SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
                ui->SetScreenSize(size);
            },
            -2000);
    }

    // Texts and pictures the publisher's pages fetch (bundled files by default, no network).
    downloads = std::make_unique<engine::Downloads>(*world);
    // The bridge and the stand-in's screen come before the first scene: that scene's objects reach
    // the plugin as they are made.
    game::publisher::InstallPublisher(*world, options.Publisher, options.Development);
    missions::OfferStory(options.Story);
    world->LoadScene(first);
    if (simulated)
        headless = std::make_unique<engine::HeadlessLoop>(*world, *simulated);
    else
        loop = std::make_unique<engine::FrameLoop>(*world, pump.get(), window.get());
}

GameSession::~GameSession() {
    // Quitting runs OnQuit, destroys every object and saves. The systems then leave the world they
    // registered with; the window (and its GL context) goes last, after everything that draws.
    if (world && !world->HasQuit()) world->Quit();
    headless.reset();
    loop.reset();
    downloads.reset();
    ui.reset();
    renderer.reset();
    physics.reset();
    animation.reset();
    audio.reset();
    pump.reset();
    injector.reset();
    input.reset();
    store.reset();
    world.reset();
    window.reset();
    engine::log::Info("Kestrel Bay ends");
    engine::log::CloseFile();
}

engine::World& GameSession::World() { return *world; }
const std::filesystem::path& GameSession::DataPath() const { return data->Path(); }
engine::InputInjector& GameSession::Injector() { return *injector; }
engine::KeyValueStore& GameSession::Store() { return *store; }

int GameSession::Run() {
    if (headless) {
        while (headless->RunFrame()) {
        }
        return 0;
    }
    loop->Run();
    return 0;
}

bool GameSession::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const bool running = headless ? headless->RunFrame() : loop->RunOnce();
        if (!running) return false;
    }
    return true;
}

}  // namespace content
