/*
 * Joins the game screen's panels to the pause state, the level records and the scene change.
 * Escape leads through OpenPauseMap to Pause, while Win and Loose both end in Complete, which lets
 * one result through per scene. ExitInMenu passes through the yes/no panel when there is one. The
 * remaining setters just write values to whichever widgets are bound.
 */
#include "game/interface/panels/ui_game.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/constants.h"
#include "game/core/flow/flow_constants.h"
#include "game/core/flow/gameplay_utils.h"
#include "game/core/flow/m_application.h"
#include "game/core/flow/menu_panel_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/interface/dressing/winner_stars_controller.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/levels/levels_profile.h"
#include "game/interface/map/mini_map.h"
#include "game/interface/panels/small_panels.h"
#include "game/interface/panels/universal_yes_no_panel.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::interface {
namespace {
// A function static outlives the scene, so OnCreate must clear it; otherwise the next level could
// not show its result.
bool& Completed() {
    static bool completed = false;
    return completed;
}
}  // namespace

UIGame* UIGame::Instance() { return core::RegisteredInstance<UIGame>().Get(); }
bool UIGame::IsCompleted() { return Completed(); }

void UIGame::OnCreate() {
    // The pause state is not held by this object, so it is cleared here for a scene that was
    // entered while paused.
    core::GameplayUtils::ResumeGame();
    Completed() = false;
    core::RegisteredInstance<UIGame>() = engine::Ref<UIGame>(*this);
    // The counters below the interface store themselves when the pause panel opens.
    OnPausePanelOpen.Add(*this, [] { core::GamePorts().Interface.PausePanelOpen.Raise(); });
}

void UIGame::OnDestroy() {
    // A newer root may have registered already, and its entry must survive the destruction of this
    // one.
    if (Instance() == this) core::RegisteredInstance<UIGame>().Reset();
}

void UIGame::OnStart() {
    if (auto& iconAd = Hooks().IconAd) iconAd();
    const auto answer = publisher::QuendaCallSDK::QndCallSDKReturnString("306");
    // An empty answer counts as off, and the size test must come first because it guards the
    // index.
    const bool on = !answer.empty() && answer[0] == "1";
    for (auto& object : m_SwitchObj)
        if (object) object->SetActive(on);
}

void UIGame::OnFrame() {
    auto* input = TheWorld().Service<engine::InputSystem>();
    if (!input || !input->WidgetKeyDown("Pause")) return;
    // A panel with a back button on screen takes Escape itself.
    if (BackButton::TakesEscape()) return;
    engine::log::Info("返回");
    OpenPauseMap();
}

void UIGame::OpenPauseMap() {
    if (PanelManager && m_Pause) PanelManager->OpenPanel(*m_Pause);
    Pause();
    if (m_MiniMap) m_MiniMap->ChangeMapSize(true);
    if (PausePanel && m_Map) PausePanel->OpenPanel(*m_Map);
}

void UIGame::Pause() {
    // Listeners are told before the pause begins. Complete pauses through GameplayUtils directly,
    // so a level result does not raise this signal.
    OnPausePanelOpen.Raise();
    core::GameplayUtils::PauseGame();
}

void UIGame::Resume() { core::GameplayUtils::ResumeGame(); }

void UIGame::Win() { Complete(true, 2); }
void UIGame::Loose() { Complete(false, 0); }

void UIGame::PlaySound(engine::Animator& panel) {
    if (auto* sound = panel.Owner().Get<engine::AudioSource>()) sound->Play();
}

// The first result wins: a Loose() after Win() returns at once. The flag is set before any panel
// opens, so a nested call is stopped too.
void UIGame::Complete(bool won, int starsCount) {
    if (Completed()) return;
    Completed() = true;
    core::GameplayUtils::PauseGame();
    if (!won) {
        if (PanelManager && LoosePanel) {
            PanelManager->OpenPanel(*LoosePanel);
            PlaySound(*LoosePanel);
        }
        // A lost level leaves before the records, so it neither changes stars nor opens the next
        // level.
        return;
    }
    if (PanelManager && WinPanel) {
        PanelManager->OpenPanel(*WinPanel);
        PlaySound(*WinPanel);
        if (auto* stars = WinPanel->Owner().Get<WinnerStarsController>()) stars->SetStarts(starsCount);
    }
    const int level = core::MApplication::CurrentLevel();
    LevelInfo record = LevelsProfile::GetLevelInfo(level);
    // Stars can only rise: a stored 3 stays when the level is won with 2, and a stored 1 becomes
    // 2.
    if (record._starsCount < starsCount) {
        record._starsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, record);
    }
    // Only a locked level gets a fresh record. Writing one over an available level would wipe the
    // stars already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1)._isAvailable) {
        LevelInfo next;
        next._isAvailable = true;
        LevelsProfile::SetLevelInfo(level + 1, next);
    }
}

void UIGame::ExitInMenu() {
    auto* offer = UniversalYesNoPanel::Instance();
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // instead of using a raw this.
    engine::Ref<UIGame> self(*this);
    auto leave = [self] {
        if (!self) return;
        self->OnExitInMenu.Raise();
        // Half a second of real time: the clock may still be stopped.
        self->StartRoutine([](engine::Ref<UIGame> root) -> engine::Routine {
            // The Ref is passed as a parameter because the coroutine keeps its parameters across
            // the wait, while a lambda's captures would be lost with the temporary lambda. It is
            // tested again since the root may vanish meanwhile.
            co_await engine::RealSeconds{0.5f};
            if (root) root->TheWorld().LoadScene(std::string(core::Scenes::Menu));
        }(self));
    };
    // With no panel to ask through, the player leaves without a question.
    if (!offer) {
        leave();
        return;
    }
    offer->DisplayOffer("退出游戏", "确定退出?", leave, nullptr, false, true);
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}
void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}
void UIGame::SetTime(float seconds) {
    if (!Timer) return;
    const int whole = static_cast<int>(seconds);
    // Tenths are cut, not rounded: 75.96 shows as 01:15.9.
    const int tenths = static_cast<int>((seconds - whole) * 10);
    Timer->SetText(fmt::format("{:02}:{:02}.{}", (whole / 60) % 60, whole % 60, tenths));
}
void UIGame::SetScore(int score) {
    if (Score) Score->SetText(std::to_string(score));
}

}  // namespace game::interface
