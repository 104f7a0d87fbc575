// The quest director with the countdown, the triggers and the task kinds that move quests
// outside the event dispatch (combos, counters, purchases).

#include <algorithm>

#include "game/character/combos/combo_manager.h"
#include "game/character/player/player.h"
#include "game/missions/points/qwest_points.h"
#include "game/missions/quests/qwest_profile.h"
#include "game/missions/tasks/item_tasks.h"
#include "tests/game/missions/quest_fixture.h"

namespace missions_test {
namespace {
using game::core::GameEvent;
using game::core::Messager;
using game::missions::GameMissionsPorts;
using game::missions::quests::QwestPickupType;
using game::missions::quests::QwestProfile;

// True once the profile holds the quest's name, which the tests use as the sign that it was
// completed and recorded. A failed quest does not get there.
bool Stored(const std::string& name) { return QwestProfile::QwestStatus().contains(name); }

std::unique_ptr<authoring::TaskNode> Buy(const std::string& name, int item) {
    auto node = std::make_unique<authoring::BuyGameItemTaskNode>();
    node->Name = name;
    node->ItemID = item;
    return node;
}

// The task is met by a combo multiplier of at least goal. An empty next leaves it without a link,
// so completing it ends a quest that has no other task.
std::unique_ptr<authoring::TaskNode> Combo(const std::string& name, int goal, const std::string& next = {}) {
    auto node = std::make_unique<authoring::ComboTaskNode>();
    node->Name = name;
    node->WeaponDependent = false;
    node->RequiredComboCount = goal;
    node->NextTask = next;
    return node;
}

// Takes the nodes one by one because a unique_ptr cannot be copied out of an initializer list.
std::vector<std::unique_ptr<authoring::TaskNode>> Tasks(std::unique_ptr<authoring::TaskNode> a,
                                                        std::unique_ptr<authoring::TaskNode> b = nullptr,
                                                        std::unique_ptr<authoring::TaskNode> c = nullptr) {
    std::vector<std::unique_ptr<authoring::TaskNode>> tasks;
    // Walks over the addresses so that the nodes themselves are moved from. Null ones are left
    // out, and the rest keep the order a, b, c.
    for (auto* node : {&a, &b, &c})
        if (*node) tasks.push_back(std::move(*node));
    return tasks;
}

// Goes through the ComboManager instance, so the test must have added one to its world first.
void RaiseCombo(int multiplier) {
    game::character::combos::ComboInfo info;
    info.ComboMultiplier = multiplier;
    game::character::combos::ComboManager::Instance()->OverallComboEvent.Raise(info);
}

// 75.9 s are shown as 01:15, since the fraction is dropped: 75 whole seconds are one minute and
// 15. For the same reason the label can stand at 00:00 while part of a second is left.
TEST_F(QuestFixture, TimedQuestFailsAtZeroWithoutANegativeTimeAndCanBeTakenAgain) {
    std::vector<authoring::QwestNode> quests;
    quests.push_back(Quest("Race", Tasks(Reach("goal")), 75.9f));
    auto& director = Start(std::move(quests));
    Qwest& race = Find("Race");
    ASSERT_TRUE(director.StartQwest(race));
    EXPECT_EQ(director.CurrentTimeQwest, &race);
    EXPECT_EQ(timer->Shown(), "01:15");

    std::vector<std::string> shown;
    int steps = 0;
    // The cap of 5000 steps lies well above the 3795 needed and ends the loop if the countdown
    // never stops.
    while (timer->Counting() && steps < 5000) {
        Frames(1);
        ++steps;
        // Read only while the timer still counts, so the last entry is the label just before the
        // failure and not what the timer shows after it.
        if (timer->Counting()) shown.push_back(timer->Shown());
    }
    // 75.9 s are 3795 steps; the quest fails in the first step after reaching 0.
    EXPECT_GE(steps, 3795);
    // 75.9 s at 50 steps a second give 3795. The two extra steps leave room for the failing step
    // and for rounding in the summed float steps.
    EXPECT_LE(steps, 3797);
    EXPECT_EQ(shown.back(), "00:00");
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const std::string& s) { return s.find('-') != s.npos; }));
    EXPECT_FALSE(director.IsActive(race));
    // Failing takes the quest off the active ones but keeps it available, which is what lets the
    // second start below succeed with the full time again.
    EXPECT_TRUE(director.IsAvailable(race));
    EXPECT_EQ(director.CurrentTimeQwest, nullptr);

    ASSERT_TRUE(director.StartQwest(race));
    EXPECT_EQ(timer->Shown(), "01:15");
    // Reaching the point completes the only task and with it the quest, and that has to stop the
    // countdown as well as record the name.
    director.Event().PointReachedEvent({10, 1, 10}, race.GetCurrentTask());
    EXPECT_TRUE(Stored("Race"));
    EXPECT_FALSE(timer->Counting());
    EXPECT_EQ(director.CurrentTimeQwest, nullptr);
}

