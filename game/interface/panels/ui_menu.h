#pragma once
// UIMenu: the main menu's screen. It starts a new game after asking (the progress reset first),
// quits after asking, and keeps the play buttons behind the privacy toggle: the objects of
// m_PlayButtonMask show while the toggle is on and those of m_PlayButtons while it is off, so the
// working play buttons belong in m_PlayButtonMask and the blockers (wired to OnMaskClick) in
// m_PlayButtons. The toggle itself shows once the bridge's start succeeded and query "400" says so.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SceneObject;
class Toggle;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
class LoadSceneController;
}  // namespace game::core

namespace game::interface {

class UIMenu final : public engine::Component {
public:
    engine::Ref<core::MenuPanelManager> PanelManager;
    engine::Ref<core::LoadSceneController> SceneController;
    engine::Ref<engine::Animator> LoadingPanel;
    engine::Ref<engine::SceneObject> Background1;
    std::vector<engine::Ref<engine::SceneObject>> m_PlayButtonMask;
    std::vector<engine::Ref<engine::SceneObject>> m_PlayButtons;
    engine::Ref<engine::Toggle> m_ToggleAbout;

    void StartNewGame();
    void ResetGame();
    void CloseApplication();
    void OnMaskClick();
    void OnToggleAboutChange(bool on);
    void OnInitSucceed();

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowPlayButtons(bool toggleOn);
};

}  // namespace game::interface
