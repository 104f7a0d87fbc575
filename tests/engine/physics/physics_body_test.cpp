/*
 * Exercises rigid bodies through the shared physics fixture: forces, drag, refused input,
 * teleports, constraints, activation, child colliders, kinematic motion and sleep. Tests build a
 * scene of their own, write to a body or to the object that owns it, advance the simulation and
 * read the result from either side. The expected numbers rest on a fixed step of 0.02 s.
 */
#include "physics_fixture.h"

namespace physics_test {

TEST(PhysicsBody, ForceModesApplyAtTheNextSolveAfterAVelocityWrite) {
    struct Case {
        ForceMode mode;
        float expected;  // m/s after one step for 10 units on a 2 kg body
    };
    // On 2 kg, a force of 10 gives 0.1 m/s and an impulse 5. The other two modes ignore mass and
    // give 0.2 and 10; the first two are also scaled by the step.
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const auto& c : cases) {
        PhysicsScene scene;
        auto& body = scene.DynamicBox("Box", Vec3(0), Vec3(1), 2);
        body.SetUseGravity(false);
        scene.Step();
        body.AddForce(Vec3(10, 0, 0), c.mode);
        // The write must neither discard the pending force nor be overwritten by it, so after the
        // solve both add up, to 1.1 for the plain force.
        body.SetVelocity(Vec3(1, 0, 0));  // written after, still applied before the force
        EXPECT_FLOAT_EQ(body.Velocity().x, 1);
        scene.Step();
        EXPECT_NEAR(body.Velocity().x, 1 + c.expected, 1e-4f) << int(c.mode);
        scene.Step();
        EXPECT_NEAR(body.Velocity().x, 1 + c.expected, 1e-4f) << "forces are cleared after one solve";
    }
}

TEST(PhysicsBody, DragIsARatePerSecond) {
    PhysicsScene scene;
    auto& body = scene.DynamicBox("Box", Vec3(0), Vec3(1));
    body.SetUseGravity(false);
    body.Drag = 1;
    scene.Step();
    body.SetVelocity(Vec3(0, 0, 10));
    scene.Step();
    // Drag divides by 1 + drag * step, giving 9.8039. Multiplying by 1 - 0.02 would give 9.8 and
    // miss the tolerance.
    EXPECT_NEAR(body.Velocity().z, 10 / 1.02f, 1e-4f);
}

TEST(PhysicsBody, NonFiniteInputIsRefusedWithTheObjectsName) {
    PhysicsScene scene;
    LogCatcher logs;
    auto& body = scene.DynamicBox("Crate7", Vec3(0, 5, 0), Vec3(1));
    scene.Step();
    const float nan = std::nanf("");
    body.AddForce(Vec3(nan, 0, 0));
    body.SetVelocity(Vec3(0, INFINITY, 0));
    body.AddTorque(Vec3(0, 0, nan), ForceMode::Impulse);
    EXPECT_TRUE(logs.Has("Crate7"));
    // This is the fourth bad value, and it arrives through the object instead of the body; with
    // the three calls above it makes up the count of four log lines.
    body.Owner().SetPosition(Vec3(nan, 0, 0));
    scene.Step();
    EXPECT_TRUE(std::isfinite(body.Owner().Position().x));
    EXPECT_TRUE(std::isfinite(body.Velocity().y));
    EXPECT_GE(logs.Lines.size(), 4u);
}