// A purchase of an item the player owns completes its quest inside its own start: it must be
// recorded, and neither marked nor left as the timed quest that refuses every later start.
class DoneInsideStart : public QuestFixture, public ::testing::WithParamInterface<float> {};

TEST_P(DoneInsideStart, IsRecordedAndBlocksNothing) {
    // Matches the item of the Buy task below. It must be set before the quest starts, because the
    // task is completed during the start itself.
    GameMissionsPorts().OwnsSingleItem = [](int id) { return id == 7; };
    std::vector<authoring::QwestNode> quests;
    quests.push_back(Quest("Owned", Tasks(Buy("buy", 7)), GetParam()));
    quests.push_back(Quest("Next", Tasks(Reach("walk"))));
    auto& director = Start(std::move(quests));

    ASSERT_TRUE(director.StartQwest(Find("Owned")));
    EXPECT_TRUE(Stored("Owned"));
    EXPECT_FALSE(director.IsActive(Find("Owned")));
    // A start that marks the quest or sets its timer after the first task has begun would write
    // over the cleanup done by the completion, and these pointers would then name a finished
    // quest.
    EXPECT_EQ(director.MarkedQwest, nullptr);
    EXPECT_EQ(director.CurrentTimeQwest, nullptr);
    EXPECT_FALSE(timer->Counting());
    EXPECT_FALSE(GameEventManager::bStartQwest);
    // A countdown left behind by the first quest would refuse this start, so success here shows
    // that nothing stayed blocked.
    EXPECT_TRUE(director.StartQwest(Find("Next")));
    EXPECT_EQ(director.MarkedQwest, &Find("Next"));
}

// The value is the quest's timer: 0 runs the test without a countdown, 60 with one.
INSTANTIATE_TEST_SUITE_P(UntimedAndTimed, DoneInsideStart, ::testing::Values(0.0f, 60.0f));

TEST_F(QuestFixture, QuestDoneDuringAnotherQuestsCountdownIsRecordedAndTheCountdownGoesOn) {
    world.CreateObject("Combos").Add<game::character::combos::ComboManager>();
    std::vector<authoring::QwestNode> quests;
    quests.push_back(Quest("Brawl", Tasks(Combo("combo", 2))));
    quests.push_back(Quest("Race", Tasks(Reach("goal")), 30));
    auto& director = Start(std::move(quests));
    ASSERT_TRUE(director.StartQwest(Find("Brawl")));
    // The timed quest goes second, since a running countdown refuses later starts.
    ASSERT_TRUE(director.StartQwest(Find("Race")));
    Frames(50);

    RaiseCombo(2);
    EXPECT_TRUE(Stored("Brawl"));
    EXPECT_FALSE(director.IsActive(Find("Brawl")));
    EXPECT_EQ(director.CurrentTimeQwest, &Find("Race"));
    EXPECT_TRUE(timer->Counting());
    // 50 frames of 0.02 s take one second off the 30. The finished quest must neither stop nor
    // reset the timer.
    EXPECT_NEAR(timer->Current(), 29, 0.05);
    EXPECT_TRUE(director.IsActive(Find("Race")));
}

TEST_F(QuestFixture, ComboTaskStartsAfreshAndCompletesAtOrAboveItsGoal) {
    world.CreateObject("Combos").Add<game::character::combos::ComboManager>();
    // combo -> counter (2 passes, back to the combo): the combo has to be met twice.
    auto counter = std::make_unique<authoring::CounterTaskNode>();
    counter->Name = "again";
    counter->Counts = 2;
    // The links go by name: the combo leads to "again", and the counter sends the quest back to
    // "combo" until it has been passed twice.
    counter->ReturnTask = "combo";
    std::vector<authoring::QwestNode> quests;
    quests.push_back(Quest("Brawl", Tasks(Combo("combo", 3, "again"), std::move(counter))));
    auto& director = Start(std::move(quests));
    ASSERT_TRUE(director.StartQwest(Find("Brawl")));

    RaiseCombo(5);  // above the goal counts
    // The first combo has gone through the counter and back, so the current task is the combo
    // again and not the counter.
    EXPECT_EQ(Find("Brawl").GetCurrentTask()->KindName(), std::string("ComboTask"));
    // 2 is below the goal of 3, so the second pass stays open. Had the 5 from the first pass been
    // kept, the quest would be done here.
    RaiseCombo(2);
    EXPECT_FALSE(Stored("Brawl"));
    RaiseCombo(3);  // the second pass starts from nothing, so 3 counts again
    EXPECT_TRUE(Stored("Brawl"));
}

