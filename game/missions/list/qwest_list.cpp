/*
 * Turns the quest list into JSON and back while keeping its web of pointers. Quests point at
 * parents and follow-ups, and tasks at their neighbours, so a shared object is written in full
 * once, with an $id, and as a $ref wherever it is met again. Reading walks the document
 * recursively and creates the objects, then runs the fixups that resolve references, and last
 * moves ownership from the loose maps into each TasksList and the returned list. Writer, Reader
 * and MakeTask have to agree on keys and kind names.
 */
#include "game/missions/list/qwest_list.h"

#include <functional>
#include <map>
#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/store/json_value.h"
#include "game/missions/tasks/chain_tasks.h"
#include "game/missions/tasks/item_tasks.h"
#include "game/missions/tasks/kill_tasks.h"
#include "game/missions/tasks/point_tasks.h"

namespace game::missions::list {
namespace {
using engine::json::Value;
using quests::BaseTask;
using quests::Qwest;
using namespace tasks;

// The vehicle kinds have no described names; the list writes these.
constexpr std::pair<vehicles::VehicleType, std::string_view> VehicleTypeNames[] = {
    {vehicles::VehicleType::None, "None"},       {vehicles::VehicleType::Car, "Car"},
    {vehicles::VehicleType::Any, "Any"},         {vehicles::VehicleType::Motorbike, "Motorbike"},
    {vehicles::VehicleType::Bicycle, "Bicycle"}, {vehicles::VehicleType::Tank, "Tank"},
    {vehicles::VehicleType::Copter, "Copter"},   {vehicles::VehicleType::Boat, "Boat"},
    {vehicles::VehicleType::Plane, "Plane"},     {vehicles::VehicleType::Mech, "Mech"},
};

// ---- writing -------------------------------------------------------------------------------

Value Vec(engine::Vec3 v) {
    Value out = Value::MakeObject();
    out.Set("x", v.x);
    out.Set("y", v.y);
    out.Set("z", v.z);
    return out;
}

template <class E>
Value Name(E value) {
    return Value(std::string(engine::EnumName(value)));
}

// As a non-template this overload is preferred to the one above for vehicle kinds. A value without
// a row in the table is written as Any, so a new kind needs its row to survive a round trip.
Value Name(vehicles::VehicleType type) {
    for (auto [value, name] : VehicleTypeNames)
        if (value == type) return Value(std::string(name));
    return Value("Any");
}

// Works in two steps: the constructor counts how many places lead to each object, and Quest and
// Task then write them. The count has to be complete before the first object is opened, because
// the $id stands at the head of an object, long before a second mention turns up.
class Writer {
public:
    // The walk dereferences each quest and each task in the lists, so neither may be null here.
    // Null links between them are allowed and are written as null.
    explicit Writer(const QwestList& list) {
        for (const auto& quest : list) {
            ++holders[quest.get()];
            if (quest->ParentQwest) ++holders[quest->ParentQwest];
            for (const Qwest* next : quest->QwestTree) ++holders[next];
            for (const auto& task : quest->TasksList) {
                ++holders[task.get()];
                for (const BaseTask* link : Links(*task)) ++holders[link];
            }
        }
    }

