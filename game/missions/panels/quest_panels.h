#pragma once
// The small quest panels: the remaining-count label of the HUD, the quest list of the pause menu
// (row 0 says there is no quest; the others list the running quests, the marked one with its own
// picture) and the guidance toggle of the settings.

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace game::missions::quests {
class Qwest;
}

namespace game::missions::panels {

class QwestRemainCtl final : public engine::Component {
public:
    engine::Ref<engine::Text> m_QwestRemainTxt;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowRemain(int remain);
    void Hide();
};

class QwestUIRecord final : public engine::Component {
public:
    quests::Qwest* Qwest = nullptr;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> Picture;

    void RecordClick();
    void CancelQwest();
};

class QwestPanelManager final : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> markSprite, defaultSprite;
    std::vector<engine::Ref<QwestUIRecord>> Records;

    void OnPanelOpen();
    void ReloadRecords();
    void ReviewRecords();

private:
    void OnEnable() override { OnPanelOpen(); }
};

class QwestArrowToggle final : public engine::Component {
public:
    engine::Ref<engine::Toggle> Switch;
    void Toggle(bool isChecked);

private:
    void OnEnable() override;
};

}  // namespace game::missions::panels
