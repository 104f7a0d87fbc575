/*
 * Keeps one process-wide list of buttons, which BackButton components join when enabled and leave
 * when disabled, so the list order decides which one the "Pause" key clicks. The other components
 * are independent: they forward panel events to the pause state, a background object or bound
 * event lists, and pick a menu group from a stored number.
 */
#include "game/interface/panels/small_panels.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/widgets/button.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/profile/base_profile.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::interface {
namespace {
struct BackButtons {
    bool Active = true;
    std::vector<engine::Ref<engine::Button>> s_Buttons;
};

BackButtons& Shared() {
    static BackButtons state;
    // A static initialiser runs once, so the reset callback is registered a single time however
    // often Shared() is called.
    static const bool registered = [] {
        engine::RegisterProcessState([] { state = BackButtons{}; });
        return true;
    }();
    (void)registered;
    return state;
}

void Prune() {
    std::erase_if(Shared().s_Buttons, [](const auto& button) { return !button; });
}
}  // namespace

bool BackButton::BackButtonsActive() { return Shared().Active; }
void BackButton::ChangeBackButtonsStatus(bool active) { Shared().Active = active; }
// Dead references are dropped before the list is handed out, which lets TakesEscape dereference
// the entries without a check. The result is the live list, not a copy.
const std::vector<engine::Ref<engine::Button>>& BackButton::Buttons() {
    Prune();
    return Shared().s_Buttons;
}

bool BackButton::TakesEscape() {
    if (!BackButtonsActive()) return false;
    for (const auto& button : Buttons())
        if (button->Owner().ActiveInHierarchy()) return true;
    return false;
}

// Looks the button up on first use and caches it, so OnEnable does not depend on an earlier setup
// step.
engine::Button* BackButton::Own() {
    if (!button)
        if (auto* found = Get<engine::Button>()) button = engine::Ref<engine::Button>(*found);
    return button.Get();
}

void BackButton::OnEnable() {
    auto* own = Own();
    if (!own) return;
    auto& list = Shared().s_Buttons;
    // A button already listed keeps its place and is not added twice.
    if (std::none_of(list.begin(), list.end(), [own](const auto& b) { return b.Get() == own; }))
        list.emplace_back(*own);
}

void BackButton::OnDisable() {
    auto* own = Own();
    std::erase_if(Shared().s_Buttons, [own](const auto& b) { return !b || b.Get() == own; });
}

void BackButton::OnFrame() {
    if (!BackButtonsActive()) return;
    auto* input = TheWorld().Service<engine::InputSystem>();
    if (!input || !input->WidgetKeyDown("Pause")) return;
    const auto& list = Buttons();
    // Each enabled BackButton runs this test, and just the one at the end of the list passes: with
    // A enabled before B, B is clicked. The order of the tests matters, because matching a live
    // entry against Own() proves that button is set before it is dereferenced.
    if (!list.empty() && list.back().Get() == Own() && button->IsInteractable()) button->Click();
}

void PauseGame::SetGamePause() {
    // The check makes repeated panel events harmless: a game already paused is not paused again.
    if (!core::GameplayUtils::OnPause()) core::GameplayUtils::PauseGame();
}

void PauseGame::SetGameUnPause() {
    if (core::GameplayUtils::OnPause()) core::GameplayUtils::ResumeGame();
}

void OpenBackGround::OnEnable() {
    if (BackGroundPanel) BackGroundPanel->SetActive(true);
}

void OpenBackGround::OnDisable() {
    if (BackGroundPanel) BackGroundPanel->SetActive(false);
}

void ButtonOnDown::OnPointerDown(engine::PointerEventData&) { OnDownEvents.Invoke(); }
void ButtonOnUp::OnPointerUp(engine::PointerEventData&) { OnUpEvents.Invoke(); }

void ButtonFirstInCtl::OnStart() {
    // A stored 0 shows group 1 and reports "MainPanelNum"; another value shows group 2 and reports
    // "MainPanelTimes". The number is read here, not changed.
    FirstInMenu = static_cast<int>(core::BaseProfile::Store().GetInt("FirstInMenu"));
    const bool seen = FirstInMenu != 0;
    if (m_ButtonGroup1) m_ButtonGroup1->SetActive(!seen);
    if (m_ButtonGroup2) m_ButtonGroup2->SetActive(seen);
    publisher::QuendaCallSDK::QndCallSDKGameProgress(seen ? "MainPanelTimes" : "MainPanelNum");
}

}  // namespace game::interface
