/*
 * Asks the physics world for rays, sweeps, overlaps and closest points around two boxes whose
 * faces lie at known distances, so the expected numbers follow from plain geometry. Most tests
 * look from the origin along +z, where a trigger stands in front of a solid wall. The last one
 * changes the wall between queries and expects the next ray to see it.
 */
#include "physics_fixture.h"

namespace physics_test {

// The sensor fills z 4 to 6 and the wall z 9.5 to 10.5. The test framework builds a new fixture
// for each test, so a test may move or resize them without affecting the others.
struct PhysicsQuery : ::testing::Test {
    PhysicsScene scene;
    SceneObject* wall = nullptr;
    SceneObject* sensor = nullptr;
    void SetUp() override {
        wall = &scene.Box("Wall", Vec3(0, 0, 10), Vec3(4, 4, 1), 11);
        sensor = &scene.Box("Sensor", Vec3(0, 0, 5), Vec3(2, 2, 2), 0);
        sensor->Get<Collider>()->SetTrigger(true);
        scene.Step();
    }
};

TEST_F(PhysicsQuery, RayFindsTheNearestAndSeesTriggersUnlessTold) {
    RaycastHit hit;
    ASSERT_TRUE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 3), hit));  // direction need not be unit
    EXPECT_EQ(hit.Object, sensor);
    EXPECT_TRUE(hit.IsTrigger);
    // The distance is in world units, 5 - 1 = 4 to the sensor's near face; counted in lengths of
    // the direction it would be 4/3.
    EXPECT_NEAR(hit.Distance, 4, 1e-3f);
    EXPECT_NEAR(hit.Normal.z, -1, 1e-3f);
    ASSERT_TRUE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, PhysicsWorld::Unlimited, Layers::DefaultQuery(),
                                      QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object, wall);
    EXPECT_NEAR(hit.Point.z, 9.5f, 1e-3f);
    EXPECT_FALSE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, 3)) << "too short";
    // The mask holds layer 8 alone, while the wall is on 11 and the sensor on 0.
    EXPECT_FALSE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100, Layers::Bit(8))) << "masked out";
}

TEST_F(PhysicsQuery, DegenerateRaysHitNothing) {
    RaycastHit hit;
    // NaN needs its own cases because every ordered comparison with it is false, so a check such
    // as "length <= 0" does not catch it.
    const float nan = std::nanf("");
    EXPECT_FALSE(scene.physics.Raycast(Vec3(0), Vec3(0), hit));
    EXPECT_FALSE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, 0));
    EXPECT_FALSE(scene.physics.Raycast(Vec3(0), Vec3(nan, 0, 1), hit));
    EXPECT_FALSE(scene.physics.Raycast(Vec3(nan), Vec3(0, 0, 1), hit));
    EXPECT_FALSE(scene.physics.SphereCast(Vec3(0), 0.5f, Vec3(0), hit));
    EXPECT_FALSE(scene.physics.Linecast(Vec3(0), Vec3(0), hit));
}

TEST_F(PhysicsQuery, RaySkipsTheColliderHoldingItsOrigin) {
    RaycastHit hit;
    // Triggers are not ignored here, so the sensor is passed over because the ray starts at its
    // centre.
    ASSERT_TRUE(scene.physics.Raycast(Vec3(0, 0, 5), Vec3(0, 0, 1), hit));
    EXPECT_EQ(hit.Object, wall);
}

TEST_F(PhysicsQuery, AllHitsGiveEachColliderOnceAndFillBuffers) {
    auto all = scene.physics.RaycastAll(Vec3(0), Vec3(0, 0, 1));
    EXPECT_EQ(all.size(), 2u);
    RaycastHit buffer[5];
    EXPECT_EQ(scene.physics.RaycastNonAlloc(Vec3(0), Vec3(0, 0, 1), buffer), 2);
    RaycastHit two[2];
    EXPECT_EQ(
        scene.physics.RaycastNonAlloc(Vec3(0), Vec3(0, 0, 1), two, 100, Layers::DefaultQuery(), QueryTriggers::Ignore),
        1);
    // The ignored trigger takes no slot, so the wall is in the first one.
    EXPECT_EQ(two[0].Object, wall);
}

