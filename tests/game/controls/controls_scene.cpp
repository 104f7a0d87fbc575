/*
 * Builds a world with three roots, Camera, GameCamera and UI, which the play tests look up by
 * path. LoadControlsScene hands Build to the world as the scene's recipe and then loads it by
 * name. While the scene runs, HubDriver passes each frame on to the input hub, which it reaches
 * through Instance instead of a stored pointer.
 */
#include "tests/game/controls/controls_scene.h"

#include "content/controls/build_controls.h"
#include "engine/input/keys.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/input/third_person_input.h"
#include "game/controls/utils/cursor_locking.h"

namespace controls_testing {
namespace {

// Stands in for the camera director, which updates the hub before the camera mode each frame.
class HubDriver final : public engine::Component {
    void OnFrame() override { game::controls::InputManager::Instance().GameUpdate(); }
};

void Build(engine::SceneBuilder& scene) {
    auto& camera = scene.Root("Camera").Add<engine::Camera>();
    camera.Clear = engine::CameraClear::Color;
    camera.BackgroundColor = engine::HexColor("#8FA6B8");

    auto& root = scene.Root("GameCamera");
    auto& hub = root.AddChild("CameraInput");
    hub.Add<game::controls::ThirdPersonInput>();
    hub.Add<game::controls::InputManager>();
    hub.Add<HubDriver>();
    auto& locking = root.Add<game::controls::CursorLocking>();
    locking.LockKey = locking.UnlockKey = engine::ScancodeFromName("Tab");

    auto& ui = scene.Root("UI");
    auto& canvas = ui.AddChild("Canvas");
    canvas.Add<engine::Canvas>();
    auto& game = canvas.AddChild("Game");
    // Anchors at (0, 0) and (1, 1) with zero size stretch this rect over the whole canvas.
    game.Add<engine::RectTransform>().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    content::BuildControls(game);
}
}  // namespace

void LoadControlsScene(engine::World& world) {
    // The check lets a test load the scene again in the same world without registering its name
    // twice.
    if (!world.HasScene(SceneName)) world.RegisterScene({SceneName, Build, {}});
    world.LoadScene(SceneName);
}

}  // namespace controls_testing
