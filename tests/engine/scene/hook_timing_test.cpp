// When starts, quits and the clocks happen, and that a throwing hook ends only itself.

#include <limits>

#include "scene_fixture.h"

using namespace scene_test;
using engine::SceneObject;

namespace {
// Writes down whether its object is still active when OnQuit comes, so the journal shows if
// quitting tells components before it destroys the scene.
class Quitter final : public engine::Component {
public:
    explicit Quitter(Journal& j) : journal(&j) {}

private:
    void OnQuit() override {
        journal->Add(std::string("quit, scene alive: ") + (Owner().ActiveInHierarchy() ? "yes" : "no"));
    }
    void OnDestroy() override { journal->Add("destroy"); }
    Journal* journal;
};

// Collects Time::DeltaTime as read from OnStep, from OnFrame and from a routine that waits for
// steps, so that the three can be compared.
class Clocked final : public engine::Component {
public:
    std::vector<float> StepTimes, FrameTimes, StepWaitTimes;
    // Has no end of its own. The wait comes before the reading, so nothing is recorded until a
    // first step has run, and from then on one value per step.
    engine::Routine AfterSteps() {
        for (;;) {
            co_await engine::NextStep();
            StepWaitTimes.push_back(engine::Time::DeltaTime());
        }
    }

private:
    void OnStep() override { StepTimes.push_back(engine::Time::DeltaTime()); }
    void OnFrame() override { FrameTimes.push_back(engine::Time::DeltaTime()); }
};
}  // namespace

TEST_F(SceneTest, StartsComeBeforeTheFirstFrameOrStepOfLateComers) {
    struct Case {
        const char* name;
        // Makes the late comer `x` from inside a frame hook of `host`.
        std::function<void(SceneObject& host, SceneObject& sleeper)> inFrame;
    };
    const std::vector<Case> cases = {
        {"added at run time", [this](SceneObject& host, SceneObject&) { host.Add<Recorder>(journal, "x"); }},
        {"on an object activated later", [](SceneObject&, SceneObject& sleeper) { sleeper.SetActive(true); }},
        {"enabled later",
         [](SceneObject&, SceneObject& sleeper) {
             // Enabled twice before its first start; the count of x.start below shows that this
             // still gives one start.
             sleeper.SetActive(true);
             sleeper.Get<Recorder>()->SetEnabled(false);
             sleeper.Get<Recorder>()->SetEnabled(true);
         }},
    };
    for (const auto& c : cases) {
        journal.Lines.clear();
        SceneObject& host = world.CreateObject("Host");
        SceneObject& sleeper = world.CreateObject("Sleeper");
        sleeper.SetActive(false);
        // In the first case the host receives the `x`, so the sleeper's component takes another
        // tag and cannot add x lines. Comparing the pointers works because c refers to the element
        // of `cases` itself.
        sleeper.Add<Recorder>(journal, c.name == cases[0].name ? "s" : "x");
        auto& trigger = host.Add<Recorder>(journal, "host");
        trigger.OnFrameDo = [&] {
            trigger.OnFrameDo = nullptr;
            c.inFrame(host, sleeper);
        };
        // Four frames of 1/60 s make about 0.067 s, room for three steps of 0.02 s, so both
        // x.frame and x.step get their turn after the start.
        Frames(4);
        const int start = journal.IndexOf("x.start");
        ASSERT_GE(start, 0) << c.name;
        EXPECT_LT(journal.IndexOf("x.create"), start) << c.name;
        EXPECT_LT(journal.IndexOf("x.enable"), start) << c.name;
        EXPECT_GT(journal.IndexOf("x.frame"), start) << c.name;
        EXPECT_GT(journal.IndexOf("x.step"), start) << c.name;
        EXPECT_EQ(journal.Count("x.start"), 1) << c.name;
        world.DestroyImmediate(host);
        world.DestroyImmediate(sleeper);
    }
}