    // Take a parent A and its follow-up B, both in the list and without tasks: each is counted
    // twice. A is written with $id "1", B stands in full inside A's QwestTree with $id "2" and
    // names its parent as $ref "1", and B's own place in the list becomes $ref "2".
    Value Quest(const Qwest* quest) {
        if (!quest) return Value();
        if (auto ref = RefTo(quest)) return *ref;
        Value out = Open(quest, nullptr);
        out.Set("Name", quest->Name);
        out.Set("QwestTitle", quest->QwestTitle);
        out.Set("Rewards", Reward(quest->Rewards));
        out.Set("ShowQwestCompletePanel", quest->ShowQwestCompletePanel);
        out.Set("TimerValue", quest->TimerValue);
        out.Set("RepeatableQuest", quest->RepeatableQuest);
        out.Set("MMMarkId", quest->MMMarkId);
        // The key is written as null whatever the quest, and the reader takes nothing from it.
        out.Set("MarkForMiniMap", Value());
        Value tasks = Value::MakeArray();
        for (const auto& task : quest->TasksList) tasks.Append(Task(task.get()));
        out.Set("TasksList", std::move(tasks));
        out.Set("ParentQwest", Quest(quest->ParentQwest));
        Value tree = Value::MakeArray();
        for (const Qwest* next : quest->QwestTree) tree.Append(Quest(next));
        out.Set("QwestTree", std::move(tree));
        out.Set("StartPosition", Vec(quest->StartPosition));
        out.Set("AdditionalStartPointRadius", quest->AdditionalStartPointRadius);
        out.Set("StartDialog", quest->StartDialog);
        out.Set("EndDialog", quest->EndDialog);
        return out;
    }

private:
    // Has to return every task pointer that Task and KindMembers write. A pointer left out here is
    // not counted, so its target may get no id, and RefTo then throws from ids.at when it meets
    // that target again.
    static std::vector<const BaseTask*> Links(const BaseTask& task) {
        std::vector<const BaseTask*> links;
        if (task.NextTask) links.push_back(task.NextTask);
        if (task.PrevTask) links.push_back(task.PrevTask);
        if (auto* counter = dynamic_cast<const CounterTask*>(&task); counter && counter->ReturnTask)
            links.push_back(counter->ReturnTask);
        return links;
    }

    // An object already written, or still being written further up the recursion, is answered with
    // a reference. This is what ends the cycles between NextTask and PrevTask and between parent
    // and follow-up.
    std::optional<Value> RefTo(const void* object) {
        if (!written.contains(object)) return std::nullopt;
        Value ref = Value::MakeObject();
        ref.Set("$ref", ids.at(object));
        return ref;
    }

    Value Open(const void* object, const char* type) {
        // Marked before any member is written, so a link back to this object from inside its own
        // members finds it and does not recurse for ever.
        written.insert(object);
        Value out = Value::MakeObject();
        // Only shared objects carry an $id. Quests and tasks draw their numbers from one series,
        // in the order in which they are opened.
        if (holders[object] > 1) {
            ids[object] = std::to_string(nextId++);
            out.Set("$id", ids[object]);
        }
        if (type) out.Set("$type", std::string(TaskTypePrefix) + type);
        return out;
    }

    static Value Reward(const quests::UniversalReward& reward) {
        Value out = Value::MakeObject();
        out.Set("ExperienceReward", reward.ExperienceReward);
        out.Set("MoneyReward", reward.MoneyReward);
        out.Set("RewardInGems", reward.RewardInGems);
        out.Set("ItemRewardID", reward.ItemRewardID);
        Value relations = Value::MakeArray();
        for (const auto& relation : reward.RelationRewards) {
            Value entry = Value::MakeObject();
            entry.Set("Faction", Name(relation.Faction));
            entry.Set("ChangeRelationValue", relation.ChangeRelationValue);
            relations.Append(std::move(entry));
        }
        out.Set("RelationRewards", std::move(relations));
        return out;
    }

    // A chain nests along NextTask. For a list of A and B that point at each other, the first slot
    // holds A in full with B in full inside it, B's PrevTask is a $ref to A, and the second slot
    // is just a $ref to B.
    Value Task(const BaseTask* task) {
        if (!task) return Value();
        if (auto ref = RefTo(task)) return *ref;
        Value out = Open(task, task->KindName());
        out.Set("TaskText", task->TaskText);
        out.Set("NextTask", Task(task->NextTask));
        out.Set("PrevTask", Task(task->PrevTask));
        out.Set("AdditionalTimer", task->AdditionalTimer);
        out.Set("DialogData", task->DialogData);
        out.Set("EndDialogData", task->EndDialogData);
        KindMembers(*task, out);
        return out;
    }