TEST_F(QuestFixture, PointOfAnotherQuestIsIgnoredAndKeptDuringACountdown) {
    std::vector<authoring::QwestNode> quests;
    quests.push_back(Quest("Walk", Tasks(Reach("first", "second"), Reach("second"))));
    quests.push_back(Quest("Race", Tasks(Reach("goal")), 30));
    auto& director = Start(std::move(quests));
    ASSERT_TRUE(director.StartQwest(Find("Walk")));
    ASSERT_TRUE(director.StartQwest(Find("Race")));

    auto& point = world.CreateObject("point").Add<game::missions::points::QwestPoint>();
    game::missions::quests::BaseTask* first = Find("Walk").GetCurrentTask();
    point.Task = first;
    point.Enter();
    // During the countdown the Walk quest does not hear the event. The point must keep its task,
    // or the player could not use it once the countdown is over.
    EXPECT_EQ(point.Task, first);
    EXPECT_EQ(Find("Walk").GetCurrentTask(), first);

    // Failing the timed quest and stopping its timer clear the way for the other quest's events,
    // so the same Enter now moves Walk on and empties the point.
    director.QwestFailed(Find("Race"));
    timer->EndCountdown();
    point.Enter();
    EXPECT_EQ(point.Task, nullptr);
    EXPECT_NE(Find("Walk").GetCurrentTask(), first);
}

// The collect task's remaining-count label goes whenever the task ends, and a later task's
// label is not wiped by it.
struct LabelCase {
    const char* name;
    // One way to end the first collect task, run while its label shows "1".
    std::function<void(GameEventManager&, Qwest&)> end;
    bool labelAfter;
};

class RemainLabel : public QuestFixture, public ::testing::WithParamInterface<LabelCase> {};

// Takes the place of the on-screen label by keeping the last message: a number sets the text, a
// hide clears it. A hide that comes after the next task's number would therefore leave it empty.
class LabelWatch final : public engine::Component {
public:
    std::string text;

private:
    void OnCreate() override {
        // The listeners are added on creation, so the watch has to exist before the collect task
        // sends its first number.
        Messager::AddListener(GameEvent::RemainNum, *this, &LabelWatch::Remain);
        Messager::AddListener(GameEvent::HideTxt, *this, &LabelWatch::Hide);
    }
    void Remain(int n) { text = std::to_string(n); }
    void Hide() { text.clear(); }
};

TEST_P(RemainLabel, GoesWithTheTask) {
    auto& watch = world.CreateObject("label").Add<LabelWatch>();
    auto collect = [](const std::string& name, const std::string& prev, const std::string& next) {
        auto node = std::make_unique<authoring::CollectItemTaskNode>();
        node->Name = name;
        // With one item to collect, the label starts at "1" and a single pickup finishes the task.
        node->ItemCount = 1;
        node->QwestPickupType = QwestPickupType::Case;
        node->PrevTask = prev;
        node->NextTask = next;
        return node;
    };
    std::vector<authoring::QwestNode> quests;
    // The order is go, first, second. Both collect tasks name "go" as the one before them, so a
    // step back lands on a task that shows no label.
    quests.push_back(
        Quest("Cases", Tasks(Reach("go", "first"), collect("first", "go", "second"), collect("second", "go", ""))));
    auto& director = Start(std::move(quests));
    ASSERT_TRUE(director.StartQwest(Find("Cases")));
    // The position is left at its default here; the event is matched to the quest through the
    // current task passed with it.
    director.Event().PointReachedEvent({}, Find("Cases").GetCurrentTask());
    EXPECT_EQ(watch.text, "1");
    GetParam().end(director, Find("Cases"));
    EXPECT_EQ(!watch.text.empty(), GetParam().labelAfter) << watch.text;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RemainLabel,
    ::testing::Values(LabelCase{"Cancel", [](GameEventManager& d, Qwest& q) { d.QwestFailed(q); }, false},
                      LabelCase{"StepBack",
                                [](GameEventManager& d, Qwest&) {
                                    // A death sends the quest from "first" back to "go" without
                                    // failing it, and the label must go in that case too.
                                    d.Event().PlayerDeadEvent(game::missions::quests::DethType::None);
                                },
                                false},
                      LabelCase{"NextCollectKeepsItsLabel",
                                [](GameEventManager& d, Qwest& q) {
                                    // This pickup ends "first" and starts "second", which sends
                                    // its own "1". The old task's hide has to come before that
                                    // number for the label to stay.
                                    d.Event().PickedQwestItemEvent({}, QwestPickupType::Case, q.GetCurrentTask());
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace missions_test
