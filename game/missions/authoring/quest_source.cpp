/*
 * Turns the JSON text of the quest source into a tree of QwestNode values and, through QwestMaker,
 * into the text of the quest list. The world to check against is built first: ReadPlanPlaces gives
 * places and island size, then AddCatalogueIds adds item ids to the same object. SourceReader
 * walks the document recursively, quest by quest, and stops at the first bad value with an
 * exception, so no partial tree comes out. Task links stay plain names here and are resolved when
 * the nodes are built into quests.
 */
#include "game/missions/authoring/quest_source.h"

#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/store/json_value.h"

namespace game::missions::authoring {
namespace {
using engine::json::Value;

/// Height of a walking point over the street: the player's sensor passes through it.
constexpr float PointHeight = 1;

// Holds a view of the source's name and a reference to the world, so both must outlive the reader.
// One reader serves one document, as the quest name and the start mark count are kept between
// calls.
class SourceReader {
public:
    SourceReader(std::string_view source, const AuthoringWorld& checked) : place(source), world(checked) {}

    std::vector<QwestNode> Read(const Value& document) {
        if (!document.IsObject()) throw engine::Error(std::string(place) + ": the source is not an object");
        // Has to be read before the quests, since Quest checks each mark against it. Without the
        // key it is 0, and then a quest with mark 0 or higher fails.
        startMarks = Int(document, "StartMarks", 0);
        std::vector<QwestNode> quests;
        if (const Value* list = document.Find("Quests"))
            for (const Value& entry : list->Items()) quests.push_back(Quest(entry));
        return quests;
    }

private:
    // Names the quest held in `quest` at that moment. Being [[noreturn]], it lets Enum and
    // MakeNode end on a call to it without a return value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw engine::Error(std::string(place) + ": quest \"" + quest + "\": " + what);
    }
    // This and the three readers below treat a missing key and a value of another JSON type alike:
    // both give the fallback, here an empty string.
    static std::string Str(const Value& o, std::string_view key) {
        const Value* v = o.Find(key);
        return v && v->IsString() ? v->AsString() : std::string();
    }
    static int Int(const Value& o, std::string_view key, int fallback) {
        const Value* v = o.Find(key);
        return v && v->IsNumber() ? static_cast<int>(v->AsInteger()) : fallback;
    }
    static float Float(const Value& o, std::string_view key, float fallback) {
        const Value* v = o.Find(key);
        return v && v->IsNumber() ? static_cast<float>(v->AsDouble()) : fallback;
    }
    static bool Bool(const Value& o, std::string_view key, bool fallback) {
        const Value* v = o.Find(key);
        return v && v->IsBool() ? v->AsBool() : fallback;
    }

    // An absent or empty name gives the fallback, while a name that the enum lacks is an error, so
    // a misspelt value does not turn into the default. `what` only words the message.
    template <class E>
    E Enum(const Value& o, std::string_view key, E fallback, const char* what) const {
        const std::string name = Str(o, key);
        if (name.empty()) return fallback;
        if (auto value = engine::EnumFromName<E>(name)) return *value;
        Fail(std::string("unknown ") + what + " \"" + name + "\"");
    }

    vehicles::VehicleType Type(const Value& o) const {
        static const std::map<std::string, vehicles::VehicleType> types{
            {"Any", vehicles::VehicleType::Any},
            {"Car", vehicles::VehicleType::Car},
            {"Motorbike", vehicles::VehicleType::Motorbike},
            {"Bicycle", vehicles::VehicleType::Bicycle},
            {"Tank", vehicles::VehicleType::Tank},
            {"Copter", vehicles::VehicleType::Copter},
            {"Mech", vehicles::VehicleType::Mech},
        };
        const std::string name = Str(o, "VehicleType");
        if (name.empty()) return vehicles::VehicleType::Any;
        auto found = types.find(name);
        if (found == types.end()) Fail("unknown vehicle kind \"" + name + "\"");
        return found->second;
    }

    // The fallback applies only when the key is absent. A key that is present but empty or not a
    // string reads as "", which is not among MarkKinds, and fails. To ask for no mark, the source
    // writes "None".
    std::string Mark(const Value& o, std::string_view key, const std::string& fallback) const {
        const std::string kind = o.Find(key) ? Str(o, key) : fallback;
        if (!MarkKinds().contains(kind)) Fail("unknown mark kind \"" + kind + "\"");
        return kind;
    }

