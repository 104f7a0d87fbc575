/*
 * Pins down the JSON text that Serialize writes for each kind of value and what Deserialize takes
 * back. Types are described with Boost.Describe, and RegisterType gives a type its stored name.
 * That name is written as $type, which lets a pointer to a base read back a derived object. An
 * object met twice gets an $id and is a $ref from then on. Further tests cover number limits, the
 * place named in an error, refused registrations and the program's locale.
 */
#include "engine/store/json_serializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <locale>
#include <map>
#include <unordered_map>

namespace storetest::json {

// Stored by name. The values run from 0 to 2, so the number 2 reads as High, while 7 has no name
// and is written as a number.
enum class Quality { Low, Medium, High };
BOOST_DESCRIBE_ENUM(Quality, Low, Medium, High)

struct Reward {
    int Money = 0;
    float Exp = 0;
    Quality Tier = Quality::Low;
    friend bool operator==(const Reward&, const Reward&) = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (Money, Exp, Tier))

struct Node {
    std::string Name;
    std::shared_ptr<Node> Next;
};
BOOST_DESCRIBE_STRUCT(Node, (), (Name, Next))

struct Task {
    // Makes Task polymorphic, so that the real type behind a shared_ptr<Task> can be found when it
    // is written.
    virtual ~Task() = default;
    std::string Text;
    std::shared_ptr<Task> NextTask;
    BOOST_DESCRIBE_CLASS(Task, (), (Text, NextTask), (), ())
};

struct ReachTask : Task {
    engine::Vec3 PointPosition{0, 0, 0};
    float Radius = 2;
    // Naming Task as base brings Text and NextTask into the stored form as well.
    BOOST_DESCRIBE_CLASS(ReachTask, (Task), (PointPosition, Radius), (), ())
};

struct Quest {
    std::string Name;
    std::vector<std::shared_ptr<Task>> TasksList;
    // Does not own: the parent already holds this quest in QwestTree, and a second owning link
    // would be a cycle that is not freed.
    std::weak_ptr<Quest> ParentQwest;
    std::vector<std::shared_ptr<Quest>> QwestTree;
    std::optional<int> TimerValue;
    std::string StartDialog;  // a whole dialog as JSON text
    Reward Rewards;
};
BOOST_DESCRIBE_STRUCT(Quest, (), (Name, TasksList, ParentQwest, QwestTree, TimerValue, StartDialog, Rewards))

/// Only what the describe line lists is stored, private or not.
class Loadout {
public:
    int Slot = 1;
    int Scratch = 99;
    int Ammo() const { return ammo; }
    void SetAmmo(int value) { ammo = value; }

private:
    int ammo = 30;
    // Stands inside the class because ammo is private and a describe line outside could not name
    // it.
    BOOST_DESCRIBE_CLASS(Loadout, (), (Slot), (), (ammo))
};

struct Unregistered {
    int A = 0;
};
BOOST_DESCRIBE_STRUCT(Unregistered, (), (A))

const bool registered =
    engine::json::RegisterType<Quality>("Game.Quality") && engine::json::RegisterType<Reward>("Game.Reward") &&
    engine::json::RegisterType<Node>("Game.Node") && engine::json::RegisterType<Task>("Game.Task") &&
    engine::json::RegisterType<ReachTask>("Game.ReachTask") && engine::json::RegisterType<Quest>("Game.Quest") &&
    engine::json::RegisterType<Loadout>("Game.Loadout");

}  // namespace storetest::json

