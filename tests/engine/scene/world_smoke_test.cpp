/*
 * Checks that a world starts, makes an active object and shuts down.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"

TEST(WorldSmoke, CreatesAndDestroys) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    auto& object = world.CreateObject("A");
    EXPECT_TRUE(object.ActiveInHierarchy());
}