    // -1 stands for no item and is also what a missing key gives. With noneAllowed it passes
    // without a lookup; otherwise it has to be in the catalogue like any other id.
    int Item(const Value& o, std::string_view key, bool noneAllowed) const {
        const int id = Int(o, key, -1);
        if (id == -1 && noneAllowed) return id;
        if (!world.ItemIds.contains(id)) Fail("unknown item " + std::to_string(id));
        return id;
    }

    // A string is looked up among the plan's places, and an array is taken as x and z. Only the
    // array form is compared with the island's size, axis by axis and with the edge included: for
    // a half size of 450, [450, -450] passes and [451, 0] fails. There is no default, so a missing
    // point is an error.
    engine::Vec3 Point(const Value& o, std::string_view key) const {
        const Value* v = o.Find(key);
        if (!v) Fail("a point is missing (" + std::string(key) + ")");
        if (v->IsString()) {
            auto found = world.Places.find(v->AsString());
            if (found == world.Places.end())
                Fail("the point \"" + v->AsString() + "\" cannot be reached: no such place");
            return found->second;
        }
        if (!v->IsArray() || v->Items().size() != 2) Fail("a point is a place name or [x, z]");
        const float x = static_cast<float>(v->Items()[0].AsDouble());
        const float z = static_cast<float>(v->Items()[1].AsDouble());
        if (std::abs(x) > world.LandHalf || std::abs(z) > world.LandHalf)
            Fail("the point [" + engine::FloatText(x) + ", " + engine::FloatText(z) +
                 "] cannot be reached: it is at sea");
        return {x, PointHeight, z};
    }

    // Rewrites a dialog from the source's short form into the JSON text that a task or quest
    // carries, with the keys DialogName and Replics that ParseDialog looks for. A line ["A",
    // "Hello"] becomes {"Actor": "A", "Replica": "Hello"}. Without a dialog object the result is
    // an empty string, not an empty JSON object.
    static std::string Dialog(const Value& o, std::string_view key) {
        const Value* v = o.Find(key);
        if (!v || !v->IsObject()) return {};
        Value dialog = Value::MakeObject();
        dialog.Set("DialogName", Str(*v, "Name"));
        dialog.Set("SaveDialog", false);
        Value lines = Value::MakeArray();
        if (const Value* source = v->Find("Lines"))
            for (const Value& line : source->Items()) {
                Value replica = Value::MakeObject();
                replica.Set("Actor", line.Items().at(0).AsString());
                replica.Set("Replica", line.Items().at(1).AsString());
                lines.Append(std::move(replica));
            }
        dialog.Set("Replics", std::move(lines));
        return engine::json::Write(dialog);
    }

    quests::UniversalReward Reward(const Value& o) const {
        quests::UniversalReward reward;
        const Value* v = o.Find("Reward");
        if (!v) return reward;
        reward.ExperienceReward = Int(*v, "Experience", 0);
        const int gems = Int(*v, "Gems", 0);
        // Money and gems share one amount, and gems win. Gems 5 with Money 100 gives an amount of
        // 5 with RewardInGems set, and the 100 is dropped; Gems 0 leaves 100 in money.
        reward.MoneyReward = gems > 0 ? gems : Int(*v, "Money", 0);
        reward.RewardInGems = gems > 0;
        reward.ItemRewardID = Item(*v, "Item", true);
        if (const Value* relations = v->Find("Relations"))
            for (const auto& [name, change] : relations->Members()) {
                auto faction = engine::EnumFromName<quests::Faction>(name);
                if (!faction) Fail("unknown faction \"" + name + "\"");
                reward.RelationRewards.push_back({*faction, static_cast<float>(change.AsDouble())});
            }
        return reward;
    }

