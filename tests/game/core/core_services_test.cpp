// The event bus, timers, throttles, the work queue and the small object utilities.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"
#include "game/core/events/event_asset.h"
#include "game/core/events/messager.h"
#include "game/core/objects/list_asset.h"
#include "game/core/objects/object_utilities.h"
#include "game/core/timing/keyed_priority_queue.h"
#include "game/core/timing/main_thread_executer.h"
#include "game/core/timing/slow_update_proc.h"
#include "game/core/timing/timer_scheduler.h"

using namespace game::core;

namespace {
// Runs the core services against a simulated clock and a small world, so time passes just when a
// test moves it. The message bus and the timers are reached through static calls, which is why the
// constructor resets process state before each test and the first timer can expect id 1. Errors
// logged along the way collect in a list that tests compare with what they provoked. Timers are
// ticked by hand, while work that belongs to components runs through whole frames.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        engine::ResetProcessState();
        engine::log::SetConsole(false);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
    }
    // The log listener captures this fixture, so it must be removed before the fixture goes.
    ~CoreTest() override {
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    void Frame(double seconds = 1.0 / 60) {
        clock.Advance(seconds);
        world.RunFrame(static_cast<float>(seconds));
    }
    std::vector<std::string> errors;
    int listener = 0;
    // The world holds on to this clock from construction, so the clock is declared first and is
    // destroyed last.
    engine::SimulatedClock clock;
    engine::World world{clock};
};

// Each handler has a different parameter list, and the text it stores shows which one ran and with
// what value.
class Ear final : public engine::Component {
public:
    std::vector<std::string> Heard;
    void Plain() { Heard.push_back("plain"); }
    void Flag(bool on) { Heard.push_back(on ? "on" : "off"); }
    void Number(int n) { Heard.push_back(std::to_string(n)); }
    void Pair(int a, float b) { Heard.push_back(std::to_string(a) + "," + std::to_string(static_cast<int>(b))); }
};
}  // namespace

TEST_F(CoreTest, MessagerKeepsOneKindOfListenerPerEvent) {
    auto& ear = world.CreateObject("Ear").Add<Ear>();
    Messager::Broadcast(GameEvent::GetReward);  // never listened to: nothing, not even a log
    EXPECT_TRUE(errors.empty());

    // The first listener fixes the event's parameter list. The second has another one, so it is
    // refused with an error, and the later broadcast reaches Flag alone.
    Messager::AddListener(GameEvent::StaBuffState, ear, &Ear::Flag);
    Messager::AddListener(GameEvent::StaBuffState, ear, &Ear::Plain);  // another kind
    ASSERT_EQ(errors, std::vector<std::string>{"a"});
    Messager::Broadcast(GameEvent::StaBuffState, true);
    // The int is not converted to bool: nobody is called and a second error is logged.
    Messager::Broadcast(GameEvent::StaBuffState, 3);  // int where the listeners take bool
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "广播StaBuffState为空");
    EXPECT_EQ(ear.Heard, std::vector<std::string>{"on"});

    Messager::AddListener(GameEvent::RemainNum, ear, &Ear::Number);
    // Adding the same handler twice keeps two entries, and a removal takes out one. Two adds and
    // one removal therefore leave a single "4".
    Messager::AddListener(GameEvent::RemainNum, ear, &Ear::Number);
    Messager::RemoveListener(GameEvent::RemainNum, ear, &Ear::Number);
    Messager::Broadcast(GameEvent::RemainNum, 4);
    EXPECT_EQ(ear.Heard.back(), "4");
    EXPECT_EQ(std::count(ear.Heard.begin(), ear.Heard.end(), "4"), 1);
    Messager::RemoveListener(GameEvent::RemainNum, ear, &Ear::Number);
    // Removing the last listener removes the event's entry as well.
    EXPECT_FALSE(Messager::HasEntry(GameEvent::RemainNum));

    Messager::AddListener(GameEvent::ShowWeaponTips, ear, &Ear::Pair);
    Messager::Broadcast(GameEvent::ShowWeaponTips, 2, 5.0f);
    EXPECT_EQ(ear.Heard.back(), "2,5");
}