    void KindMembers(const BaseTask& task, Value& out) {
        // At most one branch runs, so a derived kind must be tested before its base:
        // LeaveACarAtPointTask is also a DriveToPointTask and would lose Range and AtPointDialog
        // if that test came first.
        if (auto* t = dynamic_cast<const ReachPointTask*>(&task)) {
            out.Set("PointPosition", Vec(t->PointPosition));
            out.Set("AdditionalPointRadius", t->AdditionalPointRadius);
        } else if (auto* l = dynamic_cast<const LeaveACarAtPointTask*>(&task)) {
            out.Set("PointPosition", Vec(l->PointPosition));
            out.Set("SpecificVehicleName", Name(l->SpecificVehicleName));
            out.Set("VehicleType", Name(l->VehicleType));
            out.Set("Range", l->Range);
            out.Set("PointRadius", l->PointRadius);
            out.Set("AtPointDialog", l->AtPointDialog);
        } else if (auto* d = dynamic_cast<const DriveToPointTask*>(&task)) {
            out.Set("PointPosition", Vec(d->PointPosition));
            out.Set("SpecificVehicleName", Name(d->SpecificVehicleName));
            out.Set("PointRadius", d->PointRadius);
            out.Set("VehicleType", Name(d->VehicleType));
        } else if (auto* s = dynamic_cast<const StealAVehicleTask*>(&task)) {
            out.Set("SpecificVehicleName", Name(s->SpecificVehicleName));
            out.Set("VehicleType", Name(s->VehicleType));
            out.Set("countVisualMarks", s->countVisualMarks);
            out.Set("markVisualType", s->markVisualType);
        } else if (auto* c = dynamic_cast<const CollectItemsTask*>(&task)) {
            out.Set("InitialCountToCollect", c->InitialCountToCollect);
            out.Set("PickupType", Name(c->PickupType));
            out.Set("TargetFaction", Name(c->TargetFaction));
            out.Set("MarksCount", c->MarksCount);
            out.Set("MarksTypeNPC", c->MarksTypeNPC);
            out.Set("MarksTypePickUp", c->MarksTypePickUp);
        } else if (auto* m = dynamic_cast<const MassacreTask*>(&task)) {
            out.Set("WeaponItemID", m->WeaponItemID);
            out.Set("RequiredVictimsCount", m->RequiredVictimsCount);
            out.Set("MarksCount", m->MarksCount);
        } else if (auto* k = dynamic_cast<const ComboTask*>(&task)) {
            out.Set("WeaponDependent", k->WeaponDependent);
            out.Set("RequiredWeapon", Name(k->RequiredWeapon));
            out.Set("RequiredComboCount", k->RequiredComboCount);
        } else if (auto* n = dynamic_cast<const CounterTask*>(&task)) {
            out.Set("TaskChecksCount", n->TaskChecksCount);
            out.Set("ReturnTask", Task(n->ReturnTask));
        } else if (auto* b = dynamic_cast<const BuyGameItemTask*>(&task)) {
            out.Set("ItemID", b->ItemID);
            out.Set("AddMoneyBeforeStartTask", b->AddMoneyBeforeStartTask);
            out.Set("InGems", b->InGems);
        }
    }

    // The number of list slots and links that lead to each object, by its address; more than one
    // means that it needs an id.
    std::map<const void*, int> holders;
    std::map<const void*, std::string> ids;
    std::set<const void*> written;
    int nextId = 1;
};

// ---- reading -------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::string_view place) : place(place) {}

