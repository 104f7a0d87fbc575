/*
 * Runs the menu screen: it reports to the publisher SDK, swaps two groups of objects with the
 * toggle's value, and puts the yes/no panel in front of a new game or quitting. The toggle starts
 * hidden and may appear once the InitSucceed event arrives. StartNewGame reaches ResetGame only
 * through the player's yes.
 */
#include "game/interface/panels/ui_menu.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/events/messager.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/panels/dialog_mgr.h"
#include "game/interface/panels/universal_yes_no_panel.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::interface {
using publisher::QuendaCallSDK;

void UIMenu::OnStart() {
    if (auto& iconAd = Hooks().IconAd) iconAd();
    QuendaCallSDK::QndCallSDK("904");
    QuendaCallSDK::QndCallSDK("1007");
    // On before anything listens, so starting is no change of the player's.
    if (m_ToggleAbout) m_ToggleAbout->SetIsOnWithoutNotify(true);
    core::Messager::AddListener(core::GameEvent::InitSucceed, *this, &UIMenu::OnInitSucceed);
    if (m_ToggleAbout) m_ToggleAbout->OnValueChanged.Add(*this, [this](bool on) { OnToggleAboutChange(on); });
    // The toggle was set without notifying, so its handler has not run and the groups must be put
    // in the matching state by hand.
    ShowPlayButtons(true);
    if (m_ToggleAbout) m_ToggleAbout->Owner().SetActive(false);
}

void UIMenu::OnDestroy() {
    // Names the same event, object and method as the AddListener call in OnStart, so the two must
    // be changed together.
    core::Messager::RemoveListener(core::GameEvent::InitSucceed, *this, &UIMenu::OnInitSucceed);
}

void UIMenu::ShowPlayButtons(bool toggleOn) {
    for (auto& object : m_PlayButtonMask)
        if (object) object->SetActive(toggleOn);
    for (auto& object : m_PlayButtons)
        if (object) object->SetActive(!toggleOn);
}

void UIMenu::OnInitSucceed() {
    if (!m_ToggleAbout) return;
    const auto answer = QuendaCallSDK::QndCallSDKReturnString("400");
    // The toggle shows only when the first string is "1"; an empty answer keeps it hidden.
    m_ToggleAbout->Owner().SetActive(!answer.empty() && answer[0] == "1");
}

void UIMenu::OnToggleAboutChange(bool on) {
    QuendaCallSDK::QndCallSDKGameProgress("Stage_Event_ClickAboutToggle", on ? "勾选了隐私" : "取消勾选了隐私");
    ShowPlayButtons(on);
}

void UIMenu::OnMaskClick() {
    if (auto* toast = DialogMgr::Instance()) toast->ShowDialog("请先勾选隐私政策", false);
}

void UIMenu::StartNewGame() {
    engine::Ref<UIMenu> self(*this);
    auto* offer = UniversalYesNoPanel::Instance();
    // Without the panel nothing happens, since progress must not be wiped unasked.
    // UIGame::ExitInMenu differs and goes on without it.
    if (!offer) return;
    offer->DisplayOffer(
        "重新开始", "开始新游戏? 所有游戏进度都会丢失.",
        [self] {
            // The panel may answer after the menu is destroyed, so the Ref is tested first.
            if (self) self->ResetGame();
        },
        nullptr, false, false);
}

void UIMenu::ResetGame() {
    // Saves are reset before the load starts, so the new scene does not begin from old progress.
    // The loading panel opens in between to be up when Load() is called.
    if (PanelManager) PanelManager->ResetSaves();
    if (PanelManager && LoadingPanel) PanelManager->OpenPanel(*LoadingPanel);
    if (SceneController) SceneController->Load();
    if (Background1) Background1->SetActive(false);
}

void UIMenu::CloseApplication() {
    engine::Ref<UIMenu> self(*this);
    auto* offer = UniversalYesNoPanel::Instance();
    if (!offer) return;
    offer->DisplayOffer(
        std::nullopt, "确定要退出游戏吗？",
        [self] {
            // Both the menu and its PanelManager are checked at the time of the answer, not when
            // the question is asked.
            if (self && self->PanelManager) self->PanelManager->ExitApplication();
        },
        nullptr, false, true);
}

}  // namespace game::interface
