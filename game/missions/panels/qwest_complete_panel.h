#pragma once
// QwestCompletePanel: the reward panel of a finished quest ("任务完成") or achievement ("解锁成就").
// It lists what was paid, pauses the game while it is open and offers to double the money and the
// experience through a rewarded video. Each double button shows only when the reward has that
// part and hides once used; a double pays that part once more, in its own currency.
//
// The continue button shows 2 s late on two openings of three (an interstitial then); on every
// third it shows at once and the closing interstitial follows.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/missions/quests/universal_reward.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game::missions::panels {

class QwestCompletePanel final : public engine::Component {
public:
    /// Throws "Qwest Complete Panel Not Find" when none is registered.
    static QwestCompletePanel& Instance();
    static QwestCompletePanel* InstanceOrNull();

    engine::Ref<engine::SceneObject> MissionCompletePanel;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> ContentText;  ///< One line per part of the reward.
    engine::Ref<engine::SceneObject> m_DoubleCrash, m_DoubleExp, m_btnConinue;

    void ShowCompletedQwestInfo(const std::string& headerMessage, const quests::UniversalReward& reward);
    void HideQwestInfo();
    void DoubleExp();
    void DoubleCrash();

    bool Shown() const { return rewardShow; }
    const std::vector<std::string>& Lines() const { return lines; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void AddTextInfo(const std::string& text);
    static void SetShown(engine::Ref<engine::SceneObject>& button, bool shown);

    quests::UniversalReward m_CurrentReward;
    std::uint32_t btnTimer = 0;
    bool timeWasFreezed = false, rewardShow = false;
    std::vector<std::string> lines;
};

}  // namespace game::missions::panels