namespace {

using namespace storetest::json;
using engine::Vec3;
using engine::json::Deserialize;
using engine::json::Serialize;

struct StoredCase {
    const char* Name;
    std::string Text;
    std::string Expected;
    bool ReadsBack;
};

// Writes value, reads the text back and compares. An exception on the way back becomes ReadsBack =
// false, so that one bad case does not keep the table from being built.
template <class T>
StoredCase Stored(const char* name, const T& value, std::string expected) {
    std::string text = Serialize(value);
    bool same = false;
    try {
        same = Deserialize<T>(text) == value;
    } catch (const std::exception&) {
    }
    return {name, text, std::move(expected), same};
}

TEST(StoreJsonSerializer, StoredFormOfEachKindReadsBack) {
    // Scalars, text, enums, arrays and Vec3 are wrapped as $content beside $type, while a record
    // holds $type as its last member. Maps with text keys become plain objects, the others a list
    // of Key and Value pairs. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the
    // long case fails if integers pass through one.
    const StoredCase cases[] = {
        Stored("int", 200000, R"({"$content":200000,"$type":"System.Int32"})"),
        Stored("bool", true, R"({"$content":true,"$type":"System.Boolean"})"),
        Stored("long", std::int64_t{9007199254740993}, R"({"$content":9007199254740993,"$type":"System.Int64"})"),
        Stored("long min", INT64_MIN, R"({"$content":-9223372036854775808,"$type":"System.Int64"})"),
        Stored("whole float", 1.0f, R"({"$content":1.0,"$type":"System.Single"})"),
        Stored("float", 0.1f, R"({"$content":0.1,"$type":"System.Single"})"),
        Stored("whole double", 25.0, R"({"$content":25.0,"$type":"System.Double"})"),
        Stored("big double", 1e20, R"({"$content":1e+20,"$type":"System.Double"})"),
        Stored("text", std::string("a\"b\\c\n"), R"({"$content":"a\"b\\c\n","$type":"System.String"})"),
        Stored("enum", Quality::High, R"({"$content":"High","$type":"Game.Quality"})"),
        Stored("unnamed enum", static_cast<Quality>(7), R"({"$content":7,"$type":"Game.Quality"})"),
        Stored("vector", Vec3{1, 2.5f, -3}, R"({"$content":{"x":1.0,"y":2.5,"z":-3.0},"$type":"Vector3"})"),
        Stored("array", std::vector<int>{1, 2}, R"({"$content":[1,2],"$type":"System.Int32[]"})"),
        Stored(
            "int map", std::map<int, int>{{1, 2}, {3, 4}},
            R"({"$content":[{"Key":1,"Value":2},{"Key":3,"Value":4}],"$type":"Dictionary<System.Int32,System.Int32>"})"),
        Stored("enum map", std::map<Quality, int>{{Quality::Medium, 5}},
               R"({"$content":[{"Key":"Medium","Value":5}],"$type":"Dictionary<Game.Quality,System.Int32>"})"),
        Stored("text map", std::map<std::string, bool>{{"a", true}, {"b", false}},
               R"({"a":true,"b":false,"$type":"Dictionary<System.String,System.Boolean>"})"),
        Stored("record", Reward{200, 1.5f, Quality::High},
               R"({"Money":200,"Exp":1.5,"Tier":"High","$type":"Game.Reward"})"),
        Stored("empty optional", std::optional<int>{}, "null"),
        Stored("optional", std::optional<int>{3}, R"({"$content":3,"$type":"System.Int32"})"),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Text, c.Expected);
        EXPECT_TRUE(c.ReadsBack);
    }
}

TEST(StoreJsonSerializer, OnlyDescribedMembersArePrivateOnesIncluded) {
    Loadout loadout;
    loadout.Slot = 2;
    loadout.SetAmmo(12);
    std::string text = Serialize(loadout);
    EXPECT_EQ(text, R"({"Slot":2,"ammo":12,"$type":"Game.Loadout"})");
    Loadout back = Deserialize<Loadout>(R"({"Slot":3,"ammo":7,"Scratch":1})");
    EXPECT_EQ(back.Slot, 3);
    EXPECT_EQ(back.Ammo(), 7);
    // Scratch is not described, so the 1 in the text is passed over and the default stays.
    EXPECT_EQ(back.Scratch, 99);
}

