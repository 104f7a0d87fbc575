#pragma once
// The level mode's grid: one numbered button a level, with up to three stars earned, locked until
// the level before is won. Choosing a level records it, opens the loading panel and loads the game
// half a second later. Level 1 is always available.

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/interface/levels/levels_profile.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Template;
class Text;
}  // namespace engine

namespace game::core {
class MenuPanelManager;
}

namespace game::interface {

class LevelButtonController final : public engine::Component {
public:
    using LevelSelected = std::function<void(int level)>;

    std::vector<engine::Ref<engine::SceneObject>> Stars;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Button> Button;

    void Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level);
    void SelectLevel();
    int Level() const { return _level; }

private:
    LevelSelected _levelSelected;
    int _level = 0;
    LevelInfo _levelInfo;
};

class LevelSelectManager final : public engine::Component {
public:
    engine::Ref<core::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LoadingPanel;
    /// A button: a LevelButtonController on its root.
    const engine::Template* LevelButtonPrefab = nullptr;
    int LevelsCount = 12;

    void SelectLevel(int level);
    void LoadLevel();

private:
    void OnCreate() override;
};

}  // namespace game::interface