TEST_F(CoreTest, MessagerDropsListenersWhoseOwnerIsGone) {
    auto& ear = world.CreateObject("Ear").Add<Ear>();
    Messager::AddListener(GameEvent::HideTxt, ear, &Ear::Plain);
    // The ear reference dangles from here on, so the broadcast below must not call it.
    world.DestroyImmediate(ear.Owner());
    Messager::Broadcast(GameEvent::HideTxt);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(Messager::HasEntry(GameEvent::HideTxt));
}

TEST_F(CoreTest, KeyedPriorityQueueKeepsTheSmallestAtTheHead) {
    KeyedPriorityQueue<int, std::string, int> queue;
    EXPECT_EQ(queue.Dequeue(), "");
    // Priorities run against key order, and key 3 is taken out of the middle. What is left must
    // still come out by priority: 5, 10, 20, 30, 50, which is keys 6, 2, 4, 5, 1.
    for (auto [key, priority] : std::vector<std::pair<int, int>>{{1, 50}, {2, 10}, {3, 40}, {4, 20}, {5, 30}, {6, 5}})
        queue.Enqueue(key, "k" + std::to_string(key), priority);
    EXPECT_EQ(queue.Remove(3), "k3");  // an inner node
    EXPECT_EQ(queue.Remove(99), "");
    std::vector<std::string> order;
    while (queue.Count() > 0) order.push_back(queue.Dequeue());
    EXPECT_EQ(order, (std::vector<std::string>{"k6", "k2", "k4", "k5", "k1"}));
}

TEST_F(CoreTest, TimersRunOnRealTimeAndCatchUp) {
    int once = 0, repeats = 0;
    const auto first = TimerScheduler::AddTimer(0, 0, [&] { ++once; });
    EXPECT_EQ(first, 1u);
    // The arguments are delay and interval in milliseconds. An interval of 0 fires once; this one
    // repeats each second.
    TimerScheduler::AddTimer(0, 1000, [&] { ++repeats; });
    TimerScheduler::Tick();
    EXPECT_EQ(once, 0);             // due 1 ms from now at the earliest
    engine::Time::SetTimeScale(0);  // real time goes on while paused
    Frame(0.002);
    TimerScheduler::Tick();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 1);
    // Tick reads the clock itself, so no frame is needed. The repeats are due about 1, 2 and 3
    // seconds after the first run, and 3.5 seconds cover all three.
    clock.Advance(3.5);
    TimerScheduler::Tick();
    EXPECT_EQ(repeats, 4);  // three missed intervals in one tick
    TimerScheduler::Tick();
    EXPECT_EQ(once, 1);
    TimerScheduler::RemoveTimer(first);  // already fired: nothing
    TimerScheduler::RemoveTimer(12345);
    EXPECT_EQ(TimerScheduler::Count(), 1);
}

TEST_F(CoreTest, ARepeatingTimerMayRemoveItselfAndTimersDieWithTheirOwner) {
    int runs = 0;
    std::uint32_t self = 0;
    // The id is known only after AddTimer returns, so the callback captures the variable by
    // reference. One second covers a hundred 10 ms intervals, yet the removal stops the catch-up
    // after one run.
    self = TimerScheduler::AddTimer(0, 10, [&] {
        ++runs;
        TimerScheduler::RemoveTimer(self);
    });
    auto& ear = world.CreateObject("Ear").Add<Ear>();
    // The callback uses ear, so passing ear as owner is what keeps it from running on a destroyed
    // component.
    TimerScheduler::AddTimer(0, 10, ear, [&] { ear.Plain(); });
    world.DestroyImmediate(ear.Owner());
    clock.Advance(1);
    TimerScheduler::Tick();
    clock.Advance(1);
    TimerScheduler::Tick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TimerScheduler::Count(), 0);
}

