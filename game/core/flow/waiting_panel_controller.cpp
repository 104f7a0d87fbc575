/*
 * StartWaiting sets off two independent tracks: a routine that runs the action after two
 * end-of-frame waits, and a frame number that OnAfterFrame compares with the current frame to hide
 * the panel. Neither waits for the other.
 */
#include "game/core/flow/waiting_panel_controller.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"

namespace game::core {

WaitingPanelController* WaitingPanelController::Instance() {
    auto& registered = RegisteredInstance<WaitingPanelController>();
    if (registered) return registered.Get();
    auto* world = engine::World::CurrentOrNull();
    auto* found = world ? world->FindComponent<WaitingPanelController>() : nullptr;
    if (found) registered = engine::Ref<WaitingPanelController>(*found);
    return found;
}

void WaitingPanelController::OnCreate() {
    RegisteredInstance<WaitingPanelController>() = engine::Ref<WaitingPanelController>(*this);
}

void WaitingPanelController::StartWaiting(std::function<void()> action) {
    if (PanelWaiting) PanelWaiting->SetActive(true);
    // Called in frame 100 this stores 110, and the panel goes in frame 110. A second call before
    // then moves the hiding frame on, while both actions still run.
    timer = static_cast<float>(engine::Time::FrameCount() + 10);
    StartRoutine(RunAfterTwoFrames(std::move(action)));
}

engine::Routine WaitingPanelController::RunAfterTwoFrames(std::function<void()> action) {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    if (action) action();
}

void WaitingPanelController::OnAfterFrame() {
    if (timer == 0 || timer > static_cast<float>(engine::Time::FrameCount())) return;
    if (PanelWaiting) PanelWaiting->SetActive(false);
    timer = 0;
}

}  // namespace game::core