    // Calls itself for the follow-ups, so the tree may be nested to any depth. Inactive quests are
    // read and checked like the rest; they are left out later, in QwestMaker.
    QwestNode Quest(const Value& v) {
        const std::string outer = quest;
        QwestNode node;
        // Set before any check, so that a failure in the fields below names this quest and not the
        // one read before it.
        quest = node.Name = Str(v, "Name");
        node.QwestTitle = Str(v, "Title");
        node.Active = Bool(v, "Active", true);
        node.MMMark = Int(v, "Mark", -1);
        // Marks count from 0: with StartMarks 8 the highest valid mark is 7. The default of -1
        // passes even when there are no start marks.
        if (node.MMMark >= startMarks) Fail("unknown start mark " + std::to_string(node.MMMark));
        node.StartPosition = Point(v, "Start");
        node.AdditionalPointRadius = Float(v, "Radius", 0);
        node.TimerValue = Float(v, "Timer", 0);
        node.ShowQwestCompletePanel = Bool(v, "Panel", true);
        node.Rewards = Reward(v);
        node.StartDialog = Dialog(v, "StartDialog");
        node.EndDialog = Dialog(v, "EndDialog");
        if (const Value* tasks = v.Find("Tasks"))
            for (const Value& task : tasks->Items()) node.Tasks.push_back(Task(task));
        if (const Value* next = v.Find("FollowUps"))
            for (const Value& followUp : next->Items()) node.FollowUps.push_back(Quest(followUp));
        // The follow-ups have put their own names here; the enclosing quest's name comes back for
        // whatever is read next.
        quest = outer;
        return node;
    }

    // MakeNode picks the node class and fills the fields of that kind, then the fields common to
    // all kinds are set here. Next and Prev are not checked at this point, because the task they
    // name may come later in the list.
    std::unique_ptr<TaskNode> Task(const Value& v) const {
        const std::string kind = Str(v, "Kind");
        std::unique_ptr<TaskNode> node = MakeNode(kind, v);
        node->Name = Str(v, "Name");
        node->TaskText = Str(v, "Text");
        node->NextTask = Str(v, "Next");
        node->PrevTask = Str(v, "Prev");
        node->AdditionalTimer = Float(v, "Timer", 0);
        node->DialogData = Dialog(v, "Dialog");
        node->EndDialogData = Dialog(v, "EndDialog");
        return node;
    }

    // A template because the driving and stealing nodes each declare these two fields themselves,
    // with no common base that has them.
    template <class N>
    void Vehicle(const Value& v, N& node) const {
        node.VehicleName = Enum(v, "Vehicle", vehicles::VehicleList::None, "vehicle");
        node.VehicleType = Type(v);
    }

    // The fallbacks equal the defaults in qwest_nodes.h. These fields are always assigned here, so
    // changing a default there alone does not alter what a source without the key produces; both
    // places have to change together.
    std::unique_ptr<TaskNode> MakeNode(const std::string& kind, const Value& v) const {
        if (kind == "ReachPoint") {
            auto node = std::make_unique<ReachPointTaskNode>();
            node->PointPosition = Point(v, "At");
            node->AdditionalPointRadius = Float(v, "Radius", 0);
            return node;
        }
        if (kind == "DriveToPoint" || kind == "LeaveCar") {
            std::unique_ptr<DriveToPointTaskNode> node;
            if (kind == "LeaveCar") {
                auto leave = std::make_unique<LeaveACarAtPointTaskNode>();
                leave->LeaveRange = Float(v, "Range", 10);
                leave->AtPointDialog = Dialog(v, "AtPointDialog");
                // The range and the dialog are filled in before this move, since the base pointer
                // gives no access to them. The fields below are then set once for both kinds.
                node = std::move(leave);
            } else {
                node = std::make_unique<DriveToPointTaskNode>();
            }
            node->PointPosition = Point(v, "At");
            node->PointRadius = Float(v, "Radius", 2);
            Vehicle(v, *node);
            return node;
        }
        if (kind == "StealVehicle") {
            auto node = std::make_unique<StealAVehicleTaskNode>();
            Vehicle(v, *node);
            node->MarksCount = Int(v, "Marks", 0);
            node->MarksType = Mark(v, "MarkType", "Enter");
            return node;
        }
        if (kind == "CollectItems") {
            auto node = std::make_unique<CollectItemTaskNode>();
            node->ItemCount = Int(v, "Count", 1);
            node->QwestPickupType = Enum(v, "Item", quests::QwestPickupType::Phone, "quest item");
            node->TagetFaction = Enum(v, "Faction", quests::Faction::NoneFaction, "faction");
            node->MarksCount = Int(v, "Marks", 2);
            node->MarksTypeNPC = Mark(v, "MarkNPC", "Kill");
            node->MarksTypePickUp = Mark(v, "MarkPickup", "Pickup");
            return node;
        }
        if (kind == "Massacre") {
            auto node = std::make_unique<MassacreTaskNode>();
            // May be left out, giving -1, unlike the item of a BuyItem task below.
            node->WeaponItemID = Item(v, "Weapon", true);
            node->RequiredVictimsCount = Int(v, "Victims", 50);
            return node;
        }
        if (kind == "Combo") {
            auto node = std::make_unique<ComboTaskNode>();
            node->WeaponDependent = Bool(v, "WeaponDependent", true);
            node->RequiredWeapon = Enum(v, "RequiredWeapon", character::damage::WeaponNameList::Any, "weapon");
            node->RequiredComboCount = Int(v, "Combo", 10);
            return node;
        }
        if (kind == "Counter") {
            auto node = std::make_unique<CounterTaskNode>();
            node->Counts = Int(v, "Count", 1);
            node->ReturnTask = Str(v, "Return");
            return node;
        }
        if (kind == "BuyItem") {
            auto node = std::make_unique<BuyGameItemTaskNode>();
            node->ItemID = Item(v, "ItemID", false);
            node->AddMoneyBeforeStartTask = Int(v, "StartMoney", 0);
            node->InGems = Bool(v, "InGems", false);
            return node;
        }
        // Has no fields of its own; its text, timer, links and dialogs come from Task.
        if (kind == "Wait") return std::make_unique<TaskNode>();
        Fail("unknown task kind \"" + kind + "\"");
    }

