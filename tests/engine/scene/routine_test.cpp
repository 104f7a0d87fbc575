// Routines, delayed calls, signals and the clocks.

#include "scene_fixture.h"

using namespace scene_test;
using engine::Routine;
using engine::SceneObject;

namespace {
class Runner final : public engine::Component {
public:
    explicit Runner(Journal& j) : journal(&j) {}
    Journal* journal;

    // Takes one wait of each kind in turn and journals after each, so the lines show in which
    // frame a wait was over.
    Routine Waits() {
        journal->Add("begin");
        co_await engine::NextFrame();
        journal->Add("frame");
        co_await engine::NextStep();
        journal->Add("step");
        co_await engine::EndOfFrame();
        journal->Add("end of frame");
        co_await engine::Seconds(0.5f);
        journal->Add("seconds");
    }
    Routine Child(int n) {
        co_await engine::NextFrame();
        journal->Add("child " + std::to_string(n));
    }
    Routine Parent() {
        co_await Child(1);
        co_await Child(2);
        journal->Add("parent done");
    }
    // Counts before it waits: starting it gives 1 at once, and each frame in which it is resumed
    // adds 1.
    Routine Counting(int* count) {
        for (;;) {
            ++*count;
            co_await engine::NextFrame();
        }
    }
    Routine Throws() {
        co_await engine::NextFrame();
        throw engine::Error("routine broke");
    }
    // Destroying the owner does not unwind the coroutine that is running. It goes on to its next
    // co_await and is not resumed from there.
    Routine EndsItsObject(engine::World* world) {
        co_await engine::NextFrame();
        world->DestroyImmediate(Owner());
        journal->Add("after destroy");  // runs on to its next wait
        co_await engine::NextFrame();
        journal->Add("never");
    }
    Routine Timed(bool real) {
        if (real)
            co_await engine::RealSeconds(0.5f);
        else
            co_await engine::Seconds(0.5f);
        journal->Add(real ? "real" : "game");
    }
};

class Counter final : public engine::Component {
public:
    int Calls = 0;
    void Hit(int amount) { Calls += amount; }
};
}  // namespace

TEST_F(SceneTest, RoutinesRunAtOnceThenResumeAtTheirWaits) {
    auto& runner = world.CreateObject("R").Add<Runner>(journal);
    runner.StartRoutine(runner.Waits());
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"begin"});
    Frames(1);
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"begin", "frame"}));
    // A step is 0.02 s and a frame about 0.0167 s. One frame is too short for a step, two make
    // 0.033 s and give the first.
    Frames(1);  // this frame has a step
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"begin", "frame", "step", "end of frame"}));
    // The half second began in the second frame. After 29 more frames 0.483 s have passed, after
    // 31 about 0.517 s, which leaves a frame on either side for rounding.
    Frames(29);
    EXPECT_FALSE(journal.Has("seconds"));
    Frames(2);
    EXPECT_TRUE(journal.Has("seconds"));
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(SceneTest, ChildRoutinesRunInsideTheirParent) {
    auto& runner = world.CreateObject("R").Add<Runner>(journal);
    runner.StartRoutine(runner.Parent());
    Frames(3);
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"child 1", "child 2", "parent done"}));
}

TEST_F(SceneTest, RoutinesStopOnDeactivationButNotOnDisabling) {
    auto& runner = world.CreateObject("R").Add<Runner>(journal);
    int count = 0;
    runner.StartRoutine(runner.Counting(&count));
    runner.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(count, 3);
    runner.Owner().SetActive(false);
    Frames(2);
    EXPECT_EQ(count, 3);
    runner.Owner().SetActive(true);
    Frames(2);
    EXPECT_EQ(count, 3);  // not restarted
    // The start itself brings the count to 4. Stopped before a frame runs, the routine adds
    // nothing more.
    const auto id = runner.StartRoutine(runner.Counting(&count));
    runner.StopRoutine(id);
    Frames(1);
    EXPECT_EQ(count, 4);
}

