/*
 * Builds the main menu's backdrop and then the menu on top of it: sun and square first, next a
 * blocky figure put together in code, then the camera, the sound and the canvas. The figure
 * carries its own walking component with a list of points made as separate roots, and the camera
 * is given an empty child of the figure as its target. The sound has to be built before the menu,
 * which takes the volumes it returns.
 */
#include "content/scenes/menu_scene.h"

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/scenes/scenery.h"
#include "content/scenes/start_scene.h"
#include "content/screens/main_menu.h"
#include "content/sound/music.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas.h"
#include "game/interface/dressing/menu_dressing.h"

namespace content {
namespace {
using kit::Rgb;

/// The courier who walks the square while the menu is open: a round of four points by the quay.
engine::SceneObject& BuildWalker(engine::SceneBuilder& scene) {
    auto& figure = scene.Root("MenuWalker");
    figure.SetPosition({9, 0, -38});
    kit::MeshBuilder builder;
    // Boxes take a centre and a full size: a leg centred at 0.42 and 0.84 high stands on y = 0 and
    // meets the torso, which runs from 0.84 to 1.46. Change one height and its neighbours must
    // follow.
    kit::BevelledBox(builder, {-0.12f, 0.42f, 0}, {0.18f, 0.84f, 0.22f}, 0.05f, Rgb(0x3F4C60));
    kit::BevelledBox(builder, {0.12f, 0.42f, 0}, {0.18f, 0.84f, 0.22f}, 0.05f, Rgb(0x3F4C60));
    kit::BevelledBox(builder, {0, 1.15f, 0}, {0.52f, 0.62f, 0.3f}, 0.08f, Rgb(0xBC582C), 2);
    kit::BevelledBox(builder, {0, 1.05f, -0.2f}, {0.34f, 0.36f, 0.14f}, 0.04f, Rgb(0x5C3D2E));
    kit::BevelledBox(builder, {0, 1.45f, -0.05f}, {0.4f, 0.1f, 0.34f}, 0.04f, Rgb(0xF6EAD0));
    kit::Blob(builder, {0, 1.62f, 0.02f}, {0.15f, 0.17f, 0.15f}, 0.02f, 7, [](float) { return Rgb(0xECB993); });
    kit::BevelledBox(builder, {0, 1.74f, -0.02f}, {0.3f, 0.1f, 0.3f}, 0.04f, Rgb(0x3A2A22));
    static auto material = engine::Material::Create("Diffuse");
    figure.Add<engine::MeshRenderer>(engine::Mesh::Create(builder.Take()), material);
    auto& walk = figure.Add<game::interface::MenuNPCLerDirrection>();
    walk.NPC = engine::Ref<engine::SceneObject>(figure);
    walk.WalkSpeed = 1.3f;
    // The first point equals the figure's starting position above, so move the two together.
    const engine::Vec3 round[] = {{9, 0, -38}, {14, 0, -34}, {10, 0, -30}, {5, 0, -34}};
    int index = 0;
    for (const auto& at : round) {
        auto& point = scene.Root("WalkPoint" + std::to_string(index++));
        point.SetPosition(at);
        walk.points.emplace_back(point);
    }
    return figure;
}
}  // namespace

void BuildMenuScene(engine::SceneBuilder& scene) {
    // Goes first, so that the player counters exist before the menu's displays are created.
    BuildLastingServices(scene);
    BuildSun(scene);
    BuildOldTownSquare(scene);
    auto& walker = BuildWalker(scene);

    // Above the quay, looking up the square at the tall north side; it keeps the walker in view.
    auto& eye = scene.Root("MenuCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({14, 6, -48});
    eye.SetForward(glm::normalize(engine::Vec3(-0.35f, 0.05f, 1)));
    eye.Add<engine::Camera>().FarClip = 400;
    // Looking above the walker's head keeps the roofs and the sky in the picture.
    auto& lookAt = walker.AddChild("LookAt");
    // Being a child, this point travels with the walker, about 1.7 m above the cap, whose top is
    // at 1.79.
    lookAt.SetLocalPosition({-4, 3.5f, 0});
    eye.Add<game::interface::MenuCameraBehavior>().Player = engine::Ref<engine::SceneObject>(lookAt);

    const MenuSound sound = BuildMenuSound(scene);
    auto& canvas = scene.Root("Canvas");
    canvas.Add<engine::Canvas>();
    screens::BuildMainMenu(canvas, sound.Volumes);
}

}  // namespace content
