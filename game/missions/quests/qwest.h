#pragma once
// Qwest: a chain of tasks with a start point, start and end dialogs, an optional countdown,
// follow-up quests and a reward. The director starts it with Init; the tasks move it along with
// MoveToTask, and moving to no task completes it: the reward is paid, the reward panel opens and
// the director records the completion.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "game/missions/quests/base_task.h"
#include "game/missions/quests/universal_reward.h"

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions::quests {

class Qwest {
public:
    static constexpr int MinCharDialogLength = 2;
    /// The title of the tutorial's first quest.
    static constexpr const char* FirstQuestTitle = "工作开始！";

    std::string Name;  ///< The key stored once completed.
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0;  ///< Seconds; above 0 makes the quest timed.
    bool RepeatableQuest = false;
    int MMMarkId = -1;  ///< The start mark's index among the minimap's quest marks.
    engine::Ref<interface::MarkForMiniMap> MarkForMiniMap;
    std::vector<std::unique_ptr<BaseTask>> TasksList;
    Qwest* ParentQwest = nullptr;
    std::vector<Qwest*> QwestTree;  ///< Follow-ups placed on completion.
    engine::Vec3 StartPosition{0};
    float AdditionalStartPointRadius = 0;
    std::string StartDialog, EndDialog;

    void Init();
    void MoveToTask(BaseTask* task);
    BaseTask* GetCurrentTask() const { return currentTask; }
    engine::SceneObject* GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }
    std::string GetQwestStatus() const;
    bool IsTimeQwest() const { return TimerValue > 0; }
    static void StartSelectedDialog(const std::string& dialog);

private:
    void Complete();

    BaseTask* currentTask = nullptr;
};

}  // namespace game::missions::quests