    // The order of the steps matters: all objects are created first, then the references are
    // resolved, and only then is ownership handed out, as a slot given by a $ref is null until its
    // fixup has run.
    QwestList Read(const Value& document) {
        if (!document.IsArray()) Fail("the quest list is not an array");
        std::vector<Qwest*> order(document.Items().size(), nullptr);
        // The setter keeps the place in the list, so a quest that is filled in later by a fixup
        // still lands in its own slot.
        for (std::size_t i = 0; i < document.Items().size(); ++i)
            Quest(document.Items()[i], [&order, i](Qwest* q) { order[i] = q; });
        // References may point forward, so they wait until the whole document has been read and
        // every $id is known.
        for (auto& fixup : fixups) fixup();
        for (auto& [quest, taskOrder] : taskOrders)
            for (BaseTask* task : taskOrder) {
                // A task has a single owner, the quest whose TasksList names it. Its entry leaves
                // looseTasks with the move, so a second listing, in this quest or another, finds
                // nothing and fails. Moving the unique_ptr does not move the task, so the links to
                // it stay valid.
                auto owned = looseTasks.find(task);
                if (owned == looseTasks.end()) Fail("a task is listed twice", quest->Name);
                quest->TasksList.push_back(std::move(owned->second));
                looseTasks.erase(owned);
            }
        QwestList list;
        for (Qwest* quest : order) {
            // The same rule holds for quests: a null slot or a second mention of one quest has no
            // entry left in looseQuests and ends the read.
            auto owned = looseQuests.find(quest);
            if (!quest || owned == looseQuests.end()) Fail("a quest is listed twice or is empty");
            list.push_back(std::move(owned->second));
            looseQuests.erase(owned);
        }
        // Quests defined only inside another quest's ParentQwest or QwestTree follow the listed
        // ones. The list has to own them too, or the pointers to them would dangle once the reader
        // is gone.
        for (auto& [quest, owned] : looseQuests) list.push_back(std::move(owned));
        return list;
    }

private:
    // Builds the message from the place, the quest if one is given, and the reason, for example:
    // list: quest "Q1": a task is listed twice.
    [[noreturn]] void Fail(const std::string& what, const std::string& quest = {}) const {
        throw engine::Error(std::string(place) + (quest.empty() ? "" : ": quest \"" + quest + "\"") + ": " + what);
    }

    // An explicit null counts as a missing member, so each getter built on this gives its fallback
    // for both.
    static const Value* Member(const Value& object, std::string_view key) {
        const Value* found = object.Find(key);
        return found && !found->IsNull() ? found : nullptr;
    }
    static std::string Str(const Value& o, std::string_view key) {
        const Value* v = Member(o, key);
        return v ? v->AsString() : std::string();
    }
    static int Int(const Value& o, std::string_view key, int fallback) {
        const Value* v = Member(o, key);
        return v ? static_cast<int>(v->AsInteger()) : fallback;
    }
    static float Float(const Value& o, std::string_view key, float fallback) {
        const Value* v = Member(o, key);
        return v ? static_cast<float>(v->AsDouble()) : fallback;
    }
    static bool Bool(const Value& o, std::string_view key, bool fallback) {
        const Value* v = Member(o, key);
        return v ? v->AsBool() : fallback;
    }
    static engine::Vec3 Vec(const Value& o, std::string_view key) {
        const Value* v = Member(o, key);
        if (!v) return engine::Vec3(0);
        return {Float(*v, "x", 0), Float(*v, "y", 0), Float(*v, "z", 0)};
    }
    // Takes either a number, which is cast to the enumerator, or a name. A missing member gives
    // the fallback, while an unknown name ends the read, so a misspelt name does not pass as the
    // default.
    template <class E>
    E Enum(const Value& o, std::string_view key, E fallback) const {
        const Value* v = Member(o, key);
        if (!v) return fallback;
        if (v->IsInteger()) return static_cast<E>(v->AsInteger());
        if (auto value = engine::EnumFromName<E>(v->AsString())) return *value;
        Fail("unknown " + std::string(key) + " \"" + v->AsString() + "\"", currentQuest);
    }
    // The counterpart of Name for vehicle kinds, going through the same table. A missing member
    // means Any, so the task does not narrow the kind.
    vehicles::VehicleType Type(const Value& o, std::string_view key) const {
        const Value* v = Member(o, key);
        if (!v) return vehicles::VehicleType::Any;
        if (v->IsInteger()) return static_cast<vehicles::VehicleType>(v->AsInteger());
        for (auto [value, name] : VehicleTypeNames)
            if (name == v->AsString()) return value;
        Fail("unknown VehicleType \"" + v->AsString() + "\"", currentQuest);
    }

