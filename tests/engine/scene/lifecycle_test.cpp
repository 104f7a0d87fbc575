// Hook order and the safety of changing the tree from inside hooks.

#include <map>

#include "scene_fixture.h"

using namespace scene_test;
using engine::Ref;
using engine::SceneObject;

namespace {
// Writes one line from OnCreate. The low CreationOrder puts it ahead of components with a higher
// one, wherever they stand in the scene.
class Early final : public engine::Component {
public:
    static constexpr int CreationOrder = -100;
    explicit Early(Journal& j) : journal(&j) {}

private:
    void OnCreate() override { journal->Add("early.create"); }
    Journal* journal;
};

class Quiet final : public engine::Component {};
}  // namespace

TEST_F(SceneTest, SceneSwitchRunsHooksInOrder) {
    world.RegisterScene({"One", [&](engine::SceneBuilder& s) {
                             s.Root("A").Add<Recorder>(journal, "a");
                             s.Root("B").Add<Early>(journal);
                         }});
    world.RegisterScene({"Two", [&](engine::SceneBuilder& s) { s.Root("C").Add<Recorder>(journal, "c"); }});
    Quiet& listener = world.CreateObject("Listener").Add<Quiet>();
    world.KeepAcrossLoads(listener.Owner());
    world.SceneLoaded.Add(listener, [&](const std::string& name) { journal.Add("loaded " + name); });
    world.SceneUnloaded.Add(listener, [&](const std::string& name) { journal.Add("unloaded " + name); });

    world.LoadScene("One");
    // B is built after A, yet early.create comes first. SceneLoaded is told after create and
    // enable but before the starts, so a listener still acts ahead of a.start.
    EXPECT_EQ(journal.Lines,
              (std::vector<std::string>{"early.create", "a.create", "a.enable", "loaded One", "a.start"}));
    journal.Lines.clear();
    Frames(1);
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"a.frame", "a.after"}));  // 1/60 s is less than a step
    Frames(1);
    // Two frames make 0.033 s, so one step of 0.02 s is due, and it runs before the frame's
    // OnFrame. Index 2 is the first line of the second frame, after a.frame and a.after.
    EXPECT_EQ(journal.Lines[2], "a.step");
    EXPECT_EQ(journal.Lines[3], "a.frame");

    journal.Lines.clear();
    world.LoadScene("Two");
    // The old scene is destroyed and reported before the first component of the new one is
    // created, so their hooks do not mix.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"a.disable", "a.destroy", "unloaded One", "c.create", "c.enable",
                                                       "loaded Two", "c.start"}));
    EXPECT_EQ(world.ActiveScene(), "Two");
    EXPECT_NE(world.Find("Listener"), nullptr);  // survivors stay
    EXPECT_EQ(world.Find("A"), nullptr);

    // An unknown name throws nothing: the current scene stays active and one error line holds the
    // name.
    world.LoadScene("Nowhere");
    EXPECT_EQ(world.ActiveScene(), "Two");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
}

TEST_F(SceneTest, CreationWaitsForTheFirstActivationAndDisabledComponentsAreCreatedToo) {
    SceneObject& parent = world.CreateObject("P");
    parent.SetActive(false);
    SceneObject& child = parent.AddChild("C");
    auto& on = child.Add<Recorder>(journal, "on");
    auto& off = child.Add<Recorder>(journal, "off");
    off.SetEnabled(false);
    EXPECT_TRUE(journal.Lines.empty());
    parent.SetActive(true);
    // `on` is created and enabled before `off` has its turn. `off` gets its OnCreate with the
    // activation though it is disabled, but no OnEnable.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"on.create", "on.enable", "off.create"}));
    Frames(1);
    EXPECT_TRUE(journal.Has("on.start"));
    EXPECT_FALSE(journal.Has("off.start"));
    off.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(journal.Count("off.start"), 1);
    EXPECT_EQ(journal.Count("on.start"), 1);
    (void)on;
}

