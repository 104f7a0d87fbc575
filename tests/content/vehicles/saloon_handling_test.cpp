// The saloon as the player drives it: its pace, top speed and reverse, a junction at 40 km/h, a
// kerb, and standing still once left. Driven through the controls' axes, as the keys do.

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

// Drives the saloon through the throttle and steering axes and samples its speed, heading, roll
// and height after each physics step. The tests each lay fresh ground, borrow a car and let it
// settle for a second before the driver takes it. Time is counted in steps of 0.02 s. A negative
// throttle first brakes and then reverses, and Speed() is in km/h and falls below zero in reverse.
class SaloonHandling : public VehicleScene {};

TEST_F(SaloonHandling, ReachesHundredInSixToNineSecondsHoldsItAndReversesAtHalf) {
    Ground();
    DrivableCar& car = Lend("Saloon", Vec3(0, 0.05f, -500));
    scene.Run(1);
    car.Drive(*driver);
    ASSERT_NE(Controller(car), nullptr);
    Throttle(1);
    float time = 0;
    // The 20 s limit ends the loop for a car that never reaches 100; it then fails the bound of 9
    // s instead of hanging.
    while (car.Speed() < 100 && time < 20) {
        scene.Step();
        time += 0.02f;
    }
    RecordProperty("zero_to_100_s", std::to_string(time));
    EXPECT_GE(time, 6);
    EXPECT_LE(time, 9);
    // The starting values lie outside the expected range, so the first sample replaces both. The
    // 400 steps watch the speed for 8 s.
    float low = 1000, high = 0;
    for (int i = 0; i < 400; ++i) {
        scene.Step();
        low = std::min(low, car.Speed());
        high = std::max(high, car.Speed());
    }
    RecordProperty("top_kmh", std::to_string(high));
    EXPECT_GT(low, 96) << "it holds its top speed";
    EXPECT_LT(high, 103) << "and goes no faster";
    Throttle(-1);
    float reverse = 0;
    // 1500 steps are 30 s, since the car must first brake from about 100 km/h before it can gather
    // speed backwards.
    for (int i = 0; i < 1500; ++i) {
        scene.Step();
        reverse = std::min(reverse, car.Speed());
    }
    RecordProperty("reverse_kmh", std::to_string(reverse));
    EXPECT_NEAR(reverse, -50, 3) << "reverses at half its top speed";
}

TEST_F(SaloonHandling, TakesAJunctionAtFortyWithoutRolling) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    car.Drive(*driver);
    auto& body = car.Owner();
    while (car.Speed() < 40) {
        Throttle(1);
        scene.Step();
    }
    float turned = 0, lastYaw = Yaw(body);
    float worstRoll = 0, slowest = 100;
    int steps = 0;
    Steer(1);
    while (steps < 250) {
        // Full throttle below 40 and none above holds the speed near 40 throughout the turn.
        Throttle(car.Speed() < 40 ? 1.0f : 0.0f);
        scene.Step();
        worstRoll = std::max(worstRoll, std::abs(RollDegrees(body)));
        slowest = std::min(slowest, car.Speed());
        ++steps;
        const float yaw = Yaw(body);
        // Yaw jumps by a full circle where it wraps. Going from 3.1 to -3.1 is a difference of
        // -6.2, which remainder turns into the true step of about 0.08.
        turned += std::remainder(yaw - lastYaw, glm::two_pi<float>());
        lastYaw = yaw;
    }
    RecordProperty("junction_roll_deg", std::to_string(worstRoll));
    RecordProperty("junction_s", std::to_string(steps * 0.02f));
    EXPECT_GT(turned, glm::radians(180.0f)) << "full lock for 5 s turns it right, past a right angle";
    EXPECT_LT(worstRoll, 4);
    EXPECT_GT(body.Up().y, 0.99f);
    EXPECT_GT(slowest, 25) << "without spinning out or stalling";
    for (auto& wheel : car.wheels) EXPECT_TRUE(wheel->IsGrounded());
}

TEST_F(SaloonHandling, MountsAKerbAndStandsStillWhenLeft) {
    Ground();
    // A pavement 15 cm high across the road, 20 m ahead.
    scene.Box("Pavement", Vec3(0, 0.075f, 30), Vec3(20, 0.15f, 20), LayerOf("SimpleStaticObject"));
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    car.Drive(*driver);
    Throttle(0.6f);
    // The pavement is 20 m deep and centred on z = 30, so its kerb is at z = 20 and a car at 26 is
    // well past it.
    for (int i = 0; i < 500 && car.Owner().Position().z < 26; ++i) {
        // Once closed, the throttle is not opened again in this loop: the car coasts the rest of
        // the way.
        if (car.Speed() > 18) Throttle(0);
        scene.Step();
    }
    Throttle(-1);
    for (int i = 0; i < 200 && car.Speed() > 0.5f; ++i) scene.Step();
    Throttle(0);
    ASSERT_GT(car.Owner().Position().z, 24) << "it got over the kerb";
    // The range 0.07 to 0.23 leaves out a car still at road level.
    EXPECT_NEAR(car.Owner().Position().y, 0.15f, 0.08f) << "and stands on the pavement";
    EXPECT_LT(car.GetVehicleStatus()->Health.Max - car.GetVehicleStatus()->Health.Current, 1) << "unharmed";

    car.GetOut();
    scene.Run(4);
    EXPECT_EQ(car.controller.Get(), nullptr);
    EXPECT_FALSE(car.Wheels->ActiveSelf()) << "a parked car rests on its substrate";
    // Taken after 4 s of settling, so the next 10 s measure creep alone.
    const Vec3 parked = car.Owner().Position();
    scene.Run(10);
    EXPECT_LT(glm::distance(car.Owner().Position(), parked), 0.02f);
    EXPECT_LT(glm::length(car.MainRigidbody()->Velocity()), 0.3f);
}

}  // namespace
}  // namespace vehicle_test
