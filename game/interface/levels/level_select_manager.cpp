/*
 * Builds the grid of level buttons from the saved records and starts the chosen level. OnCreate
 * first makes sure level 1 is open, then gives each button its record and a callback. A click runs
 * from the button's SelectLevel through that callback to the manager's SelectLevel, which ends in
 * the delayed LoadLevel.
 */
#include "game/interface/levels/level_select_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/constants.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/m_application.h"
#include "game/core/flow/menu_panel_manager.h"

namespace game::interface {

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = levelInfo;
    _level = level;
    // A locked level shows no stars, even if its record holds some.
    const int lit = levelInfo._isAvailable ? levelInfo._starsCount : 0;
    for (int i = 0; i < static_cast<int>(Stars.size()); ++i)
        if (Stars[i]) Stars[i]->SetActive(i < lit);
    if (Button) {
        Button->SetInteractable(levelInfo._isAvailable);
        // Init adds a handler at each call, so it should run once per button; a second call would
        // make one click select twice.
        Button->OnClick.Add(*this, [this] { SelectLevel(); });
    }
    if (LevelText) LevelText->SetText(std::to_string(level));
}

void LevelButtonController::SelectLevel() {
    if (_levelSelected) _levelSelected(_level);
}

void LevelSelectManager::OnCreate() {
    // This must come before the loop, which reads the records: on a fresh save the first button
    // would otherwise be made locked. A level 1 that is already available keeps its stars.
    if (!LevelsProfile::GetLevelInfo(1)._isAvailable) {
        LevelInfo first;
        first._isAvailable = true;
        LevelsProfile::SetLevelInfo(1, first);
    }
    if (!LevelButtonPrefab) return;
    for (int level = 1; level <= LevelsCount; ++level) {
        auto& made = TheWorld().Instantiate(*LevelButtonPrefab, &Owner());
        made.SetLocalScale(engine::Vec3(1));
        if (auto* button = made.Get<LevelButtonController>())
            button->Init([this](int chosen) { SelectLevel(chosen); }, LevelsProfile::GetLevelInfo(level), level);
        made.SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    if (core::GameManager::ShowDebugs) engine::log::Info("Selected level = " + std::to_string(level));
    // The choice is recorded before the load is scheduled, so it is in place when the game scene
    // starts.
    core::MApplication::SetCurrentLevel(level);
    if (MenuPanelManager && LoadingPanel) MenuPanelManager->OpenPanel(*LoadingPanel);
    Invoke(0.5f, [this] { LoadLevel(); });
}

void LevelSelectManager::LoadLevel() { TheWorld().LoadScene(std::string(core::Scenes::Game)); }

}  // namespace game::interface
