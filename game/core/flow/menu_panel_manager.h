#pragma once
// MenuPanelManager: shows one panel of a canvas at a time. A panel is an object with an Animator
// whose bool "Open" plays its show and hide; the switch closes and deactivates the old panel,
// activates and opens the new one and plays the click of an audio source on the manager's own
// object (when there is one, active and enabled). An animator not yet initialised is activated
// without its bool; the bool is set at its next switch.
//
// It also carries the main menu's two last actions: the progress reset and quitting.

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game::core {

class MenuPanelManager final : public engine::Component {
public:
    static constexpr const char* AnimKey = "Open";

    /// The panel shown at start.
    engine::Ref<engine::Animator> FirstOpen;

    /// Makes `panelAnimator` current; nothing happens when it is already.
    void OpenPanel(engine::Animator& panelAnimator);
    /// Toggles between `switchPanel` and FirstOpen; the shown panel keeps "Open" false (it shows in
    /// its closed animator state).
    void SwitchPanel(engine::Animator& switchPanel);
    /// None until the first switch.
    engine::Animator* GetCurrentPanel() const;
    /// The progress reset that keeps the system settings (quality, far clip, volumes, benchmark).
    void ResetSaves();
    void ExitApplication();

private:
    void OnStart() override;
    void PlaySwitchSound();
    static void SetOpen(engine::Animator& panel, bool open);

    engine::Ref<engine::Animator> _currentPanelAnimator;
};

}  // namespace game::core
