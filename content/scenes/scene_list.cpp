#include "content/scenes/scene_list.h"

#include "content/scenes/game_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/performance_detecting_scene.h"
#include "content/scenes/start_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/city/factions/factions_manager.h"
#include "game/core/constants.h"
#include "game/core/ports.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene({"Start", BuildStartScene, {}});
    world.RegisterScene({std::string(game::core::Scenes::PerformanceDetecting), BuildPerformanceDetectingScene, {}});
    world.RegisterScene({std::string(game::core::Scenes::Menu), BuildMenuScene, {}});
    world.RegisterScene({std::string(game::core::Scenes::Game), BuildGameScene, {}});

    // A new game forgets the player's standing with the sides.
    game::core::GamePorts().ProgressReset.ClearPlayerRelations =
        game::city::factions::FactionsManager::ClearPlayerRelations;

    // Until the camera director exists, the quality settings reach the engine's main camera.
    auto& camera = game::core::GamePorts().Camera;
    if (!camera.SetFarClip)
        camera.SetFarClip = [](float metres) {
            if (auto* main = engine::Camera::Main()) main->FarClip = metres;
        };
}

}  // namespace content