TEST_F(SceneTest, DeactivationMarksTheSubtreeBeforeAnyDisable) {
    SceneObject& parent = world.CreateObject("P");
    SceneObject& child = parent.AddChild("C");
    auto& top = parent.Add<Recorder>(journal, "top");
    child.Add<Recorder>(journal, "child");
    bool childWasInactive = false;
    // Looks at the child from inside the parent's OnDisable, where the child must already read as
    // inactive.
    top.OnDisableDo = [&] { childWasInactive = !child.ActiveInHierarchy(); };
    parent.SetActive(false);
    EXPECT_TRUE(childWasInactive);
    // Only the state in the hierarchy changed; the child's own flag is kept.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(journal.Count("child.disable"), 1);
    parent.SetActive(false);  // no real change, no hooks
    EXPECT_EQ(journal.Count("top.disable"), 1);
}

TEST_F(SceneTest, ComponentsMayEndThemselvesInCreateOrEnable) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> arm;
        // The journal lines the hook should lead to. OnDisable is expected only after an OnEnable:
        // a component ended in OnCreate gets neither.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"disable in enable",
         [](Recorder& r) { r.OnEnableDo = [&r] { r.SetEnabled(false); }; },
         {"x.create", "x.enable", "x.disable"}},
        {"deactivate in create",
         [](Recorder& r) { r.OnCreateDo = [&r] { r.Owner().SetActive(false); }; },
         {"x.create"}},
        {"deactivate in enable",
         [](Recorder& r) { r.OnEnableDo = [&r] { r.Owner().SetActive(false); }; },
         {"x.create", "x.enable", "x.disable"}},
        {"destroy now in enable",
         [this](Recorder& r) { r.OnEnableDo = [&r, this] { world.DestroyImmediate(r.Owner()); }; },
         {"x.create", "x.enable", "x.disable", "x.destroy"}},
        {"destroy now in create",
         [this](Recorder& r) { r.OnCreateDo = [&r, this] { world.DestroyImmediate(r.Owner()); }; },
         {"x.create", "x.destroy"}},
    };
    for (const auto& c : cases) {
        journal.Lines.clear();
        SceneObject& holder = world.CreateObject("H");
        Ref<SceneObject> ref(holder);
        holder.SetActive(false);
        auto& recorder = holder.Add<Recorder>(journal, "x");
        c.arm(recorder);
        holder.SetActive(true);
        Frames(2);
        // In some cases the hook destroyed the object already; the others need it done here so
        // that every case ends with an OnDestroy.
        if (ref) world.DestroyImmediate(*ref);
        std::vector<std::string> got = journal.Lines;
        // Whatever happened, the last word of a destroyed component is its OnDestroy, once.
        EXPECT_EQ(std::count(got.begin(), got.end(), "x.destroy"), 1) << c.name;
        // The expected list holds x.destroy only where the hook itself destroys, but the journal
        // holds it in every case, so it is counted above and dropped from both. Anything else left
        // over, such as a stray x.start or x.frame, makes the lists differ.
        got.erase(std::remove(got.begin(), got.end(), "x.destroy"), got.end());
        auto expected = c.expected;
        expected.erase(std::remove(expected.begin(), expected.end(), "x.destroy"), expected.end());
        EXPECT_EQ(got, expected) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneTest, ChangingTheTreeInsideItsOwnHooksIsSafe) {
    struct Case {
        const char* name;
        std::function<void(Recorder&, SceneObject& other)> inFrame;
        // Whether the holder is still alive after the frames. Destroying only the component leaves
        // its object, with the neighbour, in place.
        bool survives;
    };
    const std::vector<Case> cases = {
        {"destroy at end of frame", [](Recorder& r, SceneObject&) { r.Owner().Destroy(); }, false},
        {"destroy now", [this](Recorder& r, SceneObject&) { world.DestroyImmediate(r.Owner()); }, false},
        {"destroy the component now", [this](Recorder& r, SceneObject&) { world.DestroyImmediate(r); }, true},
        {"deactivate", [](Recorder& r, SceneObject&) { r.Owner().SetActive(false); }, true},
        {"re-parent", [](Recorder& r, SceneObject& other) { r.Owner().SetParent(&other); }, true},
        {"destroy another object now", [this](Recorder& r, SceneObject& other) { world.DestroyImmediate(other); },
         true},
    };
    for (const auto& c : cases) {
        journal.Lines.clear();
        SceneObject& other = world.CreateObject("Other");
        Ref<SceneObject> otherRef(other);
        SceneObject& holder = world.CreateObject("Holder");
        holder.Add<Recorder>(journal, "neighbour");
        auto& recorder = holder.Add<Recorder>(journal, "x");
        Ref<SceneObject> ref(holder);
        // Makes the change in the middle of a frame, with a neighbour on the same object and
        // another object in the world, so the calling of OnFrame must cope with components that
        // vanish or move.
        recorder.OnFrameDo = [&recorder, &other, &c] {
            recorder.OnFrameDo = nullptr;
            c.inFrame(recorder, other);
        };
        Frames(3);
        EXPECT_EQ(static_cast<bool>(ref), c.survives) << c.name;
        if (ref) world.DestroyImmediate(*ref);
        if (otherRef) world.DestroyImmediate(*otherRef);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SceneTest, DestroyingInsideOwnStepStopsFurtherHooks) {
    SceneObject& holder = world.CreateObject("H");
    auto& recorder = holder.Add<Recorder>(journal, "x");
    recorder.OnStepDo = [&] { world.DestroyImmediate(holder); };
    // Six frames of 1/60 s hold several steps, but the first one destroys the holder. That step
    // falls in the second frame, ahead of its OnFrame, so x.frame stays at 1.
    Frames(6);
    EXPECT_EQ(journal.Count("x.step"), 1);
    EXPECT_EQ(journal.Count("x.frame"), 1);  // the first frame had no step yet
    EXPECT_EQ(journal.Count("x.destroy"), 1);
}

TEST_F(SceneTest, ExceptionsCostOneFoldedLogLine) {
    SceneObject& holder = world.CreateObject("H");
    auto& bad = holder.Add<Recorder>(journal, "bad");
    holder.Add<Recorder>(journal, "good");
    bad.OnFrameDo = [] { throw engine::Error("boom"); };
    Frames(5);
    // `good` sits on the same object, added after `bad`, and loses none of its five frames to the
    // exceptions.
    EXPECT_EQ(journal.Count("good.frame"), 5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnFrame"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(errors[0].find("'H'"), std::string::npos);
    engine::log::FlushFolded();
    ASSERT_EQ(errors.size(), 2u);
    // Five throws: the first is written in full, and the flush sums up the other 4.
    EXPECT_NE(errors[1].find("4 more"), std::string::npos);
}

TEST_F(SceneTest, HooksAClassLacksLeaveItsLists) {
    for (int i = 0; i < 10; ++i) world.CreateObject("Q").Add<Quiet>();
    world.CreateObject("R").Add<Recorder>(journal, "r");
    // The frames come before the counts, so that the world has had its chance to drop the ten
    // Quiet components; just the Recorder is left.
    Frames(3);
    EXPECT_EQ(world.ListedCount(engine::ListedHook::Frame), 1u);
    EXPECT_EQ(world.ListedCount(engine::ListedHook::Step), 1u);
    world.CreateObject("Q2").Add<Quiet>();  // known to lack them: never listed
    Frames(1);
    EXPECT_EQ(world.ListedCount(engine::ListedHook::Frame), 1u);
}

TEST_F(SceneTest, RefsReadNoneAfterDestructionAndStayKeys) {
    SceneObject& a = world.CreateObject("A");
    Ref<SceneObject> ref(a);
    std::map<Ref<SceneObject>, int> marks{{ref, 7}};
    a.Destroy();
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), engine::NoneRefError);
    // The order of Refs must not change when their object dies, or the map could not find the key
    // it was given while the object lived.
    EXPECT_EQ(marks.at(ref), 7);
}

