/*
 * Gathers small, independent helpers: button actions, a timed switch-off, screen scale factors and
 * a shared configuration object.
 */
#include "game/core/flow/small_components.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform_info.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }

void LevelReset::OnPointerClick(engine::PointerEventData& event) {
    (void)event;
    auto& world = TheWorld();
    world.LoadSceneAsync(world.ActiveScene());
}

// Each enabling restarts the full delay, so time left over from an earlier run is not carried on.
void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::OnFrame() {
    if (!isTimerOn) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    isTimerOn = false;
    timer = timeDelay;
    Owner().SetActive(false);
}

void AFirstIn::OnStart() { engine::log::Info("AFirstIn"); }

float ScreenUtils::ScaleRatio() {
    const engine::Vec2 screen = engine::Input::ScreenSize();
    // Compares sums of width and height, so turning the screen leaves the ratio unchanged.
    return (screen.x + screen.y) / (EthalonWidth + EthalonHeight);
}

float ScreenUtils::DpxRatio() {
    const float density = engine::Platform::Density();
    // A density of 0 gives 1, since a scale of 0 would collapse whatever is multiplied by it; 320
    // gives 2.
    return density == 0 ? 1.0f : density / 160.0f;
}

GameConfig& GameConfig::Instance() {
    static GameConfig config;
    return config;
}

}  // namespace game::core