TEST(StoreJsonSerializer, NumbersConvertLikeTheGameExpects) {
    EXPECT_EQ(Deserialize<int>(Serialize(2.5f)), 2);  // half to even
    EXPECT_EQ(Deserialize<int>(Serialize(3.5)), 4);
    EXPECT_EQ(Deserialize<float>(Serialize(7)), 7.0f);
    // INT64_MAX would be rounded up to 2^63 in a double, so it comes back only if it stays an
    // integer.
    EXPECT_EQ(Deserialize<std::int64_t>(Serialize(INT64_MAX)), INT64_MAX);
    EXPECT_TRUE(std::isnan(Deserialize<float>(Serialize(NAN))));
    EXPECT_EQ(Serialize(-INFINITY), R"({"$content":"-Infinity","$type":"System.Single"})");
    EXPECT_EQ(Deserialize<Quality>("2"), Quality::High);
    // Plain JSON, as resource files and plugin answers have it: absent members keep defaults.
    Reward reward = Deserialize<Reward>(R"({"Money":5,"Unknown":[1,2]})");
    EXPECT_EQ(reward, (Reward{5, 0, Quality::Low}));
    Reward overlay{1, 2, Quality::Medium};
    // The text names just Exp, so Money and Tier keep what overlay held before.
    engine::json::DeserializeInto(R"({"Exp":9})", overlay);
    EXPECT_EQ(overlay, (Reward{1, 9, Quality::Medium}));
}

TEST(StoreJsonSerializer, SharedObjectsCarryIdsAndCyclesClose) {
    auto a = std::make_shared<Node>(Node{"a", nullptr});
    auto b = std::make_shared<Node>(Node{"b", a});
    a->Next = b;
    std::string text = Serialize(a);
    // Only the object met twice gets an id; the top level always names its type.
    EXPECT_EQ(text, R"({"$id":"1","Name":"a","Next":{"Name":"b","Next":{"$ref":"1"}},"$type":"Game.Node"})");
    // The two nodes own each other, and without this break neither would be freed.
    a->Next.reset();

    auto back = Deserialize<std::shared_ptr<Node>>(text);
    ASSERT_TRUE(back && back->Next);
    EXPECT_EQ(back->Next->Name, "b");
    // Compares pointers: the $ref has to lead to the object itself and not to a copy.
    EXPECT_EQ(back->Next->Next, back);
    back->Next->Next.reset();

    // Ids are numbered afresh by every call.
    auto shared = std::make_shared<Node>(Node{"s", nullptr});
    std::vector<std::shared_ptr<Node>> twice{shared, shared};
    EXPECT_EQ(Serialize(twice),
              R"({"$content":[{"$id":"1","Name":"s","Next":null},{"$ref":"1"}],"$type":"Game.Node[]"})");
    EXPECT_EQ(Serialize(twice), Serialize(twice));
}

TEST(StoreJsonSerializer, QuestGraphWithDerivedTasksRoundTrips) {
    auto root = std::make_shared<Quest>();
    root->Name = "Intro";
    auto reach = std::make_shared<ReachTask>();
    reach->Text = "Go";
    reach->PointPosition = Vec3{1, 0, 2};
    auto talk = std::make_shared<Task>();
    talk->Text = "Talk";
    reach->NextTask = talk;
    // talk is reached twice, through NextTask and through the list, and must come back as one
    // object.
    root->TasksList = {reach, talk};
    auto follow = std::make_shared<Quest>();
    follow->Name = "Next";
    follow->ParentQwest = root;
    follow->TimerValue = 30;
    // JSON inside a JSON string: the outer text escapes it, and reading it takes a second
    // Deserialize.
    follow->StartDialog = Serialize(Reward{1, 2, Quality::Low});
    root->QwestTree = {follow};
    std::vector<std::shared_ptr<Quest>> list{root, follow};

    std::string text = Serialize(list);
    // Radius was not set and is written with its default. The element is declared as Task, so
    // $type must name ReachTask to bring the derived part back.
    EXPECT_NE(text.find(R"("Radius":2.0,"$type":"Game.ReachTask")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ParentQwest":{"$ref":"1"})"), std::string::npos) << text;

    auto back = Deserialize<std::vector<std::shared_ptr<Quest>>>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1], back[0]->QwestTree[0]);  // one object, written once in full
    EXPECT_EQ(back[1]->ParentQwest.lock(), back[0]);
    auto backReach = std::dynamic_pointer_cast<ReachTask>(back[0]->TasksList[0]);
    ASSERT_TRUE(backReach);
    EXPECT_EQ(backReach->PointPosition, (Vec3{1, 0, 2}));
    EXPECT_EQ(backReach->NextTask, back[0]->TasksList[1]);
    // typeid of a reference to a polymorphic object gives the real type, so this shows that talk
    // is a Task and nothing derived.
    const Task& plain = *back[0]->TasksList[1];
    EXPECT_EQ(typeid(plain), typeid(Task));
    EXPECT_EQ(back[1]->TimerValue, 30);
    EXPECT_FALSE(back[0]->TimerValue);
    EXPECT_EQ(Deserialize<Reward>(back[1]->StartDialog), (Reward{1, 2, Quality::Low}));
    // The same text again means that the ids and the order of members survive the trip.
    EXPECT_EQ(Serialize(back), text);
}

