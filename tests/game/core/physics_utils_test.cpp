// Free-spot search on rings, and copying a hierarchy's pose.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_fixture.h"
#include "game/core/objects/physics_utils.h"

using game::core::PhysicsUtils;
using physics_test::PhysicsScene;

namespace {

TEST(CoreUtilities, RingsAreTestedAsFarAsTheyShould) {
    PhysicsScene scene;
    const engine::Vec3 pivot(0, 0, 0), ahead(0, 0, 1);
    struct Case {
        float start, max, angle;
        int points;
    };
    // `points` counts the rings tested.
    for (const Case& c : {Case{2, 5, 30, 3}, Case{0, 0, 30, 0}, Case{3, 1, 30, 1}, Case{2, 2, 30, 1}}) {
        std::vector<engine::Vec3> checked;
        auto* wall = &scene.Box("everywhere", {0, 0, 0}, {40, 2, 40}, 3);
        // The query sees the new box only once its transform has been passed to the physics side,
        // so this must come before each search.
        scene.physics.SyncTransforms();
        PhysicsUtils::GetValidSpherePosition(pivot, ahead, 0.5F, c.start, c.max, c.angle, engine::Layers::Bit(3),
                                             &checked);
        // Blocked everywhere: every ring is tested whole (12 points at 30 degrees), 1 m apart.
        ASSERT_EQ(static_cast<int>(checked.size()), c.points * 12) << c.start << " " << c.max;
        // Every twelfth point is the first of its ring and lies straight ahead on +z, so its z
        // equals the ring's radius.
        for (int ring = 0; ring < c.points; ++ring)
            EXPECT_NEAR(checked[static_cast<std::size_t>(ring * 12)].z, c.start + static_cast<float>(ring), 1e-4);
        scene.world.DestroyImmediate(*wall);
    }
    // From 2 to 3 there is one ring, so the count is points per ring: 360 / 90 = 4, a step beyond
    // a full turn leaves only the point ahead, and a step of 0 gives 12, as many as 30 degrees.
    // With every point blocked the pivot comes back, so a caller cannot tell failure from a result
    // at the pivot.
    for (auto [angle, perRing] : {std::pair{90.0F, 4}, std::pair{400.0F, 1}, std::pair{0.0F, 12}}) {
        auto& wall = scene.Box("everywhere", {0, 0, 0}, {40, 2, 40}, 3);
        scene.physics.SyncTransforms();
        std::vector<engine::Vec3> checked;
        EXPECT_EQ(
            PhysicsUtils::GetValidSpherePosition(pivot, ahead, 0.5F, 2, 3, angle, engine::Layers::Bit(3), &checked),
            pivot);
        EXPECT_EQ(static_cast<int>(checked.size()), perRing) << angle;
        scene.world.DestroyImmediate(wall);
    }
}

TEST(CoreUtilities, TheFirstFreePointWins) {
    PhysicsScene scene;
    // A wall straight ahead at 2 m from a pivot at (10, 0, 10); turning +90 about y puts +z on +x.
    scene.Box("ahead", {10, 0, 12}, {1, 2, 1}, 3);
    auto& trigger = scene.Box("trigger", {12, 0, 10}, {1, 2, 1}, 3);
    trigger.Get<engine::BoxCollider>()->SetTrigger(true);  // triggers do not occupy a spot
    scene.physics.SyncTransforms();
    std::vector<engine::Vec3> checked;
    const engine::Vec3 found =
        PhysicsUtils::GetValidSpherePosition({10, 0, 10}, {0, 0, 1}, 0.4F, 2, 4, 90, engine::Layers::Bit(3), &checked);
    // The first point, (10, 0, 12), is inside the wall. The second, 90 degrees on at (12, 0, 10),
    // holds only the trigger and is taken, so the remaining points and the ring at 3 m are never
    // tried.
    ASSERT_EQ(checked.size(), 2U);
    EXPECT_NEAR(found.x, 12, 1e-4);
    EXPECT_NEAR(found.z, 10, 1e-4);
    scene.Box("there", {0, 0, 2}, {1, 2, 1}, 3);
    scene.physics.SyncTransforms();
    EXPECT_FALSE(PhysicsUtils::IsValidPosition({0, 0, 2}, 0.4F, engine::Layers::Bit(3)));
    // The same spot is free for a mask that leaves out layer 3, where the box lies: what occupies
    // a spot depends on the mask.
    EXPECT_TRUE(PhysicsUtils::IsValidPosition({0, 0, 2}, 0.4F, engine::Layers::Bit(4)));
    // The other two boxes stand more than 10 m away, so only the new one is counted.
    EXPECT_EQ(PhysicsUtils::GetNumberOfObjectsInRadius({0, 0, 2}, 0.4F, engine::Layers::All), 1);
}

TEST(CoreUtilities, PosesAreCopiedByNameWhenTheOrderDiffers) {
    PhysicsScene scene;
    auto& reference = scene.world.CreateObject("car");
    reference.AddChild("door").SetLocalPosition({1, 0, 0});
    reference.AddChild("wheel").SetLocalPosition({0, -1, 2});
    // Child goes by the order of adding: 0 is the door, 1 the wheel. The hub sits one level
    // deeper, to show that the copy goes down the whole tree.
    reference.Child(1)->AddChild("hub").SetLocalScale({2, 2, 2});
    reference.SetLocalPosition({5, 5, 5});
    reference.Child(0)->SetLocalRotation(engine::Euler({0, 90, 0}));
    reference.AddChild("antenna");  // no counterpart: skipped

    // The root's pose is copied although its name differs from the reference's; names are matched
    // only below the root.
    auto& car = scene.world.CreateObject("car (copy)");
    // Wheel comes before door here, the other way round from the reference. Copying by index would
    // give the wheel the door's position (1, 0, 0) and its turn of 90 degrees.
    auto& wheel = car.AddChild("wheel");
    auto& hub = wheel.AddChild("hub");
    auto& door = car.AddChild("door");
    auto& spare = car.AddChild("spare");  // no counterpart: left alone
    spare.SetLocalPosition({9, 9, 9});
    game::core::GlobalComponent::Utils::CopyTransforms(reference, car);
    EXPECT_EQ(spare.LocalPosition(), engine::Vec3(9, 9, 9));
    EXPECT_NEAR(door.LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(car.LocalPosition(), engine::Vec3(5, 5, 5));
    EXPECT_EQ(door.LocalPosition(), engine::Vec3(1, 0, 0));
    EXPECT_EQ(wheel.LocalPosition(), engine::Vec3(0, -1, 2));
    EXPECT_EQ(hub.LocalScale(), engine::Vec3(2, 2, 2));
}

}  // namespace