    // The result goes to a setter and not to a return value, because a $ref cannot be answered
    // yet: its setter is kept in a fixup and called later. An object written in full is created
    // and handed over at once, before its members are read.
    void Quest(const Value& v, std::function<void(Qwest*)> set) {
        if (v.IsNull()) return set(nullptr);
        if (const Value* ref = v.Find("$ref")) {
            const std::string id = ref->AsString();
            fixups.push_back([this, id, set] {
                auto found = questIds.find(id);
                if (found == questIds.end()) Fail("no quest has the id " + id);
                set(found->second);
            });
            return;
        }
        auto owned = std::make_unique<Qwest>();
        Qwest* quest = owned.get();
        looseQuests[quest] = std::move(owned);
        // Filed under its id before any nested value is read; the lookups happen later, in the
        // fixups.
        if (const Value* id = v.Find("$id")) questIds[id->AsString()] = quest;
        set(quest);
        // Quests nest through ParentQwest and QwestTree, so the outer name is put back at the end;
        // errors in the rest of the outer quest then name the right one.
        const std::string outer = currentQuest;
        currentQuest = quest->Name = Str(v, "Name");
        quest->QwestTitle = Str(v, "QwestTitle");
        if (const Value* reward = Member(v, "Rewards")) quest->Rewards = Reward(*reward);
        quest->ShowQwestCompletePanel = Bool(v, "ShowQwestCompletePanel", true);
        quest->TimerValue = Float(v, "TimerValue", 0);
        quest->RepeatableQuest = Bool(v, "RepeatableQuest", false);
        quest->MMMarkId = Int(v, "MMMarkId", -1);
        quest->StartPosition = Vec(v, "StartPosition");
        quest->AdditionalStartPointRadius = Float(v, "AdditionalStartPointRadius", 0);
        quest->StartDialog = Str(v, "StartDialog");
        quest->EndDialog = Str(v, "EndDialog");
        auto& taskOrder = taskOrders.emplace_back(quest, std::vector<BaseTask*>{}).second;
        if (const Value* list = Member(v, "TasksList")) {
            taskOrder.resize(list->Items().size(), nullptr);
            // The setters keep an index and not a reference to taskOrder: quests read later add to
            // taskOrders, which may move its elements before a fixup writes the slot. For the same
            // reason taskOrder must not be used after the nested quests below.
            const std::size_t slot = taskOrders.size() - 1;
            for (std::size_t i = 0; i < list->Items().size(); ++i)
                Task(list->Items()[i], [this, slot, i](BaseTask* t) { taskOrders[slot].second[i] = t; });
        }
        // The quest pointer can be captured by value because the object stays at its address on
        // the heap while its owner moves from looseQuests to the list.
        if (const Value* parent = Member(v, "ParentQwest"))
            Quest(*parent, [quest](Qwest* p) { quest->ParentQwest = p; });
        if (const Value* tree = Member(v, "QwestTree"))
            for (const Value& next : tree->Items())
                Quest(next, [quest](Qwest* n) {
                    if (n) quest->QwestTree.push_back(n);
                });
        currentQuest = outer;
    }

    quests::UniversalReward Reward(const Value& v) const {
        quests::UniversalReward reward;
        reward.ExperienceReward = Int(v, "ExperienceReward", 0);
        reward.MoneyReward = Int(v, "MoneyReward", 0);
        reward.RewardInGems = Bool(v, "RewardInGems", false);
        reward.ItemRewardID = Int(v, "ItemRewardID", -1);
        if (const Value* relations = Member(v, "RelationRewards"))
            for (const Value& entry : relations->Items())
                reward.RelationRewards.push_back(
                    {Enum(entry, "Faction", quests::Faction::NoneFaction), Float(entry, "ChangeRelationValue", 0)});
        return reward;
    }

