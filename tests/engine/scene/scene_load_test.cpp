// Scene loads that meet other loads, run-time objects and failing listeners.

#include "scene_fixture.h"

using namespace scene_test;
using engine::SceneObject;

namespace {
// Has no hooks of its own. It gives an object something that Get and FindComponent can look for.
class Quiet final : public engine::Component {};

void RegisterScenes(engine::World& world) {
    // Big does part of its work in Later steps, which an asynchronous load spreads over frames.
    // The steps keep a reference to the builder, so the builder has to live until the last of them
    // has run; i is copied because it changes with the loop.
    world.RegisterScene({"Big", [](engine::SceneBuilder& s) {
                             s.Root("BigRoot");
                             for (int i = 0; i < 3; ++i) s.Later([&s, i] { s.Root("Part" + std::to_string(i)); });
                         }});
    world.RegisterScene({"Small", [](engine::SceneBuilder& s) { s.Root("SmallRoot"); }});
}
}  // namespace

TEST_F(SceneTest, AnAsyncLoadSurvivesWhatHappensWhileItBuilds) {
    struct Case {
        const char* name;
        std::function<void(engine::World&)> meanwhile;  // run between the frames of the load
        const char* alsoFound;                          // an object expected once the load is done, or none
    };
    const std::vector<Case> cases = {
        {"a load at once", [](engine::World& w) { w.LoadScene("Small"); }, nullptr},
        {"an additive load, gone with the switch", [](engine::World& w) { w.LoadSceneAdditive("Small"); }, nullptr},
        {"a run-time object, kept", [](engine::World& w) { w.KeepAcrossLoads(w.CreateObject("Kept")); }, "Kept"},
        {"a run-time clone",
         [](engine::World& w) {
             static const engine::Template spark{"Spark", [](SceneObject& root) { root.Add<Quiet>(); }};
             w.Instantiate(spark);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        engine::SimulatedClock caseClock;
        engine::World w(caseClock);
        RegisterScenes(w);
        auto progress = w.LoadSceneAsync("Big");
        // One frame gets the build under way, so that meanwhile falls between its steps.
        w.RunFrame(1.0f / 60);
        c.meanwhile(w);
        // The cap of 10 turns a load that does not end into a failure instead of a hang.
        for (int i = 0; i < 10 && !progress->Done; ++i) w.RunFrame(1.0f / 60);
        EXPECT_TRUE(progress->Done) << c.name;
        EXPECT_EQ(w.ActiveScene(), "Big") << c.name;
        EXPECT_NE(w.Find("BigRoot"), nullptr) << c.name;
        EXPECT_NE(w.Find("Part2"), nullptr) << c.name;
        EXPECT_TRUE(w.Find("BigRoot")->ActiveInHierarchy()) << c.name;
        if (c.alsoFound) EXPECT_NE(w.Find(c.alsoFound), nullptr) << c.name;
        EXPECT_EQ(w.Find("Spark(Clone)"), nullptr) << c.name;  // it lived in the old scene
    }
    // The log listener belongs to the process and not to one world, so errors from each case's own
    // world arrive here too.
    for (auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(SceneTest, FailingSceneListenersAndBuildStepsAreLoggedAndTheFrameGoesOn) {
    RegisterScenes(world);
    world.RegisterScene({"Broken", [](engine::SceneBuilder& s) {
                             s.Root("Half");
                             // An int is no std::exception, so this step is survived only if the
                             // loader catches everything.
                             s.Later([] { throw 42; });
                         }});
    auto& owner = world.CreateObject("Listener").Add<Quiet>();
    // Without this the first load would take the owner away, and its listeners with it.
    world.KeepAcrossLoads(owner.Owner());
    int heard = 0;
    world.SceneLoaded.Add(owner, [&](const std::string&) {
        ++heard;
        throw engine::Error("listener broke");
    });
    world.SceneUnloaded.Add(owner, [&](const std::string&) { throw engine::Error("listener broke too"); });
    EXPECT_NO_THROW(world.LoadScene("Small"));
    EXPECT_NO_THROW(world.LoadScene("Big"));
    auto progress = world.LoadSceneAsync("Broken");
    EXPECT_NO_THROW(Frames(5));
    // The throw came from inside a frame, and the world must still have left that frame.
    EXPECT_FALSE(world.InFrame());
    EXPECT_TRUE(progress->Done);
    EXPECT_EQ(world.ActiveScene(), "Broken");
    // Small, Big and Broken: SceneLoaded is raised for a scene even if one of its build steps
    // failed.
    EXPECT_EQ(heard, 3);
    EXPECT_GE(errors.size(), 3u);
}

TEST_F(SceneTest, ObjectsMadeAfterTheActiveSceneIsUnloadedStayFindable) {
    RegisterScenes(world);
    world.LoadScene("Small");
    world.LoadSceneAdditive("Big");
    world.UnloadScene("Small");
    // With the active scene gone, the one still loaded takes its place.
    EXPECT_EQ(world.ActiveScene(), "Big");
    world.UnloadScene("Big");
    // Created while neither scene is loaded any more.
    SceneObject& late = world.CreateObject("Late");
    late.Add<Quiet>();
    EXPECT_EQ(world.Find("Late"), &late);
    EXPECT_NE(world.FindComponent<Quiet>(), nullptr);
    world.LoadScene("Big");  // and it goes with the next load like any scene object
    EXPECT_EQ(world.Find("Late"), nullptr);
}

TEST_F(SceneTest, WhatAnAsyncBuildDestroysIsFreedSafelyBeforeTheSwitch) {
    // Frames pass between the steps of the load, and each frame frees what was destroyed.
    SceneObject& live = world.CreateObject("Live");
    world.KeepAcrossLoads(live);
    world.RegisterScene({"Site", [this, &live](engine::SceneBuilder& s) {
                             s.Root("Kept").Add<Quiet>();
                             // Three kinds of destruction in one step: an object of the scene
                             // being built, a component of such an object, and a component on an
                             // object that is already live.
                             s.Later([this, &s, &live] {
                                 world.DestroyImmediate(s.Root("Scaffold"));
                                 world.DestroyImmediate(s.Root("Stand").Add<Quiet>());
                                 world.DestroyImmediate(live.Add<Quiet>());  // waits for the load's end
                             });
                             // An empty step, so that a further step follows the destruction
                             // before the scenes switch.
                             s.Later([] {});
                         }});
    auto progress = world.LoadSceneAsync("Site");
    for (int i = 0; i < 10 && !progress->Done; ++i) Frames(1);
    ASSERT_TRUE(progress->Done);
    EXPECT_NE(world.Find("Kept"), nullptr);
    EXPECT_EQ(world.Find("Scaffold"), nullptr);
    // Stand itself stays, since just its component was destroyed.
    EXPECT_EQ(world.Find("Stand")->Get<Quiet>(), nullptr);
    EXPECT_EQ(live.Get<Quiet>(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SceneTest, ALoadAskedForByTheHooksOfASwitchFollowsIt) {
    // Whatever hook asks, in or out of a frame, one scene is loaded afterwards: the one asked last.
    for (const std::string hook : {"create", "enable", "start", "disable", "destroy"}) {
        for (bool inFrame : {false, true}) {
            engine::SimulatedClock caseClock;
            engine::World w(caseClock);
            const std::string at = hook + (inFrame ? " in a frame" : "");
            w.RegisterScene({"Next", [](engine::SceneBuilder& s) { s.Root("NextRoot"); }});
            w.RegisterScene({"Last", [](engine::SceneBuilder& s) { s.Root("LastRoot"); }});
            w.RegisterScene({"First", [&w, &hook, this](engine::SceneBuilder& s) {
                                 auto& r = s.Root("FirstRoot").Add<Recorder>(journal, "first");
                                 s.Root("Other").Add<Recorder>(journal, "other");
                                 auto ask = [&w] { w.LoadScene("Next"); };
                                 if (hook == "create") r.OnCreateDo = ask;
                                 if (hook == "enable") r.OnEnableDo = ask;
                                 if (hook == "start") r.OnStartDo = ask;
                                 if (hook == "disable") r.OnDisableDo = ask;
                                 if (hook == "destroy") r.OnDestroyDo = ask;
                             }});
            // OnDisable and OnDestroy of First run when Last replaces it, so their request for
            // Next is the later one and wins. The other hooks ask while First comes in: Next
            // follows it, and Last then replaces Next.
            const bool asksOnTheWayOut = hook == "disable" || hook == "destroy";
            auto& trigger = w.CreateObject("Trigger").Add<Recorder>(journal, "trigger");
            w.KeepAcrossLoads(trigger.Owner());
            auto run = [&](const char* scene) {
                if (!inFrame) return w.LoadScene(scene);
                trigger.OnFrameDo = [&w, &trigger, scene] {
                    // Clearing OnFrameDo makes the request happen once in three frames. The lambda
                    // may clear it while running because Recorder calls a copy, so its captures
                    // stay alive.
                    trigger.OnFrameDo = nullptr;
                    w.LoadScene(scene);
                };
                for (int i = 0; i < 3; ++i) w.RunFrame(1.0f / 60);
            };
            run("First");
            // With inFrame false no frame has run, so even OnStart must have been called within
            // LoadScene.
            if (!asksOnTheWayOut) EXPECT_EQ(w.ActiveScene(), "Next") << at;
            run("Last");
            // Gives a request made during the switch one more frame to be carried out.
            if (inFrame) w.RunFrame(1.0f / 60);
            const std::string expected = asksOnTheWayOut ? "Next" : "Last";
            EXPECT_EQ(w.ActiveScene(), expected) << at;
            int loaded = 0;
            for (const char* name : {"First", "Next", "Last"}) loaded += w.IsSceneLoaded(name) ? 1 : 0;
            EXPECT_EQ(loaded, 1) << at;
            EXPECT_NE(w.Find(expected + "Root"), nullptr) << at;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}
