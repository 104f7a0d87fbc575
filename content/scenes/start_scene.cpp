#include "content/scenes/start_scene.h"

#include "content/missions/quests/quest_world.h"

#include "content/screens/screen_kit.h"
#include "content/sound/music.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/constants.h"
#include "game/core/flow/small_components.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/timing/main_thread_executer.h"

namespace content {
namespace {
using engine::Vec2;
namespace screens = content::screens;

/// Leaves the start screen once the title has been seen: to the benchmark on the first run (no
/// code elsewhere opens it, and the menu music waits for its flag), to the menu after that.
class StartFlow final : public engine::Component {
public:
    /// Seconds of the title before the next scene starts loading.
    float TitleSeconds = 0.5f;

private:
    void OnStart() override { StartRoutine(Leave()); }

    engine::Routine Leave() {
        co_await engine::Seconds{TitleSeconds};
        const bool detected = game::core::BaseProfile::ResolveValue<bool>(
            engine::EnumName(game::core::SystemSettingsList::PerformanceDetected), false);
        const std::string next(detected ? game::core::Scenes::Menu : game::core::Scenes::PerformanceDetecting);
        engine::log::Info("Start: on to {}", next);
        TheWorld().LoadSceneAsync(next);
    }
};
}  // namespace

void BuildLastingServices(engine::SceneBuilder& scene) {
    // Roots made before the rest of the scene: their creation runs before that of the displays
    // and the owners that read the counters.
    if (!game::core::PlayerInfoManager::Instance()) scene.Root("PlayerInfo").Add<game::core::PlayerInfoManager>();
    if (!game::core::MainThreadExecuter::Instance())
        scene.Root("MainThreadExecuter").Add<game::core::MainThreadExecuter>();
    missions::RegisterQuestProgress();
}

void BuildStartScene(engine::SceneBuilder& scene) {
    const engine::Vec4 panel = engine::HexColor("#18232F");
    auto& camera = scene.Root("StartCamera").Add<engine::Camera>();
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = panel;

    BuildLastingServices(scene);

    auto& start = scene.Root("Start");
    start.Add<game::core::AFirstIn>();
    start.Add<StartFlow>();

    auto& screen = scene.Root("StartScreen");
    screen.Add<engine::Canvas>();
    screens::Fill(screen, "Backdrop").Add<engine::Image>().SetColor(panel);
    screens::Words(screen, "Title", "红隼湾", "title", 160, engine::HexColor("#F7EEDB"), {0, 60}, {900, 220});
    screens::Centred(screen, "Rule", {0, -70}, {220, 6}).Add<engine::Image>().SetColor(engine::HexColor("#D9581F"));
    screens::Words(screen, "Name", "KESTREL BAY", "title", 44, engine::HexColor("#A9B7C4"), {0, -130}, {900, 70});

    BuildBackgroundMusic(scene);
}

}  // namespace content
