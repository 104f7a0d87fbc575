// Destroying from inside the hooks of destruction, and using what was destroyed.

#include <map>

#include "scene_fixture.h"

using namespace scene_test;
using engine::Ref;
using engine::SceneObject;

TEST_F(SceneTest, DestroyingAgainInsideOnDestroyRunsItOnce) {
    struct Case {
        const char* name;
        // Arms the component `x` on object `holder` (a child of `top`), then starts the destruction.
        std::function<void(Recorder& x, SceneObject& holder, SceneObject& top)> run;
    };
    const std::vector<Case> cases = {
        {"itself now, while it alone is destroyed",
         [this](Recorder& x, SceneObject&, SceneObject&) {
             x.OnDestroyDo = [&x, this] { world.DestroyImmediate(x); };
             world.DestroyImmediate(x);
         }},
        {"itself now, while its object is destroyed",
         [this](Recorder& x, SceneObject&, SceneObject& top) {
             x.OnDestroyDo = [&x, this] { world.DestroyImmediate(x); };
             world.DestroyImmediate(top);
         }},
        {"its object now, while it alone is destroyed",
         [this](Recorder& x, SceneObject& holder, SceneObject&) {
             x.OnDestroyDo = [&holder, this] { world.DestroyImmediate(holder); };
             world.DestroyImmediate(x);
         }},
        {"its object now, while the parent is destroyed",
         [this](Recorder& x, SceneObject& holder, SceneObject& top) {
             x.OnDestroyDo = [&holder, this] { world.DestroyImmediate(holder); };
             world.DestroyImmediate(top);
         }},
        {"its object at the end of the frame, while it alone is destroyed",
         [this](Recorder& x, SceneObject& holder, SceneObject&) {
             x.OnDestroyDo = [&holder] { holder.Destroy(); };
             world.DestroyImmediate(x);
             Frames(1);
         }},
    };
    for (const auto& c : cases) {
        journal.Lines.clear();
        SceneObject& top = world.CreateObject("Top");
        SceneObject& holder = top.AddChild("Holder");
        auto& x = holder.Add<Recorder>(journal, "x");
        holder.Add<Recorder>(journal, "y");
        Ref<SceneObject> topRef(top);
        c.run(x, holder, top);
        EXPECT_EQ(journal.Count("x.destroy"), 1) << c.name;
        EXPECT_EQ(journal.Count("x.disable"), 1) << c.name;
        if (topRef) world.DestroyImmediate(*topRef);
        EXPECT_EQ(journal.Count("y.destroy"), 1) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneTest, ADestroyedObjectTakesNoNewChildrenOrComponents) {
    // Inside a hook the memory of a destroyed object is still there; what is hung on it then must
    // neither vanish with it nor leave the world with calls to freed components.
    world.RegisterScene({"Level", [](engine::SceneBuilder&) {}});
    world.LoadScene("Level");
    SceneObject& doomed = world.CreateObject("Doomed");
    SceneObject& mover = world.CreateObject("Mover");
    auto& moverPart = mover.Add<Recorder>(journal, "m");
    auto& host = world.CreateObject("Host").Add<Recorder>(journal, "h");
    Ref<SceneObject> moverRef(mover);
    int delayedRuns = 0;
    bool addChildThrew = false, addThrew = false, instantiateThrew = false;
    static const engine::Template part{"Part", [](SceneObject&) {}};
    host.OnFrameDo = [&] {
        host.OnFrameDo = nullptr;
        world.DestroyImmediate(doomed);
        mover.SetParent(&doomed);
        moverPart.Invoke(0.1f, [&] { ++delayedRuns; });
        try {
            doomed.AddChild("Late");
        } catch (const engine::Error&) {
            addChildThrew = true;
        }
        try {
            doomed.Add<Recorder>(journal, "late");
        } catch (const engine::Error&) {
            addThrew = true;
        }
        try {
            world.Instantiate(part, &doomed);
        } catch (const engine::Error&) {
            instantiateThrew = true;
        }
        world.KeepAcrossLoads(doomed);
        EXPECT_EQ(doomed.SiblingIndex(), 0);  // a query on the destroyed root stays safe
    };
    Frames(1);
    Frames(20);
    EXPECT_TRUE(addChildThrew);
    EXPECT_TRUE(addThrew);
    EXPECT_TRUE(instantiateThrew);
    EXPECT_EQ(world.Roots().size(), 2u);  // Mover and Host: nothing kept of the destroyed one
    ASSERT_TRUE(moverRef);
    EXPECT_EQ(mover.Parent(), nullptr);
    EXPECT_TRUE(mover.ActiveInHierarchy());
    EXPECT_EQ(delayedRuns, 1);
    EXPECT_EQ(world.Find("Mover"), &mover);
    ASSERT_EQ(errors.size(), 2u);  // the refused re-parenting and keeping
    for (auto& error : errors) EXPECT_NE(error.find("destroyed"), std::string::npos);
    world.CreateObject("Next");  // and the world goes on: a flush, then a walk of every root
    EXPECT_NE(world.Find("Next"), nullptr);
}

TEST_F(SceneTest, RefsTakenAfterDestructionMatchEarlierKeys) {
    SceneObject& a = world.CreateObject("A");
    Ref<SceneObject> before(a);
    std::map<Ref<SceneObject>, int> marks{{before, 7}};
    auto& host = world.CreateObject("Host").Add<Recorder>(journal, "h");
    host.OnFrameDo = [&] {
        host.OnFrameDo = nullptr;
        world.DestroyImmediate(a);
        Ref<SceneObject> after(a);
        EXPECT_FALSE(after);
        EXPECT_EQ(marks.count(after), 1u);
    };
    Frames(2);
    EXPECT_FALSE(before);
    EXPECT_EQ(marks.at(before), 7);
}
