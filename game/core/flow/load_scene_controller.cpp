/*
 * Performs a scene switch in two steps: Load schedules DelayLoad, which turns the scene number
 * into a name and passes it either to the loading screen or straight to the world. Whether Loader
 * is set decides between the two paths, and they exclude each other.
 */
#include "game/core/flow/load_scene_controller.h"

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/core/flow/m_application.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

void LoadSceneController::Load() {
    Invoke(Delay, [this] { DelayLoad(); });
}

void LoadSceneController::DelayLoad() {
    const std::string scene = SceneName(SceneToLoad);
    engine::log::Info("LoadSceneController: on to {}", scene);
    if (Loader) {
        if (BaseProfile::Store().GetInt(PlayerPrefeId::FirstGame) == 1)
            if (auto& loading = GamePorts().Publisher.Loading) loading(nullptr);
        Loader->LoadScene(scene);
        return;
    }
    // Kept on purpose: the old screen holds still for half a second before the switch.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // None means "leave it alone", so a state stored earlier by another controller is kept.
    if (MenuState != Constants::MenuState::None) MApplication::SetMenuState(MenuState);
    TheWorld().LoadScene(scene);
}

}  // namespace game::core
