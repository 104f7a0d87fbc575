#pragma once
// UIGame: the root of the game screen's interface. It pauses and resumes the game for the modal
// panels, opens the pause screen on its map page at Escape, shows the won and lost panels of the
// level mode once per scene (and records the level's stars and the next level), and asks before it
// leaves for the menu.

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
}

namespace game::interface {

class MiniMap;

class UIGame final : public engine::Component {
public:
    /// The root registered last, or nullptr.
    static UIGame* Instance();
    /// True once a level result was shown in this scene.
    static bool IsCompleted();

    engine::Ref<core::MenuPanelManager> PanelManager;
    engine::Ref<core::MenuPanelManager> PausePanel;
    engine::Ref<engine::Animator> m_Pause;
    engine::Ref<engine::Animator> m_Map;
    engine::Ref<engine::Animator> WinPanel;
    engine::Ref<engine::Animator> LoosePanel;
    engine::Ref<MiniMap> m_MiniMap;
    /// Shown only while the publisher's switch "306" is on.
    std::vector<engine::Ref<engine::SceneObject>> m_SwitchObj;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Slider> ProgeressBar;
    engine::Ref<engine::Slider> HpBar;

    engine::Signal<> OnPausePanelOpen;
    engine::Signal<> OnExitInMenu;

    void Pause();
    void Resume();
    void Win();
    void Loose();
    void Complete(bool won, int starsCount);
    /// Asks first; on yes raises OnExitInMenu and loads the menu 500 ms later.
    void ExitInMenu();
    /// The pause screen on its map page, the full map open and the game paused (Escape does this).
    void OpenPauseMap();

    void SetProgress(float value);
    void SetHP(float value);
    void SetTime(float seconds);
    void SetScore(int score);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    static void PlaySound(engine::Animator& panel);
};

}  // namespace game::interface
