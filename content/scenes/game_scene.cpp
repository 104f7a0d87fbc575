#include "content/scenes/game_scene.h"

#include "content/scenes/start_scene.h"

#include "content/camera/camera_effects.h"
#include "content/camera/camera_rig.h"
#include "content/camera/camera_volumes.h"
#include "content/city/build_city.h"
#include "content/city/factions_service.h"
#include "content/city/traffic/traffic_lights.h"
#include "content/controls/build_controls.h"
#include "content/effects/combat_effects.h"
#include "content/hero/player_body.h"
#include "content/hero/player_owner.h"
#include "content/hero/vehicle_entry.h"
#include "content/missions/missions.h"
#include "content/missions/quests/quest_world.h"
#include "content/people/npc/people_services.h"
#include "content/people/ragdoll/ragdoll_services.h"
#include "content/pickups/install_pickups.h"
#include "content/progression/progression_setup.h"
#include "content/sound/game_sound.h"
#include "content/sound/music.h"
#include "content/weapons/ammo/ammo_store.h"
#include "content/weapons/combat.h"

#include <cmath>
#include <memory>

#include "content/screens/game_interface.h"
#include "content/screens/waiting_panel.h"
#include "content/session/game_session.h"
#include "content/vehicles/garage.h"
#include "content/vehicles/vehicle_services.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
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
using engine::Vec3;

/// F12 takes a screenshot into the data folder; leaving the scene never leaves the clock stopped.
class ScreenshotKey final : public engine::Component {
    // USB usage number of F12.
    static constexpr engine::Scancode KeyF12 = 69;

    void OnFrame() override {
        if (engine::Input::GetKeyDown(KeyF12)) game::core::GameplayUtils::PerformScreenshot();
    }
    void OnDestroy() override {
        if (game::core::GameplayUtils::OnPause()) game::core::GameplayUtils::ResumeGame();
    }
};

/// Applies the city's detail distances at start and after every change of quality level.
class CityQuality final : public engine::Component {
    void OnCreate() override {
        game::core::QualityManager::UpdateQuality().Add(*this, [this] { Apply(); });
    }
    void OnStart() override { Apply(); }
    void Apply() { city::ApplyCityQuality(TheWorld(), game::core::QualityManager::QualityLevel()); }
};

engine::SceneObject& BuildServices(engine::SceneBuilder& scene) {
    auto& services = scene.Root("GameServices");
    services.Add<game::core::GameManager>();
    services.Add<game::core::PoolManager>();
    // Ten sectors of 100 m a side cover the island's grid.
    auto& sectors = services.Add<game::core::SectorManager>();
    sectors.SectorSize = 100;
    sectors.SectorLineCount = 10;
    services.Add<game::core::QualityManager>();
    services.Add<CityQuality>();
    people::ragdoll::InstallRagdolls(services);
    auto* options = scene.TheWorld().Service<SessionOptions>();
    city::InstallFactions(services, options && options->Development);
    vehicles::InstallVehicleServices(services);
    city::InstallTrafficStarter(services);
    return services;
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

struct StartPose {
    Vec3 Position;
    engine::Quat Rotation;
};

/// Where the hero starts: on the sidewalk just out of the hero's front door (the benches and
/// trees stand further out, by the kerb), on the ground, looking along the street. The plan's door
/// faces the street.
StartPose StartOnTheStreet(engine::World& world, engine::SceneObject& city) {
    engine::SceneObject* door = city.Find("Places/HeroFlatDoor");
    if (!door) return {Vec3(0, 0, -30), engine::Euler({0, 0, 0})};
    Vec3 out = door->Forward();
    out.y = 0;
    out = glm::length(out) > 1e-3f ? glm::normalize(out) : Vec3(0, 0, 1);
    Vec3 at = door->Position() + out * 1.1f;
    engine::RaycastHit hit;
    if (auto* physics = world.Service<engine::PhysicsWorld>()) {
        physics->SyncTransforms();
        if (physics->Raycast({at.x, at.y + 3, at.z}, {0, -1, 0}, hit, 10.0f, engine::Layers::Scenery(),
                             engine::QueryTriggers::Ignore))
            at.y = hit.Point.y;
    }
    // Along the street: a quarter turn from the door's facing.
    const float yaw = glm::degrees(std::atan2(out.x, out.z)) + 90;
    return {at, engine::Euler({0, yaw, 0})};
}

void BuildViewer(engine::SceneBuilder& scene, engine::SceneObject& cameraRoot, engine::SceneObject& city) {
    const StartPose start = StartOnTheStreet(scene.TheWorld(), city);
    auto& eye = scene.Root("MainCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition(start.Position + start.Rotation * Vec3(0, 1.7f, -3));
    auto& camera = eye.Add<engine::Camera>();
    // The hero steps out of the front door; the camera follows it.
    auto& hero = hero::BuildHero(scene, start.Position, start.Rotation);
    BuildCameraRig(cameraRoot, camera, hero);
    if (auto* options = scene.TheWorld().Service<SessionOptions>(); options && options->Development)
        cameraRoot.Add<CameraEffectKeys>();
}

engine::SceneObject& BuildInterface(engine::SceneBuilder& scene) {
    auto& canvas = scene.Root("UI").AddChild("Canvas");
    canvas.Add<engine::Canvas>().SortOrder = 10;
    screens::BuildGameInterface(canvas, [](engine::SceneObject& game) { BuildControls(game); });
    canvas.Add<ScreenshotKey>();

    // Above everything else, so it covers the settings while a level switches.
    auto& waiting = scene.Root("WaitingCanvas");
    waiting.Add<engine::Canvas>().SortOrder = 50;
    screens::BuildWaitingPanel(waiting);
    return canvas;
}
}  // namespace

void BuildGameScene(engine::SceneBuilder& scene) {
    BuildLastingServices(scene);
    // Spread over frames, so the loading screen has something to count.
    // The city brings its own sun; the viewer starts by the hero's door in it.
    auto city = std::make_shared<engine::SceneObject*>(nullptr);
    scene.Later([&scene, city] { *city = &city::BuildCity(scene); });
    scene.Later([&scene, city] {
        auto& cameraRoot = BuildCameraRoot(scene);
        BuildViewer(scene, cameraRoot, **city);
        BuildCameraVolumes(**city);
    });
    // The scene's roots are found by name only once it is loaded.
    auto canvas = std::make_shared<engine::SceneObject*>(nullptr);
    scene.Later([&scene, canvas] { *canvas = &BuildInterface(scene); });
    scene.Later([&scene, city, canvas] {
        auto& services = BuildServices(scene);
        hero::InstallPlayerOwner(services, **city, **canvas);
        hero::InstallVehicleEntry(services, **canvas);
        vehicles::InstallGarage(services, **city);
        weapons::BuildAmmoStore(scene);
        progression::InstallProgression(services);
        pickups::InstallPickups(services, **city);
        people::npc::InstallPeople(services, **city);
        BuildGameSound(scene, scene.TheWorld().Find("UI/Canvas"));
        effects::BuildCombatEffects(scene);
        // The quests first: the achievements chain onto the game events after them.
        missions::InstallQuests(services, **canvas);
        missions::InstallMissions(services, **canvas);
    });
    scene.Later([&scene, city] { weapons::BuildCombat(scene, **city); });
}

}  // namespace content