TEST_F(PhysicsQuery, SweepsAndOverlaps) {
    RaycastHit hit;
    ASSERT_TRUE(scene.physics.SphereCast(Vec3(1.8f, 0, 0), 0.5f, Vec3(0, 0, 1), hit, 100, Layers::DefaultQuery(),
                                         QueryTriggers::Ignore));
    EXPECT_EQ(hit.Object, wall);
    // The distance is how far the sphere's centre travels: it stops one radius before the face at
    // 9.5, at 9.
    EXPECT_NEAR(hit.Distance, 9.5f - 0.5f, 0.02f);

    Collider* found[40];
    // The sphere covers z 5.3 to 9.7 and so reaches into both boxes; with radius 1 it covers 6.5
    // to 8.5 and fits in the gap between them.
    EXPECT_EQ(scene.physics.OverlapSphere(Vec3(0, 0, 7.5f), 2.2f, found), 2);
    EXPECT_EQ(scene.physics.OverlapSphere(Vec3(0, 0, 7.5f), 2.2f, found, Layers::DefaultQuery(), QueryTriggers::Ignore),
              1);
    EXPECT_EQ(scene.physics.OverlapSphere(Vec3(0, 0, 7.5f), 1.0f, found), 0);
    // The box is given by half its size: 2.5 each way covers z 5 to 10 and meets both. Turned by
    // 90 degrees, its long side lies along x and it covers only z 7 to 8.
    EXPECT_EQ(scene.physics.OverlapBox(Vec3(0, 0, 7.5f), Vec3(0.5f, 0.5f, 2.5f), IdentityQuat(), found), 2);
    EXPECT_EQ(scene.physics.OverlapBox(Vec3(0, 0, 7.5f), Vec3(0.5f, 0.5f, 2.5f), Euler(Vec3(0, 90, 0)), found), 0);
    EXPECT_EQ(scene.physics.OverlapCapsule(Vec3(0, 0, 5), Vec3(0, 0, 9.8f), 0.2f, found), 2);
    Collider* one[1];
    EXPECT_EQ(scene.physics.OverlapCapsule(Vec3(0, 0, 5), Vec3(0, 0, 9.8f), 0.2f, one), 1) << "stops at the buffer";
}

TEST_F(PhysicsQuery, ClosestPointOnColliders) {
    auto* box = wall->Get<Collider>();
    EXPECT_NEAR(glm::distance(box->ClosestPoint(Vec3(0, 0, 0)), Vec3(0, 0, 9.5f)), 0, 1e-4f);
    // A point inside the collider is returned as it is, not moved to the surface.
    EXPECT_NEAR(glm::distance(box->ClosestPoint(Vec3(0.5f, 0.5f, 10)), Vec3(0.5f, 0.5f, 10)), 0, 1e-4f);
    auto& ball = scene.world.CreateObject("Ball");
    auto& sphere = ball.Add<SphereCollider>(1.0f);
    EXPECT_NEAR(glm::distance(sphere.ClosestPoint(Vec3(3, 0, 0)), Vec3(1, 0, 0)), 0, 1e-4f);
    auto& pill = scene.world.CreateObject("Pill").Add<CapsuleCollider>(0.5f, 2.0f);
    // The height of 2 includes the round caps, so the top is at y = 1. The straight part runs from
    // -0.5 to 0.5, so a point at height 0.2 is moved only sideways.
    EXPECT_NEAR(glm::distance(pill.ClosestPoint(Vec3(0, 5, 0)), Vec3(0, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(pill.ClosestPoint(Vec3(2, 0.2f, 0)), Vec3(0.5f, 0.2f, 0)), 0, 1e-4f);
}

TEST_F(PhysicsQuery, CollidersChangeAtRunTime) {
    RaycastHit hit;
    auto* box = static_cast<BoxCollider*>(wall->Get<Collider>());
    // The new front face is at 10 - 1.5 = 8.5, and the ray must find it without a step in between.
    box->SetSize(Vec3(4, 4, 3));
    ASSERT_TRUE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100, Layers::DefaultQuery(), QueryTriggers::Ignore));
    EXPECT_NEAR(hit.Point.z, 8.5f, 1e-3f);
    box->SetEnabled(false);
    EXPECT_FALSE(
        scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100, Layers::DefaultQuery(), QueryTriggers::Ignore));
    box->SetEnabled(true);
    wall->SetPosition(Vec3(0, 0, 20));
    scene.physics.SyncTransforms();
    ASSERT_TRUE(scene.physics.Raycast(Vec3(0), Vec3(0, 0, 1), hit, 100, Layers::DefaultQuery(), QueryTriggers::Ignore));
    // The wall keeps its new depth through being disabled and moved: 20 - 1.5 = 18.5.
    EXPECT_NEAR(hit.Point.z, 18.5f, 1e-3f);
}

}  // namespace physics_test
