/*
 * Builds the scene in one pass and registers it with a world on demand. Boxes on the Terrain layer
 * come first, then the camera, then a root object under which the input hub and one child per
 * framework mode hang, each such child pairing a store with its mode. The figure and the rig come
 * last, because the rig is given the root, the camera and the figure and so needs all three to
 * exist.
 */
#include "tests/game/camera/volumes/camera_volume_scene.h"

#include "content/camera/camera_rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/config/framework_configs.h"
#include "game/camera/modes/framework/look_at_camera_mode.h"
#include "game/camera/modes/framework/orbit_camera_mode.h"
#include "game/camera/modes/framework/rpg_camera_mode.h"
#include "game/camera/modes/framework/rts_camera_mode.h"
#include "game/controls/input/framework_presets.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/input/third_person_input.h"

namespace camera_testing {
namespace {
using engine::Vec3;

// The position is the box's centre, so the top lies at centre plus half the height: -0.5 + 0.5 = 0
// for the floor, 1 + 1 = 2 for the deck.
void Solid(engine::SceneBuilder& scene, const char* name, Vec3 centre, Vec3 size) {
    auto& object = scene.Root(name);
    object.SetPosition(centre);
    object.SetLayer(engine::Layers::NameToLayer("Terrain"));
    object.Add<engine::BoxCollider>(size);
}

template <class Store, class Mode>
void FrameworkMode(engine::SceneObject& root, const char* name) {
    auto& object = root.AddChild(name);
    object.Add<Store>();
    object.Add<Mode>();
}

void Build(engine::SceneBuilder& scene) {
    Solid(scene, "Floor", {0, -0.5f, 0}, {200, 1, 200});
    Solid(scene, "Wall", {0, 2, 25}, {30, 4, 1});
    Solid(scene, "Deck", {60, 1, 0}, {30, 2, 30});  // ground 2 m up
    auto& eye = scene.Root("MainCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 1.7f, -3});
    auto& camera = eye.Add<engine::Camera>();

    auto& root = scene.Root("GameCamera");
    auto& hub = root.AddChild("CameraInput");
    hub.Add<game::controls::ThirdPersonInput>();
    hub.Add<game::controls::RTSInput>();
    hub.Add<game::controls::RPGInput>().MoveOption = game::controls::MoveMethod::Stick;
    hub.Add<game::controls::OrbitInput>();
    hub.Add<game::controls::InputManager>();

    using namespace game::camera;
    FrameworkMode<RTSConfig, RTSCameraMode>(root, "RTS");
    FrameworkMode<RPGConfig, RPGCameraMode>(root, "RPG");
    FrameworkMode<OrbitConfig, OrbitCameraMode>(root, "Orbit");
    FrameworkMode<LookAtConfig, LookAtCameraMode>(root, "LookAt");
    auto& figure = content::BuildStandInTarget(scene, {0, 0, 0});
    content::BuildCameraRig(root, camera, figure);
}
}  // namespace

void LoadVolumeScene(engine::World& world) {
    // A second load in the same world skips the registration and just loads again.
    if (!world.HasScene(VolumeSceneName)) world.RegisterScene({VolumeSceneName, Build, {}});
    world.LoadScene(VolumeSceneName);
}

}  // namespace camera_testing
