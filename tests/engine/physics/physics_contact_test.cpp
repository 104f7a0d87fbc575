/*
 * Checks which contact and trigger callbacks are raised, on which side and with what data. A
 * recording component sits on the objects of interest and counts its callbacks, and the tests
 * compare those counts after running the scene. The cases cover impacts, sleep, deactivation from
 * outside and from within a handler, and properties rewritten at every step.
 */
#include "physics_fixture.h"

namespace physics_test {

// Counts callbacks by kind and can switch its own object off from inside one.
struct Recorder final : Component {
    int Begins = 0, Stays = 0, Ends = 0, Enters = 0, TriggerStays = 0, Exits = 0;
    Contact First;
    std::vector<Collider*> Entered;
    bool DeactivateOnBegin = false;

private:
    void OnContactBegin(const Contact& c) override {
        // The counter is tested before it goes up, so the first contact is copied and later ones
        // are just counted.
        if (Begins++ == 0) First = c;
        if (DeactivateOnBegin) Owner().SetActive(false);
    }
    void OnContactStay(const Contact&) override { ++Stays; }
    void OnContactEnd(const Contact&) override { ++Ends; }
    void OnTriggerEnter(Collider& other) override {
        ++Enters;
        Entered.push_back(&other);
    }
    void OnTriggerStay(Collider&) override { ++TriggerStays; }
    void OnTriggerExit(Collider&) override { ++Exits; }
};

TEST(PhysicsContact, ImpactReachesBothSidesWithNormalsIntoTheReceiver) {
    PhysicsScene scene;
    auto& ground = scene.Ground(Vec3(0), 40);
    auto& groundLog = ground.Add<Recorder>();
    auto& crate = scene.DynamicBox("Crate", Vec3(0, 3, 0), Vec3(1), 5);
    auto& crateLog = crate.Owner().Add<Recorder>();
    scene.Run(1.5f);
    ASSERT_EQ(crateLog.Begins, 1);
    ASSERT_EQ(groundLog.Begins, 1);
    // At normal gravity the crate falls 2.5 m in about 0.7 s, leaving some 0.8 s, or 40 steps, of
    // resting contact.
    EXPECT_GT(crateLog.Stays, 10);
    const Contact& c = crateLog.First;
    EXPECT_EQ(c.Other, ground.Get<Collider>());
    EXPECT_EQ(c.OtherBody, nullptr);
    ASSERT_GT(c.PointCount(), 0);
    EXPECT_NEAR(c.Points()[0].Normal.y, 1, 1e-3f) << "out of the ground, into the crate";
    EXPECT_GT(c.Impulse.y, 0) << "pushes the crate away from the ground, already at begin";
    // For the crate this is 0 minus about -7 m/s along an upward normal. For the ground both signs
    // flip, so an approach reads as positive on either side.
    EXPECT_GT(glm::dot(c.RelativeVelocity, c.Points()[0].Normal), 5) << "other minus own, before the solve";
    const Contact& g = groundLog.First;
    EXPECT_EQ(g.OtherBody, &crate);
    EXPECT_NEAR(g.Points()[0].Normal.y, -1, 1e-3f);
    EXPECT_GT(glm::dot(g.RelativeVelocity, g.Points()[0].Normal), 5);

    crate.Owner().SetPosition(Vec3(0, 10, 0));
    scene.Step(2);
    EXPECT_EQ(crateLog.Ends, 1);
    EXPECT_EQ(groundLog.Ends, 1);
}

TEST(PhysicsContact, SleepersStopStayingButTheyDoNotEnd) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 40);
    auto& crate = scene.DynamicBox("Crate", Vec3(0, 0.55f, 0), Vec3(1), 5);
    auto& log = crate.Owner().Add<Recorder>();
    scene.Run(4);  // resting on a vertex where six triangles meet
    ASSERT_TRUE(crate.IsSleeping());
    const int stays = log.Stays;
    scene.Run(1);
    // A body at rest falls silent without an end, so a missing stay must not be taken as lost
    // contact.
    EXPECT_EQ(log.Stays, stays);
    EXPECT_EQ(log.Ends, 0);
}