TEST_F(SceneTest, StartsKeepSceneOrder) {
    world.RegisterScene({"Row", [&](engine::SceneBuilder& s) {
                             for (const char* tag : {"a", "b", "c"}) {
                                 auto& root = s.Root(tag);
                                 root.Add<Recorder>(journal, tag);
                                 root.AddChild("child").Add<Recorder>(journal, std::string(tag) + "1");
                             }
                         }});
    // No frame is run here: the starts are done by the time LoadScene returns. They go depth
    // first, so a1 follows a and comes before b.
    world.LoadScene("Row");
    std::vector<std::string> starts;
    for (auto& line : journal.Lines)
        if (line.ends_with(".start")) starts.push_back(line);
    EXPECT_EQ(starts, (std::vector<std::string>{"a.start", "a1.start", "b.start", "b1.start", "c.start", "c1.start"}));
}

TEST_F(SceneTest, AThrowingHookEndsOnlyItself) {
    // The life of the component goes on as if the hook had returned.
    const std::vector<std::string> hooks = {"create", "enable", "start", "frame", "disable", "destroy"};
    for (const auto& hook : hooks) {
        journal.Lines.clear();
        errors.clear();
        SceneObject& holder = world.CreateObject("H");
        // Kept inactive while arming, or the create and enable hooks would have run before they
        // could be told to throw.
        holder.SetActive(false);
        auto& x = holder.Add<Recorder>(journal, "x");
        auto boom = [] { throw engine::Error("boom"); };
        if (hook == "create") x.OnCreateDo = boom;
        if (hook == "enable") x.OnEnableDo = boom;
        if (hook == "start") x.OnStartDo = boom;
        if (hook == "frame") x.OnFrameDo = boom;
        if (hook == "disable") x.OnDisableDo = boom;
        if (hook == "destroy") x.OnDestroyDo = boom;
        holder.SetActive(true);
        Frames(2);
        holder.SetActive(false);
        world.DestroyImmediate(holder);
        std::vector<std::string> life;
        for (auto& line : journal.Lines)
            if (line != "x.frame" && line != "x.step" && line != "x.after") life.push_back(line);
        EXPECT_EQ(life, (std::vector<std::string>{"x.create", "x.enable", "x.start", "x.disable", "x.destroy"}))
            << hook;
        // Also 2 when OnFrame throws: the first exception does not take the component off the next
        // frame.
        EXPECT_EQ(journal.Count("x.frame"), 2) << hook;
        // Repeated errors are folded. OnFrame throws twice, giving one full line and, after the
        // flush, one summary; the other hooks throw once and give one line.
        engine::log::FlushFolded();
        EXPECT_EQ(errors.size(), hook == "frame" ? 2u : 1u) << hook;
    }
}

// OnQuit sees the scene whole, while the shutdown phase runs after the objects are gone, so its
// callback must not count on them.
TEST_F(SceneTest, QuitRunsOnQuitWithTheSceneAliveThenDestroysThenShutsDown) {
    auto& quitter = world.CreateObject("Q").Add<Quitter>(journal);
    world.AddPhase(engine::Phase::Shutdown, quitter.TheWorld(), [&] { journal.Add("shutdown"); });
    Frames(1);
    world.Quit();
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"quit, scene alive: yes", "destroy", "shutdown"}));
    EXPECT_TRUE(world.HasQuit());
}

