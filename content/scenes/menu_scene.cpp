#include "content/scenes/menu_scene.h"

#include "content/scenes/scenery.h"
#include "content/screens/main_menu.h"
#include "content/sound/music.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas.h"

namespace content {

void BuildMenuScene(engine::SceneBuilder& scene) {
    BuildSun(scene);
    BuildOldTownSquare(scene);

    // Above the quay, looking up the square at the tall north side, with the sky over the roofs.
    auto& eye = scene.Root("MenuCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({14, 6, -48});
    eye.SetForward(glm::normalize(engine::Vec3(-0.35f, 0.05f, 1)));
    eye.Add<engine::Camera>().FarClip = 400;

    const MenuSound sound = BuildMenuSound(scene);
    auto& canvas = scene.Root("Canvas");
    canvas.Add<engine::Canvas>();
    screens::BuildMainMenu(canvas, sound.Volumes);
}

}  // namespace content
