/*
 * Builds the benchmark scene: a fixed camera over the old square, three timed tests and the screen
 * that shows them. The tests sit on children of one controller object, whose detecting component
 * receives them as named groups, along with two loaders for the ways out, to the menu or to the
 * game. The creation test gets two crate templates and six drop points in front of the camera. The
 * canvas comes last, because its screen is handed the detecting component with its groups and
 * loaders already set.
 */
#include "content/scenes/performance_detecting_scene.h"

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/scenes/scenery.h"
#include "content/screens/benchmark_screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/flow/performance_detecting.h"
#include "game/core/flow/performance_test.h"

namespace content {
namespace {
using engine::Vec3;
using game::core::Constants;

// The band is 0.94 wide against the body's 0.9, so it stands 2 cm proud on every side and its
// faces don't flicker against the crate's.
std::shared_ptr<engine::Mesh> CrateMesh(std::uint32_t body, std::uint32_t band) {
    kit::MeshBuilder builder;
    kit::Box(builder, {0, 0, 0}, {0.9f, 0.9f, 0.9f}, kit::Rgb(body));
    kit::Box(builder, {0, 0, 0}, {0.94f, 0.16f, 0.94f}, kit::Rgb(band));
    return engine::Mesh::Create(builder.Take());
}

// Crates that fall and tumble: each costs a body in the physics and a draw.
void BuildCrate(engine::SceneObject& root, std::uint32_t body, std::uint32_t band) {
    // One material serves both crate colours, since the colours are built into the mesh.
    static auto material = engine::Material::Create("Diffuse");
    root.Add<engine::MeshRenderer>(CrateMesh(body, band), material);
    // Sized to the body and not to the band, so the band's 2 cm lie outside the collider.
    root.Add<engine::BoxCollider>(Vec3(0.9f));
    root.Add<engine::Rigidbody>();
}

// The template is a function-local static because the creation test keeps its address: it is made
// on the first call and outlives the function that builds the scene.
const engine::Template& OrangeCrate() {
    static const engine::Template made("BenchCrateOrange",
                                       [](engine::SceneObject& root) { BuildCrate(root, 0xD98A68, 0x35504F); });
    return made;
}
const engine::Template& TealCrate() {
    static const engine::Template made("BenchCrateTeal",
                                       [](engine::SceneObject& root) { BuildCrate(root, 0x2A7F80, 0xE8AC3A); });
    return made;
}
}  // namespace

void BuildPerformanceDetectingScene(engine::SceneBuilder& scene) {
    BuildSun(scene);
    BuildOldTownSquare(scene);

    auto& eye = scene.Root("BenchCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 5, -22});
    // Tilted down about 12 degrees: from 5 m up, the view's centre is some 1.3 m above the ground
    // 17 m ahead, under the drop points, so the crates fall into the picture.
    eye.SetForward(glm::normalize(Vec3(0, -0.22f, 1)));
    eye.Add<engine::Camera>().FarClip = 300;

    auto& controller = scene.Root("PerformanceDetecting");
    auto& detecting = controller.Add<game::core::PerformanceDetecting>();

    auto& frames = controller.AddChild("FpsTest").Add<game::core::FpsTest>();
    frames.DetectingTime = 2;

    auto& objects = controller.AddChild("InstantiateTest").Add<game::core::InstantiateTest>();
    objects.DetectingTime = 1.5f;
    // 75 crates in 1.5 s make 50 a second; change the time and this count has to change with it.
    objects.InstantiateObjectsCount = 75;  // one a physics step
    objects.MaxObjectOnScene = 40;
    objects.Result = 100;
    objects.IsEnd = true;  // idle until its group starts
    objects.InstantiateObjects = {&OrangeCrate(), &TealCrate()};
    auto& drop = scene.Root("DropPoints");
    for (int i = 0; i < 6; ++i) {
        auto& point = drop.AddChild("Point" + std::to_string(i));
        // Spreads the points 2 m apart in x, more than the 1.56 m diagonal of a 0.9 m crate, so
        // crates at neighbouring points start clear of each other whatever their turn. Point 4
        // lands at (3, 9, -5), turned by (60, 120, 0).
        point.SetPosition({-5.0f + 2.0f * static_cast<float>(i), 9.0f + static_cast<float>(i % 2), -6.0f + i % 3});
        point.SetEulerAngles({15.0f * i, 30.0f * i, 0});
        objects.InstantiatePoints.emplace_back(point);
    }

    auto& processor = controller.AddChild("CPUTest").Add<game::core::CPUTest>();
    processor.DetectingTime = 1.5f;

    detecting.TestGroups = {
        {"Frames", {engine::Ref<game::core::PerformanceTest>(frames)}},
        {"Objects", {engine::Ref<game::core::PerformanceTest>(objects)}},
        {"Processor", {engine::Ref<game::core::PerformanceTest>(processor)}},
    };

    auto& toMenu = controller.AddChild("MainMenuLoader").Add<game::core::LoadSceneController>();
    toMenu.SceneToLoad = Constants::Scenes::Menu;
    // The short demo for a weak device is the game itself.
    auto& toDemo = controller.AddChild("BonusGameLoader").Add<game::core::LoadSceneController>();
    toDemo.SceneToLoad = Constants::Scenes::Game;
    detecting.MainMenuLoader = engine::Ref<game::core::LoadSceneController>(toMenu);
    detecting.BonusGameLoader = engine::Ref<game::core::LoadSceneController>(toDemo);

    auto& canvas = scene.Root("Canvas");
    canvas.Add<engine::Canvas>();
    auto& holder = canvas.Add<game::core::PerformanceDetectingManager>();
    holder.MenuPanelManager = engine::Ref<game::core::MenuPanelManager>(canvas.Add<game::core::MenuPanelManager>());
    screens::BuildBenchmarkScreen(canvas, detecting);
}

}  // namespace content