TEST(PhysicsBody, TeleportKeepsVelocityAndShowsInQueriesAtOnce) {
    PhysicsScene scene;
    auto& body = scene.DynamicBox("Box", Vec3(0, 10, 0), Vec3(1));
    body.SetUseGravity(false);
    scene.Step();
    body.SetVelocity(Vec3(0, 0, 3));
    // With the world paused, the raycast has to see the new position without a step in between.
    // The explicit Step further down still advances the body.
    scene.world.Pause(true);
    body.Owner().SetPosition(Vec3(50, 10, 0));
    RaycastHit hit;
    ASSERT_TRUE(scene.physics.Raycast(Vec3(50, 20, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.Collider, body.Owner().Get<Collider>());
    EXPECT_NEAR(hit.Point.y, 10.5f, 1e-3f);
    EXPECT_FLOAT_EQ(body.Velocity().z, 3);
    scene.Step();
    EXPECT_NEAR(body.Owner().Position().x, 50, 1e-4f);
    // One step at the kept velocity covers 0.06 m from the new place.
    EXPECT_NEAR(body.Owner().Position().z, 3 * 0.02f, 1e-4f);
}

TEST(PhysicsBody, RotationFreezesAboutTheBodysOwnAxes) {
    PhysicsScene scene;
    auto& body = scene.DynamicBox("Bike", Vec3(0, 10, 0), Vec3(0.5f, 1, 2));
    body.SetUseGravity(false);
    body.Owner().SetRotation(Euler(Vec3(0, 0, 30)));  // leaned 30 degrees
    body.SetConstraints(Freeze::RotationZ);
    scene.Step();
    const Vec3 up = body.Owner().Up();
    ASSERT_NEAR(up.y, std::cos(glm::radians(30.0f)), 1e-4f);
    body.AddRelativeTorque(Vec3(0, 0, 50), ForceMode::Impulse);  // about its own roll axis: nothing
    body.AddRelativeTorque(Vec3(0, 5, 0), ForceMode::Impulse);   // about its own up: turns
    scene.Step(20);
    // The angular velocity is in world space. The inverse rotation brings it to the body's own
    // axes, where the frozen roll must read zero and the turn must not.
    const Vec3 localSpin = glm::inverse(body.Owner().Rotation()) * body.AngularVelocity();
    EXPECT_NEAR(localSpin.z, 0, 1e-4f);
    EXPECT_GT(std::abs(localSpin.y), 0.1f);
    // Turning about its own leaned up axis leaves that axis where it was.
    EXPECT_NEAR(glm::distance(body.Owner().Up(), up), 0, 1e-3f) << "the lean is kept while it turns";
}

TEST(PhysicsBody, ValuesWrittenWhileInactiveSurviveActivation) {
    PhysicsScene scene;
    auto& body = scene.DynamicBox("Box", Vec3(0, 10, 0), Vec3(1));
    body.SetUseGravity(false);
    scene.Step();
    body.Owner().SetActive(false);
    // Velocity and position are both written while the object is inactive and must be in force
    // once it is active again: x 5 plus 2 * 0.02 gives 5.04.
    body.SetVelocity(Vec3(2, 0, 0));
    body.Owner().SetPosition(Vec3(5, 10, 0));
    body.Owner().SetActive(true);
    body.AddForce(Vec3(0, 0, 1), ForceMode::VelocityChange);
    scene.Step();
    EXPECT_NEAR(body.Velocity().x, 2, 1e-5f);
    EXPECT_NEAR(body.Velocity().z, 1, 1e-5f);
    EXPECT_NEAR(body.Owner().Position().x, 5.04f, 1e-4f);
}

TEST(PhysicsBody, ChildColliderKeepsItsIdentityAndNeverHitsItsBody) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 40);
    auto& body = scene.DynamicBox("Root", Vec3(0, 2, 0), Vec3(1), 10);
    auto& arm = body.Owner().AddChild("Arm");
    // The arm spans x 0.25 to 1.25 and the root ends at 0.5, so they share a quarter metre that
    // must not make them push apart.
    arm.SetLocalPosition(Vec3(0.75f, 0, 0));  // overlaps the root's box
    auto& armBox = arm.Add<BoxCollider>(Vec3(1, 0.5f, 0.5f));
    scene.Run(3);
    EXPECT_EQ(armBox.AttachedRigidbody(), &body);
    EXPECT_LT(glm::length(body.AngularVelocity()), 0.2f) << "its own parts do not push it";
    RaycastHit hit;
    // At x 1.1 the ray passes outside the root and can meet only the arm. The hit names the
    // child's collider and object but the parent's body.
    ASSERT_TRUE(scene.physics.Raycast(Vec3(1.1f, 5, 0), Vec3(0, -1, 0), hit));
    EXPECT_EQ(hit.Collider, &armBox);
    EXPECT_EQ(hit.Object, &arm);
    EXPECT_EQ(hit.Body, &body);
    EXPECT_GT(body.CenterOfMass().x, 0.05f) << "the arm moves the centre of mass";
}

TEST(PhysicsBody, KinematicBodyFollowsItsObjectAndPushes) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 40);
    auto& pusher = scene.DynamicBox("Pusher", Vec3(-3, 0.6f, 0), Vec3(1, 1, 1), 1, 13);
    pusher.SetKinematic(true);
    auto& crate = scene.DynamicBox("Crate", Vec3(0, 0.5f, 0), Vec3(1), 5);
    // The pusher moves 0.05 m a step, or 2.5 m/s, from x -3 to 1.95. It meets the crate on the
    // way, when its centre reaches -1.
    for (int i = 0; i < 100; ++i) {
        pusher.Owner().SetPosition(Vec3(-3 + i * 0.05f, 0.6f, 0));
        scene.Step();
    }
    EXPECT_NEAR(pusher.Owner().Position().x, -3 + 99 * 0.05f, 1e-4f);
    EXPECT_GT(crate.Owner().Position().x, 1.0f);
}

TEST(PhysicsBody, ParkedBodyFallsAsleepAndWakesOnForce) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 40);
    auto& crate = scene.DynamicBox("Crate", Vec3(0, 0.6f, 0), Vec3(1), 5);
    scene.Run(4);
    EXPECT_TRUE(crate.IsSleeping());
    crate.AddForce(Vec3(0, 0, 3), ForceMode::VelocityChange);
    // The force wakes the body at once, before any step has run.
    EXPECT_FALSE(crate.IsSleeping());
    scene.Step();
    // Friction takes part of the 3 m/s during the solve, so the bound is loose.
    EXPECT_GT(crate.Velocity().z, 1);
}

}  // namespace physics_test