TEST_F(CoreTest, SlowUpdateRunsFirstThenEveryPeriodWithoutDrift) {
    std::vector<int> calls;
    int step = 0;
    SlowUpdateProc proc([&] { calls.push_back(step); }, 0.1f);  // five 0.02 s steps
    for (step = 1; step <= 12; ++step) proc.ProceedOnFixedUpdate();
    // The first call comes at step 1, then one every 0.1 / 0.02 = 5 steps: 6 and 11.
    EXPECT_EQ(calls, (std::vector<int>{1, 6, 11}));
    // A period shorter than a step runs once per step and does not catch up within it.
    SlowUpdateProc every([&] { calls.push_back(-1); }, 0.001f);
    for (int i = 0; i < 3; ++i) every.ProceedOnFixedUpdate();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), -1), 3);
}

TEST_F(CoreTest, MainThreadExecuterRunsFiveAFrameAndStaysAlone) {
    auto& executer = world.CreateObject("Exec").Add<MainThreadExecuter>();
    auto& second = world.CreateObject("Exec2").Add<MainThreadExecuter>();
    // The second executer's object is expected to be destroyed, so it is watched through a Ref
    // instead of the plain reference.
    engine::Ref<engine::SceneObject> secondObject(second.Owner());
    EXPECT_EQ(MainThreadExecuter::Instance(), &executer);
    int ran = 0;
    for (int i = 0; i < 12; ++i) executer.Run([&] { ++ran; });
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        Frame();
        seen.push_back(ran);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 12}));
    EXPECT_FALSE(secondObject);
}

TEST_F(CoreTest, ObjectUtilities) {
    // Layer numbers wrap at 32: 35 becomes 3, the bit set in the mask.
    EXPECT_TRUE(ExtensionMethods::LayerInMask(1u << 3, 35));
    EXPECT_FALSE(ExtensionMethods::LayerInMask(1u << 3, 4));
    EXPECT_EQ(ExtensionMethods::MyGetComponent<Ear>(nullptr), nullptr);
    auto& parent = world.CreateObject("P");
    for (int i = 0; i < 3; ++i) parent.AddChild("C");
    ExtensionMethods::DestroyChildrens(parent);
    EXPECT_EQ(parent.ChildCount(), 0);

    BaseListScriptable<int> list;
    list.Add(3);
    list.Add(4);
    // Removal goes by value, not by index.
    list.Remove(3);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], 4);
    list.m_Details.reset();
    list.Add(5);  // no list: nothing
    EXPECT_THROW(list.Count(), engine::Error);
}

TEST_F(CoreTest, EventAssetsReachEnabledListenersLastFirst) {
    game::core::events::GameEvent opened;
    std::vector<std::string> heard;
    auto make = [&](const char* name) -> game::core::GameEventListener& {
        auto& object = world.CreateObject(name);
        object.SetActive(false);
        auto& listener = object.Add<game::core::GameEventListener>();
        // The event is set while the object is inactive, because the listener registers when it
        // becomes enabled.
        listener.Event = &opened;
        listener.Response.push_back([&heard, name] { heard.emplace_back(name); });
        object.SetActive(true);
        return listener;
    };
    auto& first = make("first");
    auto& second = make("second");
    // Raise walks from the last listener to the first, so second can leave during its own call
    // without first being skipped.
    second.Response.push_back([&] { opened.UnregisterListener(second); });  // leaves while called
    opened.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));
    opened.Raise();
    EXPECT_EQ(heard.back(), "first");
    EXPECT_EQ(opened.ListenerCount(), 1);
    first.Owner().SetActive(false);
    EXPECT_EQ(opened.ListenerCount(), 0);
    // The asset is a local of this test: its listeners go before it does.
    world.DestroyImmediate(first.Owner());
    world.DestroyImmediate(second.Owner());
}
