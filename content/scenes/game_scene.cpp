#include "content/scenes/game_scene.h"

#include "content/camera/camera_rig.h"
#include "content/controls/build_controls.h"
#include "content/sound/game_sound.h"
#include "content/sound/music.h"

#include <algorithm>

#include "content/scenes/scenery.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_panel.h"
#include "content/screens/waiting_panel.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/input/third_person_input.h"
#include "game/controls/panels/controls.h"
#include "game/controls/utils/cursor_locking.h"
#include "game/core/constants.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/flow/quality_manager.h"
#include "game/core/flow/small_components.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/sector_manager.h"

namespace content {
namespace {
namespace screens = content::screens;
using engine::Vec2;
using engine::Vec3;

/// The in-game settings: Esc or the gear opens them and pauses the game; closing resumes it. F12
/// takes a screenshot into the data folder.
class GameSettingsSwitch final : public engine::Component {
public:
    engine::Ref<game::core::MenuPanelManager> Switcher;
    engine::Ref<engine::Animator> Hud;
    engine::Ref<engine::Animator> Settings;

    void Open() {
        if (!Switcher || !Settings) return;
        Switcher->OpenPanel(*Settings);
        game::core::GameplayUtils::PauseGame();
    }
    void Close() {
        if (!Switcher || !Hud) return;
        Switcher->OpenPanel(*Hud);
        game::core::GameplayUtils::ResumeGame();
    }

private:
    // USB usage number of F12.
    static constexpr engine::Scancode KeyF12 = 69;

    void OnFrame() override {
        if (engine::Input::GetKeyDown(KeyF12)) game::core::GameplayUtils::PerformScreenshot();
        auto* input = TheWorld().Service<engine::InputSystem>();
        if (!input || !input->WidgetKeyDown("Pause") || !Switcher) return;
        if (Switcher->GetCurrentPanel() == Settings.Get())
            Close();
        else
            Open();
    }
    void OnDestroy() override {
        // Leaving the game from its settings must not leave the clock stopped.
        if (game::core::GameplayUtils::OnPause()) game::core::GameplayUtils::ResumeGame();
    }
};

void BuildServices(engine::SceneBuilder& scene) {
    auto& services = scene.Root("GameServices");
    services.Add<game::core::GameManager>();
    services.Add<game::core::PoolManager>();
    // Ten sectors of 100 m a side cover the island's grid.
    auto& sectors = services.Add<game::core::SectorManager>();
    sectors.SectorSize = 100;
    sectors.SectorLineCount = 10;
    services.Add<game::core::QualityManager>();
}

engine::SceneObject& BuildCameraRoot(engine::SceneBuilder& scene) {
    auto& root = scene.Root("GameCamera");
    auto& hub = root.AddChild("CameraInput");
    hub.Add<game::controls::ThirdPersonInput>();
    hub.Add<game::controls::InputManager>();
    auto& locking = root.Add<game::controls::CursorLocking>();
    locking.LockKey = locking.UnlockKey = engine::ScancodeFromName("Tab");
    return root;
}

void BuildViewer(engine::SceneBuilder& scene, engine::SceneObject& cameraRoot) {
    auto& eye = scene.Root("MainCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.7f, -33});
    auto& camera = eye.Add<engine::Camera>();
    // The camera follows a stand-in figure until the hero exists.
    auto& target = BuildStandInTarget(scene, {0, 0, -30});
    BuildCameraRig(cameraRoot, camera, target);
}

void BuildInterface(engine::SceneBuilder& scene) {
    auto& canvas = scene.Root("UI").AddChild("Canvas");
    canvas.Add<engine::Canvas>().SortOrder = 10;
    auto& switcher = canvas.Add<game::core::MenuPanelManager>();
    BuildPanelClick(canvas);

    // The heads-up layer: for now only the gear in the top right and a hint that goes by itself.
    // The game layer: the on-screen controls and, over them, the heads-up display (its gear sits
    // on the look pad's side and must take its touches first).
    auto& game = screens::Fill(canvas, "Game");
    BuildControls(game);
    auto& hud = screens::Fill(game, "Hud");
    auto& gear = screens::MakeRoundButton(hud, "SettingsButton", "≡", {0, 0}, 112);
    gear.Owner().Get<engine::RectTransform>()->Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {-32 - 56, -32 - 56}, {112, 112});
    auto& hint = screens::Node(hud, "Hint", {0.5f, 1}, {0.5f, 1}, {0, -80}, {480, 72});
    screens::CardBox(hint, screens::colour::Panel(0.86f), 36).RaycastTarget = false;
    screens::Words(hint, "Text", "按 Esc 打开设置", "body", 28, screens::colour::Cream(), {0, 0}, {440, 60});
    hint.Add<game::core::TurnOffIn10sec>();
    auto& hudAnimator = screens::PanelAnimator(game);

    auto settings = screens::BuildSettingsPanel(canvas, true);
    auto& reload = screens::MakeButton(*settings.Panel, "Reload", "重新载入", screens::ButtonStyle::Secondary,
                                       {-250, -400}, {300, 96});
    reload.Owner().Add<game::core::LevelReset>();
    auto& toMenu = screens::MakeButton(*settings.Panel, "ToMenu", "回主菜单", screens::ButtonStyle::Secondary,
                                       {250, -400}, {300, 96});
    auto& settingsAnimator = screens::PanelAnimator(*settings.Panel);
    settings.Panel->SetActive(false);

    switcher.FirstOpen = engine::Ref<engine::Animator>(hudAnimator);
    auto& flip = canvas.Add<GameSettingsSwitch>();
    flip.Switcher = engine::Ref<game::core::MenuPanelManager>(switcher);
    flip.Hud = engine::Ref<engine::Animator>(hudAnimator);
    flip.Settings = engine::Ref<engine::Animator>(settingsAnimator);
    gear.OnClick.Add(flip, [&flip] { flip.Open(); });
    settings.Close->OnClick.Add(flip, [&flip] { flip.Close(); });
    toMenu.OnClick.Add(flip, [&flip] {
        flip.Close();
        flip.TheWorld().LoadScene(std::string(game::core::Scenes::Menu));
    });

    // Above everything else, so it covers the settings while a level switches.
    auto& waiting = scene.Root("WaitingCanvas");
    waiting.Add<engine::Canvas>().SortOrder = 50;
    screens::BuildWaitingPanel(waiting);
}
}  // namespace

void BuildGameScene(engine::SceneBuilder& scene) {
    // Spread over frames, so the loading screen has something to count.
    BuildSun(scene);
    scene.Later([&scene] { BuildOldTownSquare(scene); });
    scene.Later([&scene] {
        auto& cameraRoot = BuildCameraRoot(scene);
        BuildViewer(scene, cameraRoot);
    });
    scene.Later([&scene] { BuildInterface(scene); });
    scene.Later([&scene] {
        BuildServices(scene);
        BuildGameSound(scene, scene.TheWorld().Find("UI/Canvas"));
    });
}

}  // namespace content
