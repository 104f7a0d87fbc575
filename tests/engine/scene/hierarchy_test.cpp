// Poses across re-parenting, pose versions down a tree, look-ups from inactive roots and before creation, and the load
// clocks.

#include "scene_fixture.h"

using namespace scene_test;
using engine::SceneObject;

namespace {
class Single final : public engine::Component {};
class Seeker final : public engine::Component {
public:
    static constexpr int CreationOrder = -10;  // created before the Single it looks for
    bool Found = false;

private:
    void OnCreate() override { Found = TheWorld().FindComponent<Single>() != nullptr; }
};
}  // namespace

TEST_F(SceneTest, ReparentingKeepsWorldPosesAndInactiveObjectsFollowTheirParent) {
    SceneObject& a = world.CreateObject("A");
    a.SetPosition({10, 0, 0});
    SceneObject& b = world.CreateObject("B");
    b.SetPosition({1, 2, 3});
    b.SetParent(&a);
    EXPECT_FLOAT_EQ(b.Position().x, 1);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, -9);
    SceneObject& node = world.CreateObject("Node");
    node.KeepsLocalOnReparent = true;  // interface nodes keep their local values
    node.SetLocalPosition({5, 0, 0});
    node.SetParent(&a);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 5);
    EXPECT_FLOAT_EQ(node.Position().x, 15);
    a.SetActive(false);
    a.SetPosition({20, 0, 0});
    EXPECT_FLOAT_EQ(b.Position().x, 11);
}

TEST_F(SceneTest, MovingAnObjectMovesThePoseVersionOfEveryDescendant) {
    // Twice without a read between: the second move finds the tree dirty already, and bodies and
    // renderers three levels down must still see that their pose moved.
    SceneObject& root = world.CreateObject("Root");
    SceneObject& grandchild = root.AddChild("Child").AddChild("Grandchild").AddChild("Leaf");
    root.SetPosition({1, 0, 0});
    const std::uint32_t before = grandchild.PoseVersion();
    root.SetPosition({2, 0, 0});
    EXPECT_NE(grandchild.PoseVersion(), before);
    EXPECT_FLOAT_EQ(grandchild.Position().x, 2);
}

TEST_F(SceneTest, ChildSearchesSkipInactiveChildrenButWorkFromAnInactiveRoot) {
    SceneObject& car = world.CreateObject("Car");
    SceneObject& off = car.AddChild("Off");
    off.Add<Single>();
    off.SetActive(false);
    EXPECT_EQ(car.GetInChildren<Single>(), nullptr);
    EXPECT_EQ(car.GetInChildren<Single>(true), off.Get<Single>());
    SceneObject& on = car.AddChild("On");
    on.Add<Single>();
    car.SetActive(false);
    EXPECT_EQ(car.GetInChildren<Single>(), on.Get<Single>());
    EXPECT_EQ(world.Find("Car/Off"), &off);  // paths find inactive objects
}

TEST_F(SceneTest, LookUpsFindComponentsNotYetCreated) {
    world.RegisterScene({"S", [](engine::SceneBuilder& s) {
                             s.Root("A").Add<Single>();
                             s.Root("B").Add<Seeker>();
                         }});
    world.LoadScene("S");
    EXPECT_TRUE(world.Find("B")->Get<Seeker>()->Found);
}

TEST_F(SceneTest, GameTimeGoesOnAcrossLoadsAndTimeSinceLoadRestarts) {
    world.RegisterScene({"S", [](engine::SceneBuilder&) {}});
    Frames(30);
    world.LoadScene("S");
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0, 1e-6);
    EXPECT_NEAR(engine::Time::GameTime(), 0.5, 1e-3);
    Frames(6);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.1, 1e-3);
}
