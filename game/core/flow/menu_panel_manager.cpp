/*
 * Tracks the current panel in one reference that OpenPanel and SwitchPanel both read and replace.
 * Each closes and deactivates the old panel before the new one takes its place, then plays the
 * switch sound. They differ in the animator's bool: OpenPanel sets it to true on the new panel,
 * SwitchPanel to false.
 */
#include "game/core/flow/menu_panel_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

void MenuPanelManager::SetOpen(engine::Animator& panel, bool open) {
    if (panel.IsInitialized()) panel.SetBool(AnimKey, open);
}

void MenuPanelManager::OnStart() {
    // A panel opened before the start takes precedence; FirstOpen must not replace it.
    if (FirstOpen && !_currentPanelAnimator) OpenPanel(*FirstOpen);
}

void MenuPanelManager::OpenPanel(engine::Animator& panelAnimator) {
    if (_currentPanelAnimator.Get() == &panelAnimator) return;
    // A panel destroyed in the meantime reads as null here, so closing it is skipped and the new
    // one opens normally.
    if (auto* current = _currentPanelAnimator.Get()) {
        SetOpen(*current, false);
        current->Owner().SetActive(false);
    }
    panelAnimator.Owner().SetActive(true);
    SetOpen(panelAnimator, true);
    _currentPanelAnimator = engine::Ref<engine::Animator>(panelAnimator);
    PlaySwitchSound();
}

void MenuPanelManager::SwitchPanel(engine::Animator& switchPanel) {
    engine::Animator* current = _currentPanelAnimator.Get();
    // The second press on the same panel leads back: with FirstOpen as A, SwitchPanel(B) shows B
    // and another SwitchPanel(B) shows A.
    if (current == &switchPanel) {
        SetOpen(*current, false);
        current->Owner().SetActive(false);
        if (auto* first = FirstOpen.Get()) {
            first->Owner().SetActive(true);
            SetOpen(*first, false);
            _currentPanelAnimator = engine::Ref<engine::Animator>(*first);
        }
    } else {
        if (current) {
            SetOpen(*current, false);
            current->Owner().SetActive(false);
        }
        SetOpen(switchPanel, false);
        switchPanel.Owner().SetActive(true);
        _currentPanelAnimator = engine::Ref<engine::Animator>(switchPanel);
    }
    PlaySwitchSound();
}

void MenuPanelManager::PlaySwitchSound() {
    // Looked up at each switch rather than cached, so no reference has to be kept valid.
    auto* source = Owner().Get<engine::AudioSource>();
    if (source && source->IsActiveAndEnabled()) source->Play();
}

engine::Animator* MenuPanelManager::GetCurrentPanel() const { return _currentPanelAnimator.Get(); }

void MenuPanelManager::ResetSaves() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void MenuPanelManager::ExitApplication() {
    engine::log::Info("The player leaves the game");
    TheWorld().Quit();
}

}  // namespace game::core
