// The riding and flying arithmetic: steering that follows the stick, the lean at speed, when a
// knock throws a rider, what stamina allows a cyclist, the helicopter's climb, tilt and yaw, and
// the tank's per-side torque.

#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicles/bikes/two_wheel_rules.h"
#include "game/vehicles/heli/flight_rules.h"
#include "game/vehicles/tank/tank_rules.h"

namespace {

using game::vehicles::bikes::TwoWheelRules;
using game::vehicles::heli::FlightState;
using game::vehicles::heli::FlightTuning;
using game::vehicles::tank::TankRules;

// The rate is the frame time times a factor that drops from 4 at rest to 3 at top speed: 0.02 * 4
// = 0.08 and 0.02 * 3 = 0.06. The last argument marks the stick's return and multiplies the rate
// by five.
TEST(TwoWheelRules, SteeringFollowsSlowerAtSpeedAndReturnsFiveTimesFaster) {
    const float still = TwoWheelRules::SteerFollowRate(0.02f, 0, 150, false);
    const float top = TwoWheelRules::SteerFollowRate(0.02f, 150, 150, false);
    EXPECT_FLOAT_EQ(still, 0.08f);
    EXPECT_FLOAT_EQ(top, 0.06f);
    EXPECT_FLOAT_EQ(TwoWheelRules::SteerFollowRate(0.02f, -150, 150, false), top) << "reversing counts its size";
    EXPECT_FLOAT_EQ(TwoWheelRules::SteerFollowRate(0.02f, 75, 150, true),
                    5 * TwoWheelRules::SteerFollowRate(0.02f, 75, 150, false));
    // At top speed a quarter of the 40 degrees is lost, leaving 30. At rest the full angle
    // applies, so half a stick to the left gives -20.
    EXPECT_FLOAT_EQ(TwoWheelRules::FrontSteerAngle(40, 1, 150, 150), 30);
    EXPECT_FLOAT_EQ(TwoWheelRules::FrontSteerAngle(40, -0.5f, 0, 150), -20);
}

// Up to and including the first gear's limit, the lean is the speed's share of top speed: 15 / 150
// * 30 = 3 and 21 / 150 * 30 = 4.2. Just above it, at 21.5, the lean jumps to the full 30. The
// roll's sign is opposite to the stick's.
TEST(TwoWheelRules, LeanGrowsWithSpeedUpToTheFirstGearThenIsFull) {
    struct Case {
        float speed, steer, roll;
    };
    // Lean 30°, top 150 km/h, first gear up to 21 km/h.
    const Case cases[] = {{0, 1, 0}, {15, 1, -3}, {21, 1, -4.2f}, {21.5f, 1, -30}, {100, -1, 30}, {100, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(TwoWheelRules::LeanRoll(30, c.steer, c.speed, 150, 21), c.roll, 1e-4f) << c.speed;
    EXPECT_EQ(TwoWheelRules::LeanRoll(30, 1, 10, 0, 21), 0) << "no top speed, no division";
}

TEST(TwoWheelRules, AKnockAtTheDropSpeedOrAJumpThrowsTheRider) {
    // The motorcyclist drops at 15 m/s, the cyclist at 14.8.
    EXPECT_FALSE(TwoWheelRules::ThrowsRider(14.9f, 15, false));
    EXPECT_TRUE(TwoWheelRules::ThrowsRider(14.9f, 14.8f, false));
    EXPECT_TRUE(TwoWheelRules::ThrowsRider(15, 15, false));
    EXPECT_TRUE(TwoWheelRules::ThrowsRider(-15, 15, false)) << "either direction of the normal";
    EXPECT_TRUE(TwoWheelRules::ThrowsRider(0.5f, 15, true)) << "both wheels in the air";
}

TEST(TwoWheelRules, NoBreathNoPedallingButBrakingStillWorks) {
    // A breath of exactly 10 is still too little to pedal forward; negative input passes through
    // even at 0.
    EXPECT_EQ(TwoWheelRules::PedalInput(1, 10), 0);
    EXPECT_EQ(TwoWheelRules::PedalInput(1, 10.5f), 1);
    EXPECT_EQ(TwoWheelRules::PedalInput(-1, 0), -1);
}

TEST(FlightRules, AnOpposedClimbBrakesToRestBeforeItReverses) {
    const FlightTuning tuning;
    FlightState flight;
    // Four seconds of full climb at 0.02 a step, long enough to reach the cap and stay on it.
    for (int i = 0; i < 200; ++i) flight.VerticalControl(tuning, 1, 10, 0.02f);
    EXPECT_FLOAT_EQ(flight.verticalForce, 20) << "capped at the greatest vertical speed";
    flight.VerticalControl(tuning, -1, 10, 0.02f);
    // Six times the 0.02 step takes 0.12 off the climb, so 20 becomes 17.6.
    EXPECT_NEAR(flight.verticalForce, 20 * 0.88f, 1e-3f) << "the climb brakes at six times the step";
    int steps = 1;
    // Rest means a force that rounds to zero in tenths, so the loop ends below 0.05 while the
    // value is still positive. The limit of 1000 keeps a climb that does not fade from hanging the
    // test.
    while (std::round(flight.verticalForce * 10) != 0 && steps < 1000) {
        const float last = flight.verticalForce;
        flight.VerticalControl(tuning, -1, 10, 0.02f);
        EXPECT_LT(flight.verticalForce, last);
        EXPECT_GT(flight.verticalForce, 0) << "no reversal while it still climbs";
        ++steps;
    }
    EXPECT_GT(steps, 10) << "it brakes over several steps rather than flipping";
    flight.VerticalControl(tuning, -1, 10, 0.02f);
    EXPECT_LT(flight.verticalForce, 0) << "then it sinks";
    flight.verticalForce = 5;
    flight.VerticalControl(tuning, 0, 10, 0.02f);
    // Without input the plain step applies: 5 * (1 - 0.02) = 4.9, a sixth of the braking rate.
    EXPECT_NEAR(flight.verticalForce, 4.9f, 1e-4f) << "no input eases toward rest";
    // The third argument is the height. At 250 the full climb input is overruled and the force
    // goes straight to -20, without braking first.
    flight.VerticalControl(tuning, 1, 250, 0.02f);
    EXPECT_FLOAT_EQ(flight.verticalForce, -20) << "pushed down at the ceiling";
}

TEST(FlightRules, TiltBuildsWithTheStickCappedAndEasesBack) {
    const FlightTuning tuning;
    FlightState flight;
    // The first stick value drives xTiltAngle and zForce, the second zTiltAngle and xForce. Two
    // seconds of holding bring all four to their caps.
    for (int i = 0; i < 100; ++i) flight.TiltControl(tuning, 1, -1, 0.02f);
    EXPECT_FLOAT_EQ(flight.xTiltAngle, 30);
    EXPECT_FLOAT_EQ(flight.zTiltAngle, -30);
    EXPECT_FLOAT_EQ(flight.zForce, 25);
    EXPECT_FLOAT_EQ(flight.xForce, 25);
    // A step of half a second takes off half: 30 falls to 15 and 25 to 12.5. The second stick
    // value is still held, so its tilt must not ease.
    flight.TiltControl(tuning, 0, -1, 0.5f);
    EXPECT_NEAR(flight.xTiltAngle, 15, 1e-3f) << "released forward stick eases back";
    EXPECT_NEAR(flight.zForce, 12.5f, 1e-3f);
    EXPECT_FLOAT_EQ(flight.zTiltAngle, -30) << "the held side stays";
}

TEST(FlightRules, YawTurnsTowardTheAimAndTailFirstWhenItIsBehind) {
    const FlightTuning tuning;
    // The torque's sign follows x / z of the aim, here 50 / 100 = 0.5; mirroring x flips the sign
    // and keeps the size.
    EXPECT_FLOAT_EQ(game::vehicles::heli::YawTorque(tuning, {50, 0, 100}), 100000);
    EXPECT_FLOAT_EQ(game::vehicles::heli::YawTorque(tuning, {-50, 0, 100}), -100000);
    EXPECT_FLOAT_EQ(game::vehicles::heli::YawTorque(tuning, {0, 0, 100}), -0.0f);
    // Behind on the right: x / z is negative, so it turns left (tail first), as the rule has it.
    EXPECT_LT(game::vehicles::heli::YawTorque(tuning, {50, 0, -100}), 0);
}

TEST(TankRules, TheSidesDriveAgainstEachOtherToTurn) {
    struct Case {
        float motor, steer, side;
        bool reversing;
        float speed, rpm, torque;
    };
    // While the wheel is driven, the torque is 250 * (motor + steer * side). For the inner side
    // with throttle and steer at full, 1 + 1 * -1 = 0.
    const Case cases[] = {
        {1, 0, 1, false, 10, 100, 250},    // straight on
        {0, 1, 1, false, 10, 100, 250},    // turning right: left side forward
        {0, 1, -1, false, 10, 100, -250},  //               right side back
        {1, 1, -1, false, 10, 100, 0},     // throttle and steer cancel on the inner side
        {1, 0, 1, false, 10, 1000, 0},     // a spinning wheel gets nothing
        {-1, 0, 1, true, 20, -100, -250},  // reversing below 30
        {-1, 0, 1, true, 31, -100, 0},     // and not above
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TankRules::WheelTorque(250, c.motor, c.steer, c.side, c.reversing, c.speed, true, c.rpm, 1),
                        c.torque)
            << c.motor << " " << c.steer << " " << c.side;
    // Full throttle gives nothing once the grounded flag is false, though the speed and wheel rate
    // would allow it.
    EXPECT_EQ(TankRules::WheelTorque(250, 1, 0, 1, false, 10, false, 0, 1), 0) << "a wheel in the air";
    // With neither throttle nor steer, a fifth of 250 holds the tank; steering alone must release
    // it, or it could not turn on the spot.
    EXPECT_FLOAT_EQ(TankRules::WheelBrake(250, 0, 0, 10, 0), 50) << "coasting slowly holds";
    EXPECT_EQ(TankRules::WheelBrake(250, 0, 0.5f, 10, 0), 0) << "turning on the spot does not";
    // The wheel still turns forward at 60, so the reverse throttle brakes by its size: 250 * 0.5 =
    // 125.
    EXPECT_FLOAT_EQ(TankRules::WheelBrake(250, -0.5f, 0, 40, 60), 125) << "reverse throttle while rolling on";
}

}  // namespace