TEST_F(SceneTest, AFailingRoutineEndsAloneAndADestroyedOwnerEndsItsRoutine) {
    auto& runner = world.CreateObject("R").Add<Runner>(journal);
    int count = 0;
    runner.StartRoutine(runner.Throws());
    runner.StartRoutine(runner.Counting(&count));
    Frames(3);
    // The throw in the first frame costs the other routine no turn: 1 at the start and 3 frames
    // give 4.
    EXPECT_EQ(count, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine broke"), std::string::npos);

    auto& doomed = world.CreateObject("D").Add<Runner>(journal);
    doomed.StartRoutine(doomed.EndsItsObject(&world));
    Frames(3);
    EXPECT_TRUE(journal.Has("after destroy"));
    EXPECT_FALSE(journal.Has("never"));
}

TEST_F(SceneTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    auto& runner = world.CreateObject("R").Add<Runner>(journal);
    int steps = 0;
    auto& stepper = world.CreateObject("S").Add<Recorder>(journal, "s");
    stepper.OnStepDo = [&] { ++steps; };
    runner.StartRoutine(runner.Timed(false));
    runner.StartRoutine(runner.Timed(true));
    // 60 frames are one real second, enough for the 0.5 s real wait, while game time stands still
    // and no step falls due.
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(journal.Has("real"));
    EXPECT_FALSE(journal.Has("game"));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    engine::Time::SetTimeScale(1);
    Frames(60);
    EXPECT_TRUE(journal.Has("game"));
    EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
}

TEST_F(SceneTest, DelayedCallsWaitForALaterPassAndEndWithTheirComponent) {
    auto& host = world.CreateObject("H").Add<Recorder>(journal, "h");
    int once = 0, repeated = 0;
    host.Invoke(0, [&] { ++once; });
    EXPECT_EQ(once, 0);  // never inside the scheduling call
    host.InvokeRepeating(0.1f, 0.1f, [&] { ++repeated; }, "tick");
    host.SetEnabled(false);  // survives disabling
    Frames(1);
    EXPECT_EQ(once, 1);
    Frames(59);  // one second in all
    // Ten calls are due in one second, the tenth right at its end, where rounding may put it in
    // the next frame.
    EXPECT_GE(repeated, 9);
    EXPECT_LE(repeated, 10);
    EXPECT_TRUE(host.IsInvoking("tick"));
    host.CancelInvoke("tick");
    EXPECT_FALSE(host.IsInvoking("tick"));
    host.Invoke(0.1f, [&] { ++once; });
    // The call is due after 0.1 s and the 20 frames last 0.33 s, so once stays 1 only because the
    // component took its call with it.
    world.DestroyImmediate(host);
    Frames(20);
    EXPECT_EQ(once, 1);
}

TEST_F(SceneTest, SignalsSurviveListenersThatChangeThem) {
    engine::Signal<int> signal;
    auto& a = world.CreateObject("A").Add<Counter>();
    auto& b = world.CreateObject("B").Add<Counter>();
    auto& late = world.CreateObject("Late").Add<Counter>();
    signal.Add(a, &Counter::Hit);
    signal.Add(b, [&](int n) {
        b.Calls += n;
        signal.Remove(a, &Counter::Hit);    // a listener already run
        signal.Add(late, &Counter::Hit);    // waits for the next raise
        world.DestroyImmediate(b.Owner());  // its own owner, mid-raise
    });
    signal.Raise(1);
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(late.Calls, 0);
    // a was removed, and b's listener went with its owner, so late alone is called and gets 2.
    signal.Raise(2);
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(late.Calls, 2);
    EXPECT_EQ(signal.Count(), 1u);    // b's owner is gone
    signal.Remove(a, &Counter::Hit);  // absent: harmless
    signal.Add(late, &Counter::Hit);  // twice: both run, Remove takes one
    signal.Raise(1);
    // 2 from before plus 1 for each of the two entries. Once Remove has taken one entry, the next
    // raise adds a single 1.
    EXPECT_EQ(late.Calls, 4);
    signal.Remove(late, &Counter::Hit);
    signal.Raise(1);
    EXPECT_EQ(late.Calls, 5);
}

TEST_F(SceneTest, StepsKeepPaceWithGameTimeAtAnyFrameRate) {
    for (float fps : {20.0f, 30.0f, 60.0f}) {
        engine::SimulatedClock c;
        engine::World w(c);
        int steps = 0;
        auto& r = w.CreateObject("S").Add<Recorder>(journal, "s");
        r.OnStepDo = [&] { ++steps; };
        // c is not advanced, so the steps follow from the frame length passed in. Ten seconds hold
        // 500 steps of 0.02 s: at 20 frames a second that is 200 frames with 2.5 steps each on
        // average.
        for (int i = 0; i < static_cast<int>(fps) * 10; ++i) w.RunFrame(1.0f / fps);
        EXPECT_NEAR(steps, 500, 1) << fps;
    }
}

namespace {
class Waiter final : public engine::Component {
public:
    Routine UntilBroken(int* polls) {
        // The count goes up before the throw, so a condition asked again in a later frame would
        // show as 2.
        co_await engine::Until{[polls]() -> bool {
            ++*polls;
            throw engine::Error("condition broke");
        }};
    }
    Routine Forever() {
        for (;;) co_await engine::NextFrame();
    }
};
}  // namespace

TEST_F(SceneTest, AFailingWaitConditionEndsItsRoutine) {
    auto& waiter = world.CreateObject("W").Add<Waiter>();
    int polls = 0;
    waiter.StartRoutine(waiter.UntilBroken(&polls));
    Frames(5);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(world.RoutineCount(), 0u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("condition broke"), std::string::npos);
}

TEST_F(SceneTest, DelayedCallsOutliveStoppedRoutinesAndDeactivation) {
    auto& waiter = world.CreateObject("W").Add<Waiter>();
    int runs = 0;
    waiter.StartRoutine(waiter.Forever());
    waiter.InvokeRepeating(0, 0.1f, [&] { ++runs; });
    waiter.StopAllRoutines();
    EXPECT_EQ(world.RoutineCount(), 0u);
    waiter.Owner().SetActive(false);
    Frames(30);
    // 30 frames are 0.5 s, with calls due from 0 s on every 0.1 s. The bound of 4 leaves room for
    // rounding.
    EXPECT_GE(runs, 4);
}

TEST_F(SceneTest, CallbacksMayEndTheirOwnObject) {
    // Every kind of callback, and every way it can take its object out of play: the call finishes,
    // the object gets its OnDisable once and no frames afterwards.
    using Kind = std::function<void(Recorder&, std::function<void()> change)>;
    engine::Signal<> signal;
    // Each entry arms the recorder so that change is later called from inside that kind of
    // callback.
    const std::vector<std::pair<const char*, Kind>> kinds = {
        {"step", [](Recorder& x, std::function<void()> change) { x.OnStepDo = change; }},
        {"delayed call", [](Recorder& x, std::function<void()> change) { x.Invoke(0.05f, change); }},
        {"routine",
         [](Recorder& x, std::function<void()> change) {
             // The function is passed as a parameter because a coroutine keeps its parameters in
             // its own frame. A capture would live in the lambda, a temporary that is gone when
             // the routine resumes after its wait.
             x.StartRoutine([](std::function<void()> run) -> Routine {
                 co_await engine::Seconds(0.05f);
                 run();
             }(change));
         }},
        {"signal",
         [&signal](Recorder& x, std::function<void()> change) {
             signal.Add(x, change);
             x.Invoke(0.05f, [&signal] { signal.Raise(); });
         }},
    };
    SceneObject& shelf = world.CreateObject("Shelf");
    shelf.SetActive(false);
    const std::vector<std::pair<const char*, std::function<void(SceneObject&)>>> changes = {
        {"deactivate", [](SceneObject& o) { o.SetActive(false); }},
        {"destroy now", [this](SceneObject& o) { world.DestroyImmediate(o); }},
        {"re-parent under an inactive object", [&shelf](SceneObject& o) { o.SetParent(&shelf); }},
    };
    for (const auto& [kindName, arm] : kinds) {
        for (const auto& [changeName, change] : changes) {
            journal.Lines.clear();
            SceneObject& holder = world.CreateObject("H");
            auto& x = holder.Add<Recorder>(journal, "x");
            int fired = 0;
            arm(x, [&, change] {
                // Later calls are counted but do nothing, so a callback that still comes after the
                // change turns up as fired above 1.
                if (fired++) return;
                change(holder);
                journal.Add("changed");
            });
            Frames(10);
            const std::string at = std::string(kindName) + " / " + changeName;
            ASSERT_EQ(fired, 1) << at;
            const int changed = journal.IndexOf("changed");
            EXPECT_EQ(journal.Count("x.disable"), 1) << at;
            // OnDisable has to run within change itself, not at some later point of the frame.
            EXPECT_LT(journal.IndexOf("x.disable"), changed) << at;
            for (int i = changed; i < static_cast<int>(journal.Lines.size()); ++i)
                EXPECT_NE(journal.Lines[i], "x.frame") << at;
            // A deactivated x lives on, and its listener refers to fired and holder of this pass,
            // so it must not stay in the signal for the next one.
            signal.Clear();
        }
    }
    // The message after << is built only on failure, so front() is not reached when errors is
    // empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