    // Follows the same pattern as Quest. The task belongs to looseTasks until Read moves it into
    // the TasksList that names it; the links set here do not own it.
    void Task(const Value& v, std::function<void(BaseTask*)> set) {
        if (v.IsNull()) return set(nullptr);
        if (const Value* ref = v.Find("$ref")) {
            const std::string id = ref->AsString();
            // Copied now, since currentQuest has changed by the time the fixup runs and the error
            // should name the quest that holds the reference.
            const std::string quest = currentQuest;
            fixups.push_back([this, id, set, quest] {
                auto found = taskIds.find(id);
                if (found == taskIds.end()) Fail("no task has the id " + id, quest);
                set(found->second);
            });
            return;
        }
        // The type name is accepted with or without the prefix that Writer puts before it. A
        // missing type gives a plain BaseTask; an unknown one ends the read.
        std::string type = Str(v, "$type");
        if (type.starts_with(TaskTypePrefix)) type.erase(0, TaskTypePrefix.size());
        std::unique_ptr<BaseTask> owned = MakeTask(type.empty() ? "BaseTask" : type);
        if (!owned) Fail("unknown task kind \"" + type + "\"", currentQuest);
        BaseTask* task = owned.get();
        looseTasks[task] = std::move(owned);
        if (const Value* id = v.Find("$id")) taskIds[id->AsString()] = task;
        set(task);
        task->TaskText = Str(v, "TaskText");
        task->AdditionalTimer = Float(v, "AdditionalTimer", 0);
        task->DialogData = Str(v, "DialogData");
        task->EndDialogData = Str(v, "EndDialogData");
        // A task written in full here is created by the recursion, and its slot in TasksList, a
        // $ref to it, is filled by a fixup. Both lead to the same object.
        if (const Value* next = Member(v, "NextTask")) Task(*next, [task](BaseTask* t) { task->NextTask = t; });
        if (const Value* prev = Member(v, "PrevTask")) Task(*prev, [task](BaseTask* t) { task->PrevTask = t; });
        KindMembers(v, *task);
    }

    void KindMembers(const Value& v, BaseTask& task) {
        using vehicles::VehicleList;
        if (auto* t = dynamic_cast<ReachPointTask*>(&task)) {
            t->PointPosition = Vec(v, "PointPosition");
            t->AdditionalPointRadius = Float(v, "AdditionalPointRadius", 0);
        } else if (auto* d = dynamic_cast<DriveToPointTask*>(&task)) {
            // These members belong to DriveToPointTask, so a LeaveACarAtPointTask takes them
            // through this branch and adds its own two below. A missing PointRadius becomes 2 and
            // a missing Range 10.
            d->PointPosition = Vec(v, "PointPosition");
            d->SpecificVehicleName = Enum(v, "SpecificVehicleName", VehicleList::None);
            d->PointRadius = Float(v, "PointRadius", 2);
            d->VehicleType = Type(v, "VehicleType");
            if (auto* l = dynamic_cast<LeaveACarAtPointTask*>(&task)) {
                l->Range = Float(v, "Range", 10);
                l->AtPointDialog = Str(v, "AtPointDialog");
            }
        } else if (auto* s = dynamic_cast<StealAVehicleTask*>(&task)) {
            s->SpecificVehicleName = Enum(v, "SpecificVehicleName", VehicleList::None);
            s->VehicleType = Type(v, "VehicleType");
            s->countVisualMarks = Int(v, "countVisualMarks", 0);
            s->markVisualType = Str(v, "markVisualType");
        } else if (auto* c = dynamic_cast<CollectItemsTask*>(&task)) {
            c->InitialCountToCollect = Int(v, "InitialCountToCollect", 1);
            c->PickupType = Enum(v, "PickupType", quests::QwestPickupType::Phone);
            c->TargetFaction = Enum(v, "TargetFaction", quests::Faction::NoneFaction);
            c->MarksCount = Int(v, "MarksCount", 2);
            c->MarksTypeNPC = Str(v, "MarksTypeNPC");
            c->MarksTypePickUp = Str(v, "MarksTypePickUp");
        } else if (auto* m = dynamic_cast<MassacreTask*>(&task)) {
            m->WeaponItemID = Int(v, "WeaponItemID", -1);
            m->RequiredVictimsCount = Int(v, "RequiredVictimsCount", 50);
            m->MarksCount = Int(v, "MarksCount", 3);
        } else if (auto* k = dynamic_cast<ComboTask*>(&task)) {
            k->WeaponDependent = Bool(v, "WeaponDependent", true);
            k->RequiredWeapon = Enum(v, "RequiredWeapon", character::damage::WeaponNameList::Any);
            k->RequiredComboCount = Int(v, "RequiredComboCount", 10);
        } else if (auto* n = dynamic_cast<CounterTask*>(&task)) {
            n->TaskChecksCount = Int(v, "TaskChecksCount", 1);
            // ReturnTask may point back at a task earlier in the chain; it then arrives as a $ref
            // and is set by a fixup.
            if (const Value* back = Member(v, "ReturnTask")) Task(*back, [n](BaseTask* t) { n->ReturnTask = t; });
        } else if (auto* b = dynamic_cast<BuyGameItemTask*>(&task)) {
            b->ItemID = Int(v, "ItemID", -1);
            b->AddMoneyBeforeStartTask = Int(v, "AddMoneyBeforeStartTask", 0);
            b->InGems = Bool(v, "InGems", false);
        }
    }

