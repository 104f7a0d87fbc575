/*
 * Stops and restarts the game clock together with the game sounds, and saves screenshots beside
 * the profile's store file. Pause and resume share one remembered time scale that lives outside
 * any scene; the screenshot part uses no state of its own.
 */
#include "game/core/flow/gameplay_utils.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {
namespace {
struct PauseState {
    float _currentTimeScale = 1;
};

PauseState& Shared() {
    static PauseState* state = [] {
        auto* made = new PauseState();
        // Overwrites the state in place, which brings the remembered scale back to 1 while the
        // pointer stays valid.
        engine::RegisterProcessState([made] { *made = PauseState(); });
        return made;
    }();
    return *state;
}

void MuteGameSound(bool muted) { SoundManager::Instance().SetGameSoundMuted(muted); }
}  // namespace

float GameplayUtils::CurrentTimeScale() { return Shared()._currentTimeScale; }

bool GameplayUtils::OnPause() { return engine::Time::TimeScale() == 0; }

void GameplayUtils::PauseGame() {
    // A second pause finds the scale already at 0 and must not store it, or resuming would leave
    // the clock stopped. With a scale of 0.5, pause, pause, resume ends at 0.5 again.
    if (engine::Time::TimeScale() > 0) Shared()._currentTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    MuteGameSound(true);
    // Nothing to collect: memory goes back as objects go.
}

void GameplayUtils::ResumeGame() {
    MuteGameSound(false);
    engine::Time::SetTimeScale(Shared()._currentTimeScale);
}

std::string GameplayUtils::ScreenshotPath(const std::string& folder, int width, int height, int superSize) {
    const int factor = std::max(superSize, 1);
    const engine::LocalDateTime now = engine::Time::Now();
    // The 12-hour clock, as the file names have always had it: 1 pm and 1 am read alike.
    const int hour = now.Hour % 12 == 0 ? 12 : now.Hour % 12;
    // The size in the name is that of the picture, not of the screen: 1920 x 1080 at factor 2
    // gives 3840x2160. A time of 13:07:09 gives 010709.
    return folder + "/screen-" +
           fmt::format("{}x{}-{:02}{:02}{:02}-{:02}{:02}{:02}.png", width * factor, height * factor, now.Year % 100,
                       now.Month, now.Day, hour, now.Minute, now.Second);
}

std::string GameplayUtils::PerformScreenshot(int superSize) {
    const int factor = std::max(superSize, 1);
    auto& world = engine::World::Current();
    auto* renderer = world.Service<engine::Renderer>();
    // Without a renderer the size is 0x0, and the path built from it serves only the error line.
    const int width = renderer ? renderer->ScreenWidth() : 0;
    const int height = renderer ? renderer->ScreenHeight() : 0;
    const std::string folder = BaseProfile::Store().File().parent_path().string();
    std::string path = ScreenshotPath(folder, width, height, factor);
    // The checks run in this order so that Capture is called only with a renderer, and the file is
    // looked for only after Capture has reported success.
    if (!renderer || !renderer->Capture(path, factor) || !std::filesystem::exists(path)) {
        engine::log::Error("Screenshot could not be saved to {}", path);
        return {};
    }
    engine::log::Info("Screenshot saved to location: {}", path);
    return path;
}

}  // namespace game::core
