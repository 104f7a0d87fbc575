/*
 * Builds the same physics scene from a seed, simulates it for six seconds and reduces the end
 * state to one hash. The hashes are compared with one another, never with a stored number, so a
 * change in tuning does not break the test.
 */
#include <random>

#include "physics_fixture.h"

namespace physics_test {

namespace {

// A pile of crates, a car and a falling capsule, all placed from one seed.
std::uint64_t RunFromSeed(unsigned seed) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 100);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> spread(-1, 1);
    for (int i = 0; i < 30; ++i) {
        auto& crate = scene.DynamicBox("Crate", Vec3(3 * spread(random), 1 + i * 0.6f, 3 * spread(random)),
                                       Vec3(0.5f + 0.2f * spread(random)), 5);
        crate.Owner().SetRotation(Euler(Vec3(0, 90 * spread(random), 0)));
    }
    Car car = MakeCar(scene, Vec3(10, 0.05f, 0));
    car.Motor(150);
    car.Steer(10 * spread(random));
    auto& pill = scene.world.CreateObject("Pill");
    pill.SetPosition(Vec3(-5, 3, 0));
    pill.Add<CapsuleCollider>(0.3f, 1.8f);
    pill.Add<Rigidbody>().SetMass(70);
    scene.Run(6);
    return scene.physics.StateHash();
}

}  // namespace

TEST(PhysicsDeterminism, OneSeedGivesOneEndState) {
    const std::uint64_t first = RunFromSeed(42);
    EXPECT_EQ(first, RunFromSeed(42));
    // Another seed must change the hash; without this, a hash that ignored the bodies would pass
    // the check above.
    EXPECT_NE(first, RunFromSeed(43));
}

}  // namespace physics_test
