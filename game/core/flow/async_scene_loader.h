#pragma once
// AsyncSceneLoader: the loading screen. LoadScene waits half a second of game time (so the screen
// is seen), then loads the scene over several frames; while it loads, the bar's fill and the text
// ("53%") follow the load's progress. The screen belongs to the old scene and goes with it.
//
// The loader's object must be active when LoadScene is called: an inactive object cannot run the
// load's routine, so the engine logs an error and nothing is loaded.

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::core {

class AsyncSceneLoader final : public engine::Component {
public:
    /// A filled image; none leaves the display alone.
    engine::Ref<engine::Image> m_loadingBar;
    engine::Ref<engine::Text> m_loadingText;
    /// 0..1 of the running load.
    float progress = 0;
    bool loading = false;

    void LoadScene(const std::string& scene);

private:
    engine::Routine LoadRoutine(std::string scene);
    void OnFrame() override;
};

}  // namespace game::core
