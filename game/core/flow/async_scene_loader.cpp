/*
 * Splits the work between a routine that polls the load and a frame callback that draws it; the
 * two meet only in the loading flag and the progress value.
 */
#include "game/core/flow/async_scene_loader.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"

namespace game::core {

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    loading = true;
    StartRoutine(LoadRoutine(scene));
}

// The name is taken by value because the routine outlives the caller's reference while it is
// suspended.
engine::Routine AsyncSceneLoader::LoadRoutine(std::string scene) {
    co_await engine::Seconds{0.5f};
    auto load = TheWorld().LoadSceneAsync(scene);
    while (true) {
        if (load->Done || load->Failed) {
            // A failed load was reported by the engine; the screen stops counting.
            loading = false;
            co_return;
        }
        progress = load->Progress;
        co_await engine::NextFrame{};
    }
}

void AsyncSceneLoader::OnFrame() {
    if (!loading || !m_loadingBar) return;
    m_loadingBar->SetFillAmount(progress);
    // The cast truncates, so 0.539 shows as 53%.
    if (m_loadingText) m_loadingText->SetText(fmt::format("{0}%", static_cast<int>(progress * 100)));
}

}  // namespace game::core
