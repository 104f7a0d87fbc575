#pragma once
// The lists of achievements: one row (AchievementPanelItem) per achievement, in the pause screen
// (AchievmentPanel, from the scene's book) and in the main menu (AchievmentsViewController, from the
// book's template and the save, as the menu has no book).

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Sprite;
class Template;
class Text;
}  // namespace engine

namespace game::missions::achievements {

class Achievement;

/// What a menu row shows; without a stored record only the name, description and icon.
struct AchievmentInfo {
    std::string id = "NoNameAchievment";
    std::string description = "NoNameAchievment";
    std::shared_ptr<const engine::Sprite> icon;
    bool isDone = false;
    int currentProgress = 0;
    int targetValue = 0;
    bool showFullInfo = false;
};

/// The row of an achievement and what its store entry says.
AchievmentInfo GenerateInfo(const Achievement& achievement);

class AchievementPanelItem final : public engine::Component {
public:
    engine::Ref<engine::Text> AchievName;
    engine::Ref<engine::Text> AchievDescription;
    engine::Ref<engine::Image> AchievIcon;
    engine::Ref<engine::Slider> StatusSlider;
    engine::Ref<engine::Text> StatusText;
    engine::Ref<engine::SceneObject> DoneContrainer;
    engine::Ref<engine::SceneObject> NotDoneContainer;

    void Init(const Achievement& achievement);
    void InitInfo(const AchievmentInfo& info);
};

/// The pause screen's list: rows lent from the pool while it shows.
class AchievmentPanel final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> achievHolder;
    const engine::Template* AchievPanelItem = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<engine::Ref<engine::SceneObject>> rows;
};

/// The menu's list, rebuilt at every showing from the book's template.
class AchievmentsViewController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> achievHolder;
    const engine::Template* AchievPanelItem = nullptr;
    const engine::Template* GameEventManagerPrefab = nullptr;

private:
    void OnEnable() override;
};

}  // namespace game::missions::achievements