TEST_F(SceneTest, TemplatesMakeClonesAndAnInertPrototype) {
    static const engine::Template gate{"Gate",
                                       [](SceneObject& root) { root.AddChild("Leaf").SetLocalPosition({1, 0, 0}); }};
    int created = 0;
    const engine::Template counted{"Counted", [&](SceneObject& root) {
                                       auto& r = root.Add<Recorder>(journal, "t");
                                       r.OnCreateDo = [&] { ++created; };
                                   }};
    SceneObject& copy = world.Instantiate(gate, {0, 0, 5}, engine::IdentityQuat());
    EXPECT_EQ(copy.Name(), "Gate(Clone)");
    // The leaf sits at (1, 0, 0) under a root placed at (0, 0, 5) without rotation, so its world
    // position is (1, 0, 5).
    EXPECT_FLOAT_EQ(copy.Find("Leaf")->Position().z, 5.0f);
    world.Instantiate(counted);
    EXPECT_EQ(created, 1);  // at once
    // The prototype is built once and carries the components of the template, but it stays
    // inactive: no OnCreate runs on it and `created` remains 1.
    SceneObject& prototype = counted.Prototype();
    EXPECT_EQ(&prototype, &counted.Prototype());
    EXPECT_NE(prototype.Get<Recorder>(), nullptr);
    EXPECT_FALSE(prototype.ActiveInHierarchy());
    Frames(2);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(journal.Count("t.frame"), 2);  // the clone only
}