TEST_F(SceneTest, FrameTimeInsideAStepIsTheStep) {
    EXPECT_GT(engine::Time::DeltaTime(), 0.0f);  // before the first frame too
    auto& clocked = world.CreateObject("C").Add<Clocked>();
    clocked.StartRoutine(clocked.AfterSteps());  // a step wait resumes inside its step
    // Scaling changes how much time a frame brings, not the length of a step: 0.05 s * 0.5 gives
    // frames of 0.025 s, and steps stay at 0.02 s.
    engine::Time::SetTimeScale(0.5f);
    for (int i = 0; i < 30; ++i) world.RunFrame(0.05f);
    // The loops below would pass on empty vectors, so first make sure that steps happened, with
    // one wait resumed per step.
    ASSERT_FALSE(clocked.StepTimes.empty());
    ASSERT_EQ(clocked.StepWaitTimes.size(), clocked.StepTimes.size());
    for (float t : clocked.StepTimes) EXPECT_FLOAT_EQ(t, 0.02f);
    for (float t : clocked.StepWaitTimes) EXPECT_FLOAT_EQ(t, 0.02f);
    for (float t : clocked.FrameTimes) EXPECT_FLOAT_EQ(t, 0.025f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(SceneTest, AnOnDestroyMayUnloadScenesWhileScenesGo) {
    // Its own scene among them: the loops that empty a scene must not wait for the dying object.
    struct Case {
        const char* name;
        std::function<void(engine::World&)> end;
    };
    const std::vector<Case> cases = {
        {"quit", [](engine::World& w) { w.Quit(); }},
        {"switch", [](engine::World& w) { w.LoadScene("Empty"); }},
        {"unload", [](engine::World& w) { w.UnloadScene("Shop"); }},
    };
    for (const auto& c : cases) {
        // A world for each case, because Quit ends the one it is called on. The journal is shared,
        // hence the clear.
        engine::SimulatedClock caseClock;
        engine::World w(caseClock);
        journal.Lines.clear();
        w.RegisterScene({"Empty", [](engine::SceneBuilder&) {}});
        w.RegisterScene({"Game", [&](engine::SceneBuilder& s) { s.Root("Hud").Add<Recorder>(journal, "hud"); }});
        w.RegisterScene({"Shop", [&](engine::SceneBuilder& s) {
                             auto& r = s.Root("Counter").Add<Recorder>(journal, "shop");
                             s.Root("Till").Add<Recorder>(journal, "till");
                             // Asks for the unloading of its own scene in the middle of that
                             // scene's destruction, and of the other scene too.
                             r.OnDestroyDo = [&w] {
                                 w.UnloadScene("Shop");
                                 w.UnloadScene("Game");
                             };
                         }});
        w.LoadScene("Game");
        w.LoadSceneAdditive("Shop");
        c.end(w);
        EXPECT_EQ(journal.Count("shop.destroy"), 1) << c.name;
        EXPECT_EQ(journal.Count("till.destroy"), 1) << c.name;
        // In the unload case only the call inside OnDestroyDo names Game, so this line shows that
        // the nested unload took effect.
        EXPECT_EQ(journal.Count("hud.destroy"), 1) << c.name;
        EXPECT_FALSE(w.IsSceneLoaded("Shop")) << c.name;
    }
}

TEST_F(SceneTest, TimeScalesOutOfRangeAreClamped) {
    int steps = 0;
    auto& stepper = world.CreateObject("S").Add<Recorder>(journal, "s");
    stepper.OnStepDo = [&] { ++steps; };
    // Below 0 and NaN read back as 0, above 100 as 100, and values between are kept.
    const std::vector<std::pair<float, float>> cases = {{-1.0f, 0.0f},
                                                        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                                        {std::numeric_limits<float>::infinity(), 100.0f},
                                                        {1e9f, 100.0f},
                                                        {2.5f, 2.5f}};
    for (auto [written, read] : cases) {
        engine::Time::SetTimeScale(written);
        EXPECT_EQ(engine::Time::TimeScale(), read) << written;
        steps = 0;
        world.RunFrame(0.1f);  // must end, with a bounded number of steps
        // The highest scale turns 0.1 s into 10 s, which is 500 steps of 0.02 s; the 1 leaves room
        // for rounding and for time carried over from an earlier frame.
        EXPECT_LE(steps, static_cast<int>(0.1f * 100 / 0.02f) + 1) << written;
    }
}
