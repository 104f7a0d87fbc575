/*
 * Runs the whole game inside a test on simulated time, without sound, in a data folder of the
 * test's own. Boot creates the session that the other helpers drive, and Shutdown destroys it
 * while the folder stays for a later Boot. A log listener gathers error lines throughout, and the
 * destructor fails the test if an unexpected one came.
 */
#include "play/playtest.h"

#include <unistd.h>

#include "content/city/traffic/traffic_lights.h"
#include "content/people/npc/people_services.h"
#include "engine/base/log.h"
#include "engine/input/input_injector.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace play {

Playtest::Playtest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep parallel runs apart. The folder is cleared first because
    // process ids are reused.
    dataFolder = std::filesystem::temp_directory_path() /
                 ("kestrel-play-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dataFolder);
    listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
        if (level != engine::log::Level::Error) return;
        // Lines are filtered as they arrive, so an expected error must be registered before it is
        // logged.
        for (const auto& allowed : expected)
            if (text.find(allowed) != std::string_view::npos) return;
        errors.emplace_back(text);
    });
}

Playtest::~Playtest() {
    // The session ends while the listener is still attached, so errors logged during shutdown
    // count too.
    Shutdown();
    engine::log::FlushFolded();
    engine::log::RemoveListener(listener);
    engine::log::SetConsole(true);
    EXPECT_TRUE(errors.empty()) << "unexpected error: " << errors.front();
    std::filesystem::remove_all(dataFolder);
}

content::GameSession& Playtest::Boot(const std::string& scene, bool window, bool development) {
    content::SessionOptions options;
    options.DataDir = dataFolder;
    options.Window = window;
    options.SimulatedTime = true;
    options.Sound = false;
    options.Console = false;
    options.Scene = scene;
    options.Development = development;
    options.Story = Story;
    // The new session is built before the old pointer is replaced, so a running session needs
    // Shutdown first. Otherwise two would meet on one folder, which is refused.
    session = std::make_unique<content::GameSession>(options);
    return *session;
}

void Playtest::Shutdown() { session.reset(); }

// Needs a live session, as do the helpers below.
engine::World& Playtest::World() { return session->World(); }

void Playtest::Frames(int count) { session->RunFrames(count); }

// Rounds to the nearest frame: 3.5 s gives 210.
void Playtest::Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

void Playtest::StillStreet(float radius) {
    engine::SceneObject* hero = World().Find("Player");
    // Without a player the circle is centred on the origin.
    const engine::Vec3 centre = hero ? hero->Position() : engine::Vec3(0);
    content::city::QuietTraffic(World(), centre, radius);
    content::people::npc::QuietPeople(World(), centre, radius);
    Frames(1);
}

void Playtest::Tap(const std::string& key) {
    session->Injector().PressKey(key);
    Frames(1);
    session->Injector().ReleaseKey(key);
    Frames(1);
}

std::filesystem::path Playtest::SavePicture(const std::string& name) {
    auto* renderer = World().Service<engine::Renderer>();
    if (!renderer) return {};
    const char* chosen = std::getenv("KESTREL_PICTURE_DIR");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / "kestrel-play";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".png");
    // Taking a picture advances the game by one frame.
    Frames(1);
    return renderer->Capture(file.string()) ? file : std::filesystem::path{};
}

}  // namespace play
