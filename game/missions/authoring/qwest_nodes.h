#pragma once
// The authoring nodes of the quest list: one QwestNode per quest (its follow-ups nested in it)
// and one TaskNode kind per task. QwestMaker turns a tree of them into the list the game reads;
// the bake does so from the story's source (quest_source.h).
//
// Tasks link by the names of their nodes. The tasks of a quest are first chained in order, then
// each node's own links replace that chain: a node without a next link ends the quest, one
// without a previous link cannot step back. A link to a node the quest lacks fails the build.

#include <memory>
#include <string>
#include <vector>

#include "game/missions/list/qwest_list.h"
#include "game/missions/tasks/chain_tasks.h"
#include "game/missions/tasks/item_tasks.h"
#include "game/missions/tasks/kill_tasks.h"
#include "game/missions/tasks/point_tasks.h"

namespace game::missions::authoring {

using quests::BaseTask;

struct TaskNode {
    virtual ~TaskNode() = default;
    std::string Name;
    bool Active = true;  ///< An inactive task node is still a task.
    std::string TaskText;
    std::string PrevTask, NextTask;  ///< Node names; empty for none.
    float AdditionalTimer = 0;
    std::string DialogData, EndDialogData;

    virtual std::unique_ptr<BaseTask> ToPo() const;
    /// Sets the task's links from the node's; `quest` names the quest in errors.
    virtual void ProceedTaskLinks(BaseTask& task, const std::vector<std::pair<const TaskNode*, BaseTask*>>& tasks,
                                  const std::string& quest) const;

protected:
    void CopyBase(BaseTask& task) const;
    static BaseTask* Find(const std::string& name, const std::vector<std::pair<const TaskNode*, BaseTask*>>& tasks,
                          const TaskNode& from, const std::string& quest);
};

struct ReachPointTaskNode : TaskNode {
    engine::Vec3 PointPosition{0};
    float AdditionalPointRadius = 0;
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct DriveToPointTaskNode : TaskNode {
    engine::Vec3 PointPosition{0};
    vehicles::VehicleList VehicleName = vehicles::VehicleList::None;
    float PointRadius = 2;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Any;
    std::unique_ptr<BaseTask> ToPo() const override;

protected:
    void CopyDrive(tasks::DriveToPointTask& task) const;
};

struct LeaveACarAtPointTaskNode : DriveToPointTaskNode {
    std::string AtPointDialog;
    float LeaveRange = 10;
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct StealAVehicleTaskNode : TaskNode {
    vehicles::VehicleList VehicleName = vehicles::VehicleList::None;
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Any;
    int MarksCount = 0;
    std::string MarksType = "Enter";
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct CollectItemTaskNode : TaskNode {
    int ItemCount = 1;
    quests::QwestPickupType QwestPickupType = quests::QwestPickupType::Phone;
    quests::Faction TagetFaction = quests::Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill", MarksTypePickUp = "Pickup";
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct MassacreTaskNode : TaskNode {
    int WeaponItemID = -1;
    int RequiredVictimsCount = 50;
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct ComboTaskNode : TaskNode {
    bool WeaponDependent = true;
    character::damage::WeaponNameList RequiredWeapon = character::damage::WeaponNameList::Any;
    int RequiredComboCount = 10;
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct CounterTaskNode : TaskNode {
    int Counts = 1;
    std::string ReturnTask;
    std::unique_ptr<BaseTask> ToPo() const override;
    void ProceedTaskLinks(BaseTask& task, const std::vector<std::pair<const TaskNode*, BaseTask*>>& tasks,
                          const std::string& quest) const override;
};

struct BuyGameItemTaskNode : TaskNode {
    int AddMoneyBeforeStartTask = 0;
    int ItemID = -1;
    bool InGems = false;
    std::unique_ptr<BaseTask> ToPo() const override;
};

struct QwestNode {
    std::string Name;    ///< The quest's Name (its save key).
    bool Active = true;  ///< An inactive quest node is left out with all its follow-ups.
    std::string QwestTitle;
    quests::UniversalReward Rewards;
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    int MMMark = -1;  ///< Index of the start mark among the minimap's quest marks.
    std::string StartDialog, EndDialog;
    engine::Vec3 StartPosition{0};
    float AdditionalPointRadius = 0;
    std::vector<std::unique_ptr<TaskNode>> Tasks;
    std::vector<QwestNode> FollowUps;

    std::unique_ptr<quests::Qwest> ToPo() const;
};

struct QwestMaker {
    /// The list of the quest tree, depth first. Throws engine::Error naming the quest on a
    /// duplicate name or a link to a missing task.
    static list::QwestList Rebuild(const std::vector<QwestNode>& container);
};

}  // namespace game::missions::authoring
