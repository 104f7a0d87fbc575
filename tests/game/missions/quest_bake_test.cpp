// The quest list's bake: the story's source checked and written, and read back by the game.

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "game/missions/authoring/quest_source.h"
#include "game/missions/list/qwest_list.h"

namespace {
namespace authoring = game::missions::authoring;
namespace list = game::missions::list;

// The world that sources are checked against: two named places and one known item, 3001. The
// failure cases use names and ids that are absent here, such as "Moon", 99 and 5.
authoring::AuthoringWorld TestWorld() {
    // The sea case uses z = 700, which lies beyond the island's half size of 450.
    authoring::AuthoringWorld world = authoring::ReadPlanPlaces(
        "island half=450 seed=1\nplace name=Garage x=-261 z=70 yaw=-90\nplace name=Hospital x=-60 z=240\n");
    world.ItemIds = {3001};
    return world;
}

/// One quest "Q" with a follow-up "F"; `task` is the follow-up's only task.
std::string Source(const std::string& task, const std::string& followUpName = "F", const std::string& questExtra = "") {
    // Members of `questExtra` come first, so they win over the defaults after them.
    return R"({"StartMarks": 2, "Quests": [{"Name": "Q")" + questExtra +
           R"(, "Title": "甲", "Start": "Garage", "Mark": 0, "Tasks": [{"Name": "a", "Kind": "ReachPoint", "At": "Hospital"}],
             "FollowUps": [{"Name": ")" +
           followUpName + R"(", "Title": "乙", "Start": [10, 20], "Tasks": [)" + task + "]}]}]}";
}