TEST(StoreJsonSerializer, FaultsNameThePlaceAndTheField) {
    struct Case {
        const char* Name;
        std::function<void()> Read;
        const char* Message;
    };
    // The second argument names the source and opens the message, followed by the path to the
    // fault, as in TasksList[0].Text. Message may be just a part of the full text. The last case
    // nests 500 arrays, which has to end in an error of its own.
    const Case cases[] = {
        {"empty", [] { Deserialize<int>("", "store key v1_3_Money"); },
         "store key v1_3_Money: line 1, column 1: the text is empty"},
        {"wrong kind in a field", [] { Deserialize<Quest>(R"({"TasksList":[{"Text":5}]})", "Quests.json"); },
         "Quests.json: TasksList[0].Text: expected a string, found an integer"},
        {"vector part",
         [] { Deserialize<Quest>(R"({"TasksList":[{"PointPosition":{"x":"a"},"$type":"Game.ReachTask"}]})", "Q"); },
         "Q: TasksList[0].PointPosition.x: expected a number"},
        {"wrapped text as a number", [] { Deserialize<int>(R"({"$content":"x","$type":"System.String"})", "K"); },
         "K: expected a number, found a string"},
        {"out of range", [] { Deserialize<int>("3000000000", "K"); }, "K: 3000000000 does not fit"},
        {"unknown name", [] { Deserialize<Quality>(R"("Ultra")", "K"); }, "'Ultra' is not a name of Game.Quality"},
        {"unregistered type", [] { Deserialize<std::shared_ptr<Task>>(R"({"$type":"Game.Bomb"})", "K"); },
         "the type 'Game.Bomb' is not one that can be stored"},
        {"type of another family",
         [] { Deserialize<std::shared_ptr<Task>>(R"({"Money":1,"$type":"Game.Reward"})", "K"); },
         "a Game.Reward is not a Game.Task"},
        {"record of another type", [] { Deserialize<Reward>(R"({"$type":"Game.Node"})", "K"); },
         "a Game.Node is not a Game.Reward"},
        {"dangling reference", [] { Deserialize<std::shared_ptr<Node>>(R"({"Name":"a","Next":{"$ref":"9"}})", "K"); },
         "K: Next: the $ref \"9\" names no object"},
        {"map entry", [] { Deserialize<std::map<int, int>>(R"({"$content":[{"Key":1}]})", "K"); },
         "K: [0]: expected an object with \"Key\" and \"Value\""},
        {"object expected", [] { Deserialize<Reward>("[1]", "K"); }, "K: expected an object, found an array"},
        {"deep", [] { Deserialize<std::vector<int>>(std::string(500, '[') + std::string(500, ']'), "K"); },
         "nested deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Read();
            // Reached only if Read did not throw. It records a failure without leaving the loop,
            // so the later cases still run.
            ADD_FAILURE() << "read without error";
        } catch (const engine::json::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST(StoreJsonSerializer, RegistryRefusesClashesAndUnregisteredRuntimeTypes) {
    EXPECT_TRUE(engine::json::RegisterType<Reward>("Game.Reward"));  // again: harmless
    // A stored name belongs to one type and a type has one stored name, so either kind of clash
    // throws.
    EXPECT_THROW(engine::json::RegisterType<Unregistered>("Game.Reward"), engine::json::Error);
    EXPECT_THROW(engine::json::RegisterType<Reward>("Game.Other"), engine::json::Error);

    // A plain record needs no registration to come back as itself.
    EXPECT_EQ(Deserialize<Unregistered>(Serialize(Unregistered{4})).A, 4);

    // Neither described nor registered. Task is registered, but written under that name the object
    // would come back as another type.
    struct Hidden : Task {};
    std::shared_ptr<Task> task = std::make_shared<Hidden>();
    EXPECT_THROW(Serialize(task), engine::json::Error);
}

}  // namespace

namespace {

TEST(StoreJsonSerializer, NumbersJustPastAnIntegerTypeAreRefused) {
    struct Case {
        const char* Name;
        std::function<void()> Read;
    };
    // The limits are tried where a double is coarse. INT64_MAX turns into 2^63 as a double, so a
    // comparison made in doubles would let 2^63 through. The next double below -2^63 is 2048 less,
    // which is the number in the third case.
    const Case cases[] = {
        {"2^63 as a float", [] { Deserialize<std::int64_t>("9223372036854775808.0"); }},
        {"2^63 as digits", [] { Deserialize<std::int64_t>("9223372036854775808"); }},
        {"below the least long", [] { Deserialize<std::int64_t>("-9223372036854777856.0"); }},
        {"2^64 as digits", [] { Deserialize<std::uint64_t>("18446744073709551616"); }},
        {"2^31 as a float", [] { Deserialize<int>("2147483648.0"); }},
        {"negative unsigned", [] { Deserialize<std::uint32_t>("-1.0"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Read();
            ADD_FAILURE() << "read without error";
        } catch (const engine::json::Error& e) {
            EXPECT_NE(std::string(e.what()).find("does not fit"), std::string::npos) << e.what();
        }
    }
    // The ends themselves still fit.
    EXPECT_EQ(Deserialize<std::int64_t>("-9223372036854775808.0"), INT64_MIN);
    EXPECT_EQ(Deserialize<int>("2147483647.0"), 2147483647);
    // 2^64 - 2048, the largest double below 2^64.
    EXPECT_EQ(Deserialize<std::uint64_t>("18446744073709549568.0"), 18446744073709549568ull);
}

}  // namespace

namespace storetest::json {
/// Never registered and never written before it is read: as in a fresh start of the game.
struct FreshSlot {
    int Ammo = 0;
};
BOOST_DESCRIBE_STRUCT(FreshSlot, (), (Ammo))
}  // namespace storetest::json

namespace {

TEST(StoreJsonSerializer, AHeldObjectOfItsOwnDeclaredTypeReadsInAFreshStart) {
    using storetest::json::FreshSlot;
    // FreshSlot has no stored name, so $type is its full C++ name with dots for ::.
    const std::string text = R"({"Ammo":12,"$type":"storetest.json.FreshSlot"})";
    // The read has to come before the write below, or the type would already have been met in this
    // run.
    auto back = Deserialize<std::shared_ptr<FreshSlot>>(text, "K");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ammo, 12);
    EXPECT_EQ(Serialize(back), text);
}

}  // namespace

namespace {

/// A decimal comma and grouped thousands, as a player's desktop may set for the whole program.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: under this locale a stream prints 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(StoreJsonSerializer, TextIgnoresTheProgramsLocale) {
    // The locale takes over the facet and deletes it, so new needs no delete here.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string texts[] = {Serialize(1.5), Serialize(1234567), Serialize(Vec3{0.25f, 1, -2})};
    double back = Deserialize<double>("2.5");
    // Set back before the checks, so that their messages and the later tests run under the
    // previous locale.
    std::locale::global(previous);
    EXPECT_EQ(texts[0], R"({"$content":1.5,"$type":"System.Double"})");
    EXPECT_EQ(texts[1], R"({"$content":1234567,"$type":"System.Int32"})");
    EXPECT_EQ(texts[2], R"({"$content":{"x":0.25,"y":1.0,"z":-2.0},"$type":"Vector3"})");
    EXPECT_EQ(back, 2.5);
}

}  // namespace
