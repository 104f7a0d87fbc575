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
        scene.physics.SyncTransforms();
        PhysicsUtils::GetValidSpherePosition(pivot, ahead, 0.5F, c.start, c.max, c.angle, engine::Layers::Bit(3),
                                             &checked);
        // Blocked everywhere: every ring is tested whole (12 points at 30 degrees).
        EXPECT_EQ(static_cast<int>(checked.size()), c.points * 12) << c.start << " " << c.max;
        scene.world.DestroyImmediate(*wall);
    }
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
    // A wall straight ahead at 2 m; the left (turning +90 about y puts +z on +x) is open.
    scene.Box("ahead", {0, 0, 2}, {1, 2, 1}, 3);
    scene.physics.SyncTransforms();
    std::vector<engine::Vec3> checked;
    const engine::Vec3 found =
        PhysicsUtils::GetValidSpherePosition({0, 0, 0}, {0, 0, 1}, 0.4F, 2, 4, 90, engine::Layers::Bit(3), &checked);
    ASSERT_EQ(checked.size(), 2U);
    EXPECT_NEAR(found.x, 2, 1e-4);
    EXPECT_NEAR(found.z, 0, 1e-4);
    EXPECT_FALSE(PhysicsUtils::IsValidPosition({0, 0, 2}, 0.4F, engine::Layers::Bit(3)));
    EXPECT_TRUE(PhysicsUtils::IsValidPosition({0, 0, 2}, 0.4F, engine::Layers::Bit(4)));
    EXPECT_EQ(PhysicsUtils::GetNumberOfObjectsInRadius({0, 0, 2}, 0.4F, engine::Layers::All), 1);
}

TEST(CoreUtilities, PosesAreCopiedByNameWhenTheOrderDiffers) {
    PhysicsScene scene;
    auto& reference = scene.world.CreateObject("car");
    reference.AddChild("door").SetLocalPosition({1, 0, 0});
    reference.AddChild("wheel").SetLocalPosition({0, -1, 2});
    reference.Child(1)->AddChild("hub").SetLocalScale({2, 2, 2});
    reference.SetLocalPosition({5, 5, 5});

    auto& car = scene.world.CreateObject("car (copy)");
    auto& wheel = car.AddChild("wheel");
    auto& hub = wheel.AddChild("hub");
    auto& door = car.AddChild("door");
    car.AddChild("spare");  // no counterpart: left alone
    game::core::GlobalComponent::Utils::CopyTransforms(reference, car);
    EXPECT_EQ(car.LocalPosition(), engine::Vec3(5, 5, 5));
    EXPECT_EQ(door.LocalPosition(), engine::Vec3(1, 0, 0));
    EXPECT_EQ(wheel.LocalPosition(), engine::Vec3(0, -1, 2));
    EXPECT_EQ(hub.LocalScale(), engine::Vec3(2, 2, 2));
}

}  // namespace