    // A view, not a copy: the caller's string must live as long as the reader.
    std::string_view place;
    std::string currentQuest;
    // Quest and task ids are looked up apart, so a $ref in a task's place cannot resolve to a
    // quest.
    std::map<std::string, Qwest*> questIds;
    std::map<std::string, BaseTask*> taskIds;
    // Owns each object from its creation until Read hands it on; if the read throws, the objects
    // still held here are freed with the reader.
    std::map<Qwest*, std::unique_ptr<Qwest>> looseQuests;
    std::map<BaseTask*, std::unique_ptr<BaseTask>> looseTasks;
    // The tasks of each quest in document order, with null in a slot whose reference is still
    // open.
    std::vector<std::pair<Qwest*, std::vector<BaseTask*>>> taskOrders;
    std::vector<std::function<void()>> fixups;
};
}  // namespace

// The one place that maps a kind name to a class. A new kind needs its line here, with the name
// its KindName gives, and a branch in both KindMembers functions if it has members of its own. An
// unknown name returns null, which the reader turns into an error.
std::unique_ptr<BaseTask> MakeTask(std::string_view kindName) {
    if (kindName == "BaseTask") return std::make_unique<BaseTask>();
    if (kindName == "ReachPointTask") return std::make_unique<ReachPointTask>();
    if (kindName == "DriveToPointTask") return std::make_unique<DriveToPointTask>();
    if (kindName == "LeaveACarAtPointTask") return std::make_unique<LeaveACarAtPointTask>();
    if (kindName == "StealAVehicleTask") return std::make_unique<StealAVehicleTask>();
    if (kindName == "CollectItemsTask") return std::make_unique<CollectItemsTask>();
    if (kindName == "MassacreTask") return std::make_unique<MassacreTask>();
    if (kindName == "ComboTask") return std::make_unique<ComboTask>();
    if (kindName == "CounterTask") return std::make_unique<CounterTask>();
    if (kindName == "BuyGameItemTask") return std::make_unique<BuyGameItemTask>();
    return nullptr;
}

QwestList ReadQwestList(std::string_view text, std::string_view place) {
    // The try covers the walk as well as the parsing, so a json error raised while a member is
    // read also reaches the caller as an engine::Error with the place in front.
    try {
        return Reader(place).Read(engine::json::Parse(text, place));
    } catch (const engine::json::Error& error) {
        throw engine::Error(std::string(place) + ": " + error.what());
    }
}

std::string WriteQwestList(const QwestList& quests) {
    // One writer serves the whole list, because the counts, the ids and the record of what is
    // already written must span all quests; a quest nested in an earlier one is then only a $ref
    // here.
    Writer writer(quests);
    Value list = Value::MakeArray();
    for (const auto& quest : quests) list.Append(writer.Quest(quest.get()));
    return engine::json::Write(list);
}

}  // namespace game::missions::list