TEST(PhysicsContact, TriggersSeeStaticAndMovingCollidersAndRaiseNoExitOnDeactivation) {
    PhysicsScene scene;
    auto& zone = scene.Box("Zone", Vec3(0, 0, 0), Vec3(4), 23);
    zone.Get<Collider>()->SetTrigger(true);
    auto& zoneLog = zone.Add<Recorder>();
    auto& post = scene.Box("Post", Vec3(0, 0, 1.5f), Vec3(0.5f), 0);  // inside the zone, off the path
    (void)post;
    auto& walker = scene.DynamicBox("Walker", Vec3(-6, 0, 0), Vec3(0.5f), 70, 9);
    walker.SetUseGravity(false);
    auto& walkerLog = walker.Owner().Add<Recorder>();
    walker.SetVelocity(Vec3(5, 0, 0));
    // The zone reaches x -2 to 2. From -6 at 5 m/s the walker is at its middle after 1.2 s and
    // well past it after another second.
    scene.Run(1.2f);
    EXPECT_EQ(walkerLog.Enters, 1);
    EXPECT_EQ(zoneLog.Enters, 1) << "the post is not on a layer the zone sees";
    EXPECT_GT(zoneLog.TriggerStays, 5);
    scene.Run(1.0f);
    EXPECT_EQ(zoneLog.Exits, 1);

    walker.Owner().SetPosition(Vec3(0, 0, 0));
    // Without this the walker would leave again at its old speed.
    walker.SetVelocity(Vec3(0));
    scene.Step(2);
    EXPECT_EQ(zoneLog.Enters, 2);
    walker.Owner().SetActive(false);
    scene.Step(2);
    // Enter and exit do not pair up: the count ends at three enters and one exit, so code tracking
    // who is inside must handle deactivation itself.
    EXPECT_EQ(zoneLog.Exits, 1) << "deactivation raises no exit";
    walker.Owner().SetActive(true);
    scene.Step(2);
    EXPECT_EQ(zoneLog.Enters, 3) << "reappearing inside raises enter";
}

TEST(PhysicsContact, HandlersMayDeactivateTheirOwnObject) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 40);
    auto& crate = scene.DynamicBox("Crate", Vec3(0, 2, 0), Vec3(1), 5);
    auto& log = crate.Owner().Add<Recorder>();
    log.DeactivateOnBegin = true;
    auto& other = scene.DynamicBox("Other", Vec3(3, 2, 0), Vec3(1), 5);
    scene.Run(1.5f);
    EXPECT_FALSE(crate.Owner().ActiveInHierarchy());
    // A crate at rest has its centre at 0.5, so this one landed after the first had switched
    // itself off in the middle of the run.
    EXPECT_LT(other.Owner().Position().y, 0.6f) << "the world went on";
}

}  // namespace physics_test

namespace physics_test {

// The character motor writes its capsule's material and freezes every step.
TEST(PhysicsContact, RewritingMaterialAndFreezesEachStepKeepsTheContact) {
    PhysicsScene scene;
    auto& ground = scene.Ground(Vec3(0), 40);
    ground.SetRotation(Euler(Vec3(-20, 0, 0)));
    auto& o = scene.world.CreateObject("Walker");
    o.SetLayer(9);
    o.SetPosition(Vec3(0, 0.1f, 0));
    auto& capsule = o.Add<CapsuleCollider>(0.3f, 1.8f);
    capsule.SetCenter(Vec3(0, 0.9f, 0));
    auto& body = o.Add<Rigidbody>();
    body.SetMass(70);
    auto& log = o.Add<Recorder>();
    for (int i = 0; i < 100; ++i) {
        // Writing the same values again must not rebuild the contact, which would show as further
        // begins or ends in the log.
        capsule.SetMaterial(PhysicMaterial::HighFriction());
        body.SetConstraints(Freeze::Rotation);
        scene.Step();
    }
    EXPECT_EQ(log.Begins, 1);
    EXPECT_EQ(log.Ends, 0);
    EXPECT_LT(glm::length(body.Velocity()), 0.2f) << "high friction holds it on the slope";
    for (int i = 0; i < 50; ++i) {
        capsule.SetMaterial(PhysicMaterial::ZeroFriction());
        body.SetConstraints(Freeze::Rotation);
        scene.Step();
    }
    // One second on a 20 degree slope without friction gives about 3.3 m/s, so the new material
    // must act on the existing contact, with no new begin.
    EXPECT_GT(glm::length(body.Velocity()), 1.0f) << "zero friction slides at once";
    EXPECT_EQ(log.Begins, 1);
}

}  // namespace physics_test
