// Which events reach quests and achievements, and how tasks step back when the player loses the
// car or dies.

#include "tests/game/missions/quest_fixture.h"

namespace missions_test {
namespace {
using game::missions::GameMissionsPorts;
using game::missions::quests::BaseTask;
using game::missions::quests::DethType;
using game::missions::quests::IEvent;

/// Counts every event it hears.
struct Listener final : IEvent {
    // Set back to 0 by the test before each event, so it holds the count for one event only.
    int heard = 0;
    void PlayerDeadEvent(DethType) override { ++heard; }
    void PointReachedEvent(engine::Vec3, BaseTask*) override { ++heard; }
    void GetShopEvent() override { ++heard; }
    void GetLevelEvent(int) override { ++heard; }
    void BuyItemEvent(int) override { ++heard; }
    void PickUpCollectionEvent(const std::string&) override { ++heard; }
};

/// A quest whose only task is a listener, so its count shows what the quest heard.
struct ListeningTask final : BaseTask {
    // Not owned, and used without a null check, so it must be set before the quest can hear an
    // event.
    Listener* into = nullptr;
    void PlayerDeadEvent(DethType type) override { into->PlayerDeadEvent(type); }
    void PointReachedEvent(engine::Vec3 at, BaseTask* task) override { into->PointReachedEvent(at, task); }
    void GetShopEvent() override { into->GetShopEvent(); }
    void GetLevelEvent(int level) override { into->GetLevelEvent(level); }
    void BuyItemEvent(int item) override { into->BuyItemEvent(item); }
    void PickUpCollectionEvent(const std::string& name) override { into->PickUpCollectionEvent(name); }
};

// Two quests and one achievement each count what they hear. The first part raises the events with
// no countdown running, the second part during one.
TEST_F(QuestFixture, EventsReachTheirAudiences) {
    std::vector<authoring::QwestNode> quests;
    // Both are written without tasks. The listening task has no authoring node, so it is added to
    // the finished quest objects once the director has read them.
    quests.push_back(Quest("Plain", {}));
    quests.push_back(Quest("Timed", {}, 60));
    auto& director = Start(std::move(quests));
    Listener plain, timed, achievement;
    for (auto [name, listener] : {std::pair{"Plain", &plain}, std::pair{"Timed", &timed}}) {
        auto task = std::make_unique<ListeningTask>();
        task->into = listener;
        // Has to happen before StartQwest, as the quest passes events on to its current task and
        // would otherwise have none.
        Find(name).TasksList.push_back(std::move(task));
    }
    director.activeAchievements.push_back(&achievement);
    // Only the untimed quest is started for now; the timed one would keep it from hearing the
    // events in the table.
    ASSERT_TRUE(director.StartQwest(Find("Plain")));
    auto& events = director.Event();

    struct Case {
        const char* event;
        std::function<void()> raise;
        // How often the plain quest and the achievement are expected to hear the event, 0 or 1.
        int quests, achievements;
    };
    // Deaths and reached points go to both sides and purchases to quests alone, while shop, level
    // and collection events go to achievements alone.
    const Case cases[] = {
        {"PlayerDeadEvent", [&] { events.PlayerDeadEvent(DethType::Falling); }, 1, 1},
        {"PointReachedEvent", [&] { events.PointReachedEvent({}, nullptr); }, 1, 1},
        {"BuyItemEvent", [&] { events.BuyItemEvent(3); }, 1, 0},
        {"GetShopEvent", [&] { events.GetShopEvent(); }, 0, 1},
        {"GetLevelEvent", [&] { events.GetLevelEvent(2); }, 0, 1},
        {"PickUpCollectionEvent", [&] { events.PickUpCollectionEvent("Mask"); }, 0, 1},
    };
    for (const Case& c : cases) {
        plain.heard = achievement.heard = 0;
        c.raise();
        EXPECT_EQ(plain.heard, c.quests) << c.event;
        EXPECT_EQ(achievement.heard, c.achievements) << c.event;
    }

    // While a countdown runs only the timed quest hears events; achievements hear them all.
    ASSERT_TRUE(director.StartQwest(Find("Timed")));
    plain.heard = timed.heard = achievement.heard = 0;
    events.PointReachedEvent({}, nullptr);
    // The same event gave the plain quest a count of 1 in the table above; the running countdown
    // is the only difference.
    EXPECT_EQ(plain.heard, 0);
    EXPECT_EQ(timed.heard, 1);
    EXPECT_EQ(achievement.heard, 1);
}

// A drive or leave-car task goes back to its steal task whenever the player is not at the wheel.
TEST_F(QuestFixture, DriveTasksStepBackWhenThePlayerLosesTheCar) {
    bool driving = false;
    // The port reads the local flag through a reference, so changing the flag is enough to put the
    // player in or out of the car.
    GameMissionsPorts().PlayerIsDriving = [&] { return driving; };
    auto steal = [] {
        auto node = std::make_unique<authoring::StealAVehicleTaskNode>();
        node->Name = "steal";
        node->NextTask = "drive";
        return node;
    };
    auto drive = std::make_unique<authoring::DriveToPointTaskNode>();
    drive->Name = "drive";
    drive->PrevTask = "steal";
    drive->NextTask = "leave";
    auto leave = std::make_unique<authoring::LeaveACarAtPointTaskNode>();
    leave->Name = "leave";
    // Points back to "steal" and not to "drive": without the car the player has to get one again,
    // whichever of the two tasks was running.
    leave->PrevTask = "steal";
    std::vector<std::unique_ptr<authoring::TaskNode>> tasks;
    tasks.push_back(steal());
    tasks.push_back(std::move(drive));
    tasks.push_back(std::move(leave));
    std::vector<authoring::QwestNode> quests;
    quests.push_back(Quest("Delivery", std::move(tasks)));
    auto& director = Start(std::move(quests));
    auto& quest = Find("Delivery");
    // The finished quest keeps the tasks in the order in which the nodes were added.
    BaseTask* stealTask = quest.TasksList[0].get();
    BaseTask* driveTask = quest.TasksList[1].get();
    BaseTask* leaveTask = quest.TasksList[2].get();
    ASSERT_TRUE(director.StartQwest(quest));

    struct Case {
        const char* what;
        BaseTask* from;
        std::function<void()> lose;
    };
    // Covers both tasks against getting out and dying, plus a drive task entered on foot, which
    // needs no event at all.
    const Case cases[] = {
        {"drive started on foot", driveTask, [] {}},
        {"got out while driving", driveTask, [&] { director.Event().GetOutVehicleEvent(nullptr); }},
        {"died while driving", driveTask, [&] { director.Event().PlayerDeadEvent(DethType::CarAccident); }},
        {"left the car far away", leaveTask, [&] { director.Event().GetOutVehicleEvent(nullptr); }},
        {"died before leaving the car", leaveTask, [&] { director.Event().PlayerDeadEvent(DethType::Shooting); }},
    };
    for (const Case& c : cases) {
        // The case is picked out by its label text, so rewording that label here or in the table
        // alone would change what is tested.
        driving = std::string(c.what) != "drive started on foot";
        // With the player driving, the quest stays on the chosen task. On foot it steps back
        // during the move itself, which is why the check below is left out for the first case.
        quest.MoveToTask(c.from);
        if (driving) ASSERT_EQ(quest.GetCurrentTask(), c.from) << c.what;
        // Cleared before the event is raised, so the player is already off the wheel when the task
        // reacts.
        driving = false;
        c.lose();
        EXPECT_EQ(quest.GetCurrentTask(), stealTask) << c.what;
        // Losing the car costs progress but must not fail the quest.
        EXPECT_TRUE(director.IsActive(quest)) << c.what;
    }
}

}  // namespace
}  // namespace missions_test
