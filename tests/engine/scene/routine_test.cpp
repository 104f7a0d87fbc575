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
    Frames(1);  // this frame has a step
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"begin", "frame", "step", "end of frame"}));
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
    EXPECT_GE(repeated, 9);
    EXPECT_LE(repeated, 10);
    EXPECT_TRUE(host.IsInvoking("tick"));
    host.CancelInvoke("tick");
    EXPECT_FALSE(host.IsInvoking("tick"));
    host.Invoke(0.1f, [&] { ++once; });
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
    signal.Raise(2);
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(late.Calls, 2);
    EXPECT_EQ(signal.Count(), 1u);    // b's owner is gone
    signal.Remove(a, &Counter::Hit);  // absent: harmless
    signal.Add(late, &Counter::Hit);  // twice: both run, Remove takes one
    signal.Raise(1);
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
        for (int i = 0; i < static_cast<int>(fps) * 10; ++i) w.RunFrame(1.0f / fps);
        EXPECT_NEAR(steps, 500, 1) << fps;
    }
}