// Each case breaks one thing in a source that is otherwise valid, so the error can only come from
// that part. The expected text is searched for inside the message, which may hold more around it.
TEST(QuestBake, FailsNamingTheQuest) {
    struct Case {
        const char* what;
        std::string source;
        const char* says;
    };
    // In the first case the follow-up is given its parent's name, "Q", so the clash is reported
    // under that name. The cases that pass an extra member break the parent, so they name "Q" too;
    // the others break the follow-up's task and name "F".
    const Case cases[] = {
        {"duplicate name", Source(R"({"Name": "t", "Kind": "Wait"})", "Q"), "quest \"Q\": the name is taken twice"},
        {"missing link", Source(R"({"Name": "t", "Kind": "Wait", "Next": "nowhere"})"),
         "TaskNode-Task corresponding failed F->t"},
        {"unknown item", Source(R"({"Name": "t", "Kind": "BuyItem", "ItemID": 99})"), "quest \"F\": unknown item 99"},
        {"unknown reward item", Source(R"({"Name": "t", "Kind": "Wait"})", "F", R"(, "Reward": {"Item": 5})"),
         "quest \"Q\": unknown item 5"},
        {"unknown mark kind", Source(R"({"Name": "t", "Kind": "StealVehicle", "MarkType": "Glow"})"),
         "quest \"F\": unknown mark kind \"Glow\""},
        {"unknown start mark", Source(R"({"Name": "t", "Kind": "Wait"})", "F", R"(, "Mark": 5)"),
         "quest \"Q\": unknown start mark 5"},
        {"unknown vehicle", Source(R"({"Name": "t", "Kind": "StealVehicle", "Vehicle": "Rocket"})"),
         "quest \"F\": unknown vehicle \"Rocket\""},
        {"point at sea", Source(R"({"Name": "t", "Kind": "ReachPoint", "At": [0, 700]})"),
         "quest \"F\": the point [0, 700] cannot be reached"},
        {"unknown place", Source(R"({"Name": "t", "Kind": "ReachPoint", "At": "Moon"})"),
         "quest \"F\": the point \"Moon\" cannot be reached"},
    };
    // A case that bakes without an error is recorded as a failure and the loop goes on, so one run
    // reports all the broken cases. Only engine::Error is caught; another kind of exception ends
    // the test.
    for (const Case& c : cases) {
        try {
            authoring::BakeQuestList(c.source, "story.quests", TestWorld());
            ADD_FAILURE() << c.what << ": baked";
        } catch (const engine::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

// Follows one source through the whole path: baked to text, read into linked objects, then written
// again and compared with the first text.
TEST(QuestBake, ListReadsBackWithSharedQuestsAndLinkedTasks) {
    // Source pastes this text between the brackets of the follow-up's task array, so several tasks
    // separated by commas fit as well as one.
    const std::string source = Source(
        R"({"Name": "steal", "Kind": "StealVehicle", "Vehicle": "Taxi", "Next": "drive"},
           {"Name": "drive", "Kind": "LeaveCar", "At": "Hospital", "Range": 12, "Prev": "steal", "Next": "loop"},
           {"Name": "loop", "Kind": "Counter", "Count": 2, "Return": "steal"},
           {"Name": "dead end", "Kind": "Wait"})");
    const std::string text = authoring::BakeQuestList(source, "story.quests", TestWorld());
    // The source says LeaveCar, while the baked list carries the full type name that the reader
    // uses to pick the class.
    EXPECT_NE(text.find(R"("$type":"Game.GlobalComponent.Qwest.LeaveACarAtPointTask")"), std::string::npos);

    const list::QwestList quests = list::ReadQwestList(text, "quests.json");
    // Both quests stand in the flat list, the parent first and its follow-up after it.
    ASSERT_EQ(quests.size(), 2u);
    auto& parent = *quests[0];
    auto& child = *quests[1];
    // The follow-up is one object, held by the list and by its parent's tree.
    ASSERT_EQ(parent.QwestTree.size(), 1u);
    // Compares addresses and not names: a second copy of the follow-up would have the same name
    // but would not share its state with the list.
    EXPECT_EQ(parent.QwestTree[0], &child);
    EXPECT_EQ(child.ParentQwest, &parent);
    // The source gives only [10, 20]. These become x and z, and the height is filled in as 1; the
    // Hospital point below gets the same height.
    EXPECT_EQ(child.StartPosition, engine::Vec3(10, 1, 20));
    ASSERT_EQ(child.TasksList.size(), 4u);
    auto* steal = child.TasksList[0].get();
    // The cast gives null when the task was read back as another class, and the assertion below
    // stops the test before either pointer is used.
    auto* drive = dynamic_cast<game::missions::tasks::LeaveACarAtPointTask*>(child.TasksList[1].get());
    auto* loop = dynamic_cast<game::missions::tasks::CounterTask*>(child.TasksList[2].get());
    ASSERT_TRUE(drive && loop);
    EXPECT_EQ(steal->NextTask, drive);
    EXPECT_EQ(drive->PrevTask, steal);
    EXPECT_EQ(drive->Range, 12);
    EXPECT_EQ(drive->PointPosition, engine::Vec3(-60, 1, 240));
    EXPECT_EQ(loop->ReturnTask, steal);
    // Explicit links replace the chain: the last task ends the quest, the counter has no next.
    EXPECT_EQ(loop->NextTask, nullptr);
    // The counter stands right before "dead end" in the list, yet its next task is null: once a
    // task names a link, list order no longer connects them.
    EXPECT_EQ(child.TasksList[3]->NextTask, nullptr);
    // The text must match exactly, so a field that is lost, added or reordered on the way through
    // the reader and writer shows up here.
    EXPECT_EQ(list::WriteQwestList(quests), text);
}

// Only the parent carries the inactive flag. The follow-up has none of its own, yet the list comes
// back empty, so it goes out with its parent.
TEST(QuestBake, InactiveQuestIsLeftOutWithItsFollowUps) {
    const std::string text = authoring::BakeQuestList(
        Source(R"({"Name": "t", "Kind": "Wait"})", "F", R"(, "Active": false)"), "story.quests", TestWorld());
    EXPECT_TRUE(list::ReadQwestList(text, "quests.json").empty());
}

// The message has to name the file, the quest and the kind. The kind is the last part of the type
// name, "Fly", without the prefix before it.
TEST(QuestBake, BrokenListNamesItsPlace) {
    EXPECT_THROW(
        {
            try {
                list::ReadQwestList(R"([{"Name": "X", "TasksList": [{"$type": "Game.GlobalComponent.Qwest.Fly"}]}])",
                                    "quests.json");
            } catch (const engine::Error& error) {
                EXPECT_STREQ(error.what(), "quests.json: quest \"X\": unknown task kind \"Fly\"");
                // Thrown on so that EXPECT_THROW sees it; an error swallowed here would make the
                // outer check fail.
                throw;
            }
        },
        engine::Error);
}

}  // namespace
