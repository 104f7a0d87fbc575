/*
 * Builds the game's quests and tasks out of authoring nodes. Each quest is made in two passes:
 * ToPo of every task node creates and fills a task, then ProceedTaskLinks turns node names into
 * pointers between the finished tasks. QwestMaker walks the quest tree, joins parents and
 * follow-ups and returns one flat list. The list owns the quests and each quest owns its tasks;
 * all links between them are plain pointers, valid only while the list lives.
 */
#include "game/missions/authoring/qwest_nodes.h"

#include <set>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace game::missions::authoring {
using namespace tasks;
using Collected = std::vector<std::pair<const TaskNode*, BaseTask*>>;

// Every ToPo goes through this for the common fields. Links are left out on purpose, as the tasks
// they point to may not exist yet.
void TaskNode::CopyBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.AdditionalTimer = AdditionalTimer;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
}

std::unique_ptr<BaseTask> TaskNode::ToPo() const {
    auto task = std::make_unique<BaseTask>();
    CopyBase(*task);
    return task;
}

// Names are looked up within one quest only, so a task cannot link into another. An empty name
// means no link and gives null, while an unknown one throws.
BaseTask* TaskNode::Find(const std::string& name, const Collected& tasks, const TaskNode& from,
                         const std::string& quest) {
    if (name.empty()) return nullptr;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i].first->Name == name) return tasks[i].second;
    // Only for the message: the position of the node that holds the bad link. In quest "Q", task
    // "b" at index 1 linking to a missing "x" is reported as Q->b(1)-x(-1), where -1 marks the
    // target as not found.
    std::size_t index = 0;
    while (index < tasks.size() && tasks[index].first != &from) ++index;
    throw engine::Error(engine::Format("quest \"{4}\": TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ",
                                       from.Name, static_cast<int>(index), name, -1, quest));
}

// Overwrites both links even when the names are empty, which is how a node without links clears
// the chain made in QwestNode::ToPo.
void TaskNode::ProceedTaskLinks(BaseTask& task, const Collected& tasks, const std::string& quest) const {
    task.NextTask = Find(NextTask, tasks, *this, quest);
    task.PrevTask = Find(PrevTask, tasks, *this, quest);
}

std::unique_ptr<BaseTask> ReachPointTaskNode::ToPo() const {
    auto task = std::make_unique<ReachPointTask>();
    CopyBase(*task);
    task->PointPosition = PointPosition;
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

// Separate from ToPo so that LeaveACarAtPointTaskNode can fill its own task class with the same
// fields; calling the base ToPo there would create a plain DriveToPointTask.
void DriveToPointTaskNode::CopyDrive(DriveToPointTask& task) const {
    CopyBase(task);
    task.PointPosition = PointPosition;
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
}

std::unique_ptr<BaseTask> DriveToPointTaskNode::ToPo() const {
    auto task = std::make_unique<DriveToPointTask>();
    CopyDrive(*task);
    return task;
}

std::unique_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() const {
    auto task = std::make_unique<LeaveACarAtPointTask>();
    CopyDrive(*task);
    task->Range = LeaveRange;
    task->AtPointDialog = AtPointDialog;
    return task;
}

std::unique_ptr<BaseTask> StealAVehicleTaskNode::ToPo() const {
    auto task = std::make_unique<StealAVehicleTask>();
    CopyBase(*task);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

std::unique_ptr<BaseTask> CollectItemTaskNode::ToPo() const {
    auto task = std::make_unique<CollectItemsTask>();
    CopyBase(*task);
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

std::unique_ptr<BaseTask> MassacreTaskNode::ToPo() const {
    auto task = std::make_unique<MassacreTask>();
    CopyBase(*task);
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    return task;
}

std::unique_ptr<BaseTask> ComboTaskNode::ToPo() const {
    auto task = std::make_unique<ComboTask>();
    CopyBase(*task);
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

// ReturnTask is not set here but in ProceedTaskLinks, as it is a link like the other two.
std::unique_ptr<BaseTask> CounterTaskNode::ToPo() const {
    auto task = std::make_unique<CounterTask>();
    CopyBase(*task);
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const Collected& tasks, const std::string& quest) const {
    TaskNode::ProceedTaskLinks(task, tasks, quest);
    // The cast relies on the task having been made by this node's own ToPo, which the pairs in
    // `collected` guarantee. An override of ToPo in a derived node must still return a
    // CounterTask.
    static_cast<CounterTask&>(task).ReturnTask = Find(ReturnTask, tasks, *this, quest);
}

std::unique_ptr<BaseTask> BuyGameItemTaskNode::ToPo() const {
    auto task = std::make_unique<BuyGameItemTask>();
    CopyBase(*task);
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->ItemID = ItemID;
    task->InGems = InGems;
    return task;
}

std::unique_ptr<quests::Qwest> QwestNode::ToPo() const {
    auto quest = std::make_unique<quests::Qwest>();
    Collected collected;
    std::set<std::string> names;
    for (const auto& node : Tasks) {
        // Find returns the first match, so a repeated name would make links ambiguous. Two tasks
        // without a name count as duplicates too.
        if (!names.insert(node->Name).second)
            throw engine::Error("quest \"" + Name + "\": two tasks are named \"" + node->Name + "\"");
        auto task = node->ToPo();
        if (!quest->TasksList.empty()) {
            quest->TasksList.back()->NextTask = task.get();
            task->PrevTask = quest->TasksList.back().get();
        }
        // The raw pointer is taken before the move below empties `task`. The object itself stays
        // at the same address, so the pointer remains good.
        collected.emplace_back(node.get(), task.get());
        quest->TasksList.push_back(std::move(task));
    }
    // Runs after the loop because a link may point forward to a task made later. Three tasks
    // without Next or Prev names end up with no links at all, whatever the chain above set.
    for (auto& [node, task] : collected) node->ProceedTaskLinks(*task, collected, Name);
    quest->Name = Name;
    quest->QwestTitle = QwestTitle;
    quest->Rewards = Rewards;
    quest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest->TimerValue = TimerValue;
    quest->RepeatableQuest = RepeatableQuest;
    quest->StartDialog = StartDialog;
    quest->EndDialog = EndDialog;
    quest->MMMarkId = MMMark;
    quest->StartPosition = StartPosition;
    quest->AdditionalStartPointRadius = AdditionalPointRadius;
    return quest;
}

namespace {
// Puts a quest in the list before its follow-ups: A with follow-ups B and D, where B has C, gives
// A, B, C, D. The set of names is shared by the whole tree, so equal names clash even in different
// branches. An inactive quest returns before its name is recorded, so that name stays free.
void Bypass(const QwestNode& node, quests::Qwest* parent, list::QwestList& out, std::set<std::string>& names) {
    if (!node.Active) return;
    if (node.Name.empty()) throw engine::Error("a quest has no name");
    if (!names.insert(node.Name).second) throw engine::Error("quest \"" + node.Name + "\": the name is taken twice");
    auto quest = node.ToPo();
    // Kept because `quest` is empty after the move into the list, while the follow-ups still need
    // their parent's address.
    quests::Qwest* self = quest.get();
    if (parent) {
        self->ParentQwest = parent;
        parent->QwestTree.push_back(self);
    }
    out.push_back(std::move(quest));
    for (const QwestNode& next : node.FollowUps) Bypass(next, self, out, names);
}
}  // namespace

list::QwestList QwestMaker::Rebuild(const std::vector<QwestNode>& container) {
    list::QwestList out;
    std::set<std::string> names;
    for (const QwestNode& node : container) Bypass(node, nullptr, out, names);
    return out;
}

}  // namespace game::missions::authoring