TEST_F(SceneTest, AsyncLoadReportsProgressThenSwitches) {
    world.RegisterScene({"Big", [&](engine::SceneBuilder& s) {
                             for (int i = 0; i < 3; ++i)
                                 s.Later([&s, i] { s.Root("Part" + std::to_string(i)).Add<Quiet>(); });
                         }});
    // The third value ties Shop to Big: unloading Big further down takes Shop with it.
    world.RegisterScene({"Shop", [&](engine::SceneBuilder& s) { s.Root("Stand"); }, "Big"});
    auto progress = world.LoadSceneAsync("Big");
    std::vector<float> seen;
    while (!progress->Done) {
        Frames(1);
        seen.push_back(progress->Progress);
        // Stops the test if the load never reports Done, which would otherwise loop for ever.
        ASSERT_LT(seen.size(), 10u);
    }
    EXPECT_EQ(world.ActiveScene(), "Big");
    // Progress may stand still from one frame to the next but not fall, and it ends at 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_NE(world.Find("Part2"), nullptr);
    world.LoadSceneAdditive("Shop");
    EXPECT_NE(world.Find("Stand"), nullptr);
    world.UnloadScene("Big");
    EXPECT_FALSE(world.IsSceneLoaded("Shop"));
    EXPECT_EQ(world.Find("Stand"), nullptr);
}

namespace {
// Sets up its handlers in the constructor, so they exist as soon as it is added. They hold a
// reference to `heard`, which must still exist whenever a message is sent.
class Listener final : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& heard) {
        ListenFor("StartTweak", [&heard](const engine::MessageArgument&) { heard.push_back("tweak"); });
        ListenFor("Step", [&heard](const engine::MessageArgument& a) {
            // The argument must hold a float, or std::get throws. std::to_string writes six
            // decimals, which is why 0.5 is heard as "step 0.500000".
            heard.push_back("step " + std::to_string(std::get<float>(a)));
        });
    }
};
}  // namespace

TEST_F(SceneTest, MessagesByNameReachDisabledComponents) {
    std::vector<std::string> heard;
    SceneObject& body = world.CreateObject("Body");
    body.Add<Listener>(heard).SetEnabled(false);
    // SendMessage tells whether a handler took the name: true even though the component is
    // disabled, false for `Nobody`.
    EXPECT_TRUE(body.SendMessage("StartTweak"));
    EXPECT_TRUE(body.SendMessage("Step", 0.5f));
    EXPECT_FALSE(body.SendMessage("Nobody"));
    EXPECT_EQ(heard, (std::vector<std::string>{"tweak", "step 0.500000"}));
}