    std::string_view place;
    const AuthoringWorld& world;
    std::string quest;
    int startMarks = 0;
};
}  // namespace

// JSON errors are rethrown as engine::Error with the same message, so a caller handles syntax
// errors and failed checks through one type.
std::vector<QwestNode> ReadQuestSource(std::string_view text, std::string_view place, const AuthoringWorld& world) {
    try {
        return SourceReader(place, world).Read(engine::json::Parse(text, place));
    } catch (const engine::json::Error& error) {
        throw engine::Error(error.what());
    }
}

// Each line is split into words, and those with an equals sign become fields in any order. "place
// name=Dock x=10 z=-20" stores Dock at {10, 1, -20}. Other kinds of line are ignored, and a
// repeated place name keeps the last position. ItemIds stays empty here.
AuthoringWorld ReadPlanPlaces(std::string_view planText) {
    AuthoringWorld world;
    for (const std::string& line : engine::Split(planText, "\n")) {
        const auto words = engine::Split(line, " ", true);
        if (words.empty()) continue;
        std::map<std::string, std::string> fields;
        for (const std::string& word : words)
            if (auto equals = word.find('='); equals != std::string::npos)
                fields[word.substr(0, equals)] = word.substr(equals + 1);
        // A half size that does not parse leaves the previous value, at first the default of 450.
        if (words[0] == "island" && fields.contains("half"))
            world.LandHalf = engine::ParseFloat(fields["half"]).value_or(world.LandHalf);
        if (words[0] == "place" && fields.contains("name")) {
            const float x = engine::ParseFloat(fields["x"]).value_or(0);
            const float z = engine::ParseFloat(fields["z"]).value_or(0);
            world.Places[fields["name"]] = {x, PointHeight, z};
        }
    }
    return world;
}

// Adds to the ids already there, so it can be called once per table; an id found twice is kept
// once. Entries without an "ID" are skipped. Parse errors leave as JSON errors, not converted as
// in ReadQuestSource.
void AddCatalogueIds(std::string_view tableText, std::string_view place, AuthoringWorld& world) {
    const Value table = engine::json::Parse(tableText, place);
    for (const Value& item : table.Items())
        if (const Value* id = item.Find("ID")) world.ItemIds.insert(static_cast<int>(id->AsInteger()));
}

std::string BakeQuestList(std::string_view sourceText, std::string_view place, const AuthoringWorld& world) {
    return list::WriteQwestList(QwestMaker::Rebuild(ReadQuestSource(sourceText, place, world)));
}

}  // namespace game::missions::authoring
