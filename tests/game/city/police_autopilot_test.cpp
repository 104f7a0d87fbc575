// The police car's decisions: how far its sensors reach with the speed, what each sensor does to
// throttle and steering, the stuck count that survives moving again and the back-out with its
// last forward second, and the chase: stop for a target standing near, follow the path when far,
// straight at the point ahead of the target when near, full lock for a target behind.

#include <gtest/gtest.h>

#include <vector>

#include "game/city/police/autopilot_decisions.h"

namespace {

using engine::Vec3;
using namespace game::city::police;

TEST(PoliceAutopilotTest, SensorsStretchWithSpeedUpToFiftyMetresPerSecond) {
    EXPECT_FLOAT_EQ(SensorLength(Sensor::Front, 20), 24);
    EXPECT_FLOAT_EQ(SensorLength(Sensor::Right, 20), 12);
    EXPECT_FLOAT_EQ(SensorLength(Sensor::LeftBlocking, 20), 15);
    EXPECT_FLOAT_EQ(SensorLength(Sensor::Front, -20), 24);  // backing up looks as far
    EXPECT_FLOAT_EQ(SensorLength(Sensor::Front, 80), 60);
    EXPECT_FLOAT_EQ(SensorLength(Sensor::RightBlocking, 0), 3);

    const auto boxes = LayoutSensors(2, 1.5f, 0);
    EXPECT_FLOAT_EQ(boxes[0].Size.x, 1);
    EXPECT_FLOAT_EQ(boxes[static_cast<int>(Sensor::Right)].Center.x, 0.75f);
    EXPECT_FLOAT_EQ(boxes[static_cast<int>(Sensor::Left)].Center.x, -0.75f);
    EXPECT_FLOAT_EQ(boxes[static_cast<int>(Sensor::RightBlocking)].Center.x, 1.25f);
    EXPECT_FLOAT_EQ(boxes[static_cast<int>(Sensor::LeftBlocking)].Center.x, -1.25f);
    EXPECT_FLOAT_EQ(boxes[0].Center.y, 0.75f);
}

TEST(PoliceAutopilotTest, SensorsSlowTheCarAndSteerItOffWhatIsBeside) {
    struct Case {
        const char* name;
        SensorFlags flags;
        float wanted, steer, speed;
        bool backingOut;
        float throttle, steerOut;
    };
    SensorFlags front, rightBlock, leftBlock, left, right, leftAndRightBlock, rightAndLeftBlock;
    front.Front = true;
    rightBlock.RightBlocking = true;
    leftBlock.LeftBlocking = true;
    left.Left = true;
    right.Right = true;
    leftAndRightBlock.Left = leftAndRightBlock.RightBlocking = true;
    rightAndLeftBlock.Right = rightAndLeftBlock.LeftBlocking = true;
    const std::vector<Case> cases{
        {"free road", {}, 100, 0.2f, 10, false, 1, 0.2f},
        {"near the wanted speed", {}, 40, 0, 10, false, 0.8f, 0},
        {"front hit brakes to 95 %", front, 100, 0, 10, false, -0.36f, 0},
        {"right blocking keeps it left", rightBlock, 100, 0.7f, 10, false, 1, 0},
        {"left blocking keeps it right", leftBlock, 100, -0.7f, 10, false, 1, 0},
        {"left hit steers right", left, 100, 0.2f, 10, false, 1, 0.7f},
        {"right hit steers left", right, 100, 0.2f, 10, false, 1, -0.3f},
        {"left hit but right blocked", leftAndRightBlock, 100, 0.3f, 10, false, 1, 0},
        {"right hit but left blocked", rightAndLeftBlock, 100, -0.3f, 10, false, 1, 0},
        {"steer stays in range", left, 100, 0.9f, 10, false, 1, 1},
        {"backing out leaves it alone", front, 100, 0.4f, -2, true, 0, 0.4f},
    };
    for (const Case& c : cases) {
        const Drive drive = ProceedSensors(c.flags, c.wanted, c.steer, c.speed, c.backingOut);
        EXPECT_NEAR(drive.Throttle, c.throttle, 1e-4f) << c.name;
        EXPECT_NEAR(drive.Steer, c.steerOut, 1e-4f) << c.name;
    }
}

TEST(PoliceAutopilotTest, SlowTimeAddsUpAndTheBackOutEndsForwardWithTheOtherLock) {
    const float dt = 0.02f;
    StackState stack;
    for (int i = 0; i < 100; ++i) stack.Accumulate(0.2f, dt);  // 2 s nearly still
    for (int i = 0; i < 250; ++i) stack.Accumulate(10, dt);    // moving again does not clear it
    EXPECT_FALSE(stack.IsStacked);
    EXPECT_NEAR(stack.Timer, 2, 1e-3f);
    for (int i = 0; i < 51 && !stack.IsStacked; ++i) stack.Accumulate(-0.5f, dt);
    ASSERT_TRUE(stack.IsStacked);
    EXPECT_GT(stack.Timer, 3);
    stack.Accumulate(0, dt);  // no counting while backing out
    const float length = stack.Timer;

    int back = 0, forward = 0, steps = 0;
    float lastSteer = 0;
    while (stack.IsStacked && steps < 1000) {
        Drive drive{0, 0.4f};  // the chase wants to go right
        stack.Proceed(drive, dt);
        ++steps;
        if (!stack.IsStacked) break;
        if (drive.Throttle < 0) {
            EXPECT_EQ(drive.Steer, -1) << "backs out with the opposite lock";
            EXPECT_EQ(forward, 0) << "the forward second comes last";
            ++back;
        } else {
            EXPECT_EQ(drive.Steer, 1);
            ++forward;
        }
        lastSteer = drive.Steer;
    }
    EXPECT_FALSE(stack.IsStacked);
    EXPECT_EQ(stack.Timer, 0);
    EXPECT_EQ(stack.SteerSign, 0);
    EXPECT_EQ(lastSteer, 1);
    EXPECT_NEAR(static_cast<float>(back + forward) * dt, length, 2 * dt);
    EXPECT_NEAR(static_cast<float>(forward) * dt, 1, 2 * dt);

    StackState straight;
    straight.IsStacked = true;
    straight.Timer = 3;
    Drive drive{0, 0};
    straight.Proceed(drive, dt);
    EXPECT_EQ(drive.Steer, -1) << "no steer backs out to the left";
}

ChaseView CarAtOriginFacingZ(Vec3 target, Vec3 targetVelocity = Vec3(0)) {
    ChaseView view;
    view.CruiseVel = 120;
    view.Speed = 10;
    view.TargetPosition = target;
    view.TargetForward = Vec3(1, 0, 0);
    view.TargetVelocity = targetVelocity;
    return view;
}

TEST(PoliceAutopilotTest, TheChaseStopsForAStillTargetNearAndHeadsAheadOfAMovingOne) {
    // 15 m ahead, standing: stop (wanted 0) and align with the target, which faces +x.
    const ChaseDecision still = DecideChase(CarAtOriginFacingZ(Vec3(0, 0, 15)));
    EXPECT_TRUE(still.Halt);
    EXPECT_EQ(still.Wanted, 0);
    EXPECT_FLOAT_EQ(still.Steer, 1);

    // Walking at 6 km/h the chase goes on, straight at the point 5 m ahead of the target.
    const ChaseDecision walking = DecideChase(CarAtOriginFacingZ(Vec3(0, 0, 15), Vec3(6 / 3.6f, 0, 0)));
    EXPECT_FALSE(walking.Halt);
    EXPECT_FALSE(walking.UsePath);
    EXPECT_EQ(walking.Aim, Vec3(5, 0, 15));
    EXPECT_NEAR(walking.Steer, glm::normalize(Vec3(5, 0, 15)).x, 1e-5f);
    EXPECT_EQ(walking.Wanted, 120);

    // A building between: the path goes on even near.
    ChaseView blocked = CarAtOriginFacingZ(Vec3(0, 0, 15), Vec3(6 / 3.6f, 0, 0));
    blocked.StraightLineClear = false;
    blocked.PathVelocity = Vec3(-1, 0, 1);
    const ChaseDecision around = DecideChase(blocked);
    EXPECT_TRUE(around.UsePath);
    EXPECT_LT(around.Steer, 0);

    // Standing, but 25 m off: chase on (heights do not count toward the distance).
    EXPECT_FALSE(DecideChase(CarAtOriginFacingZ(Vec3(0, 30, 25))).Halt);
}

TEST(PoliceAutopilotTest, AFarTargetIsReachedAlongThePathAndOneBehindWithFullLock) {
    ChaseView far = CarAtOriginFacingZ(Vec3(0, 0, 40), Vec3(10, 0, 0));
    far.PathVelocity = Vec3(-3, 0, 3);  // the path turns left round a block
    const ChaseDecision path = DecideChase(far);
    EXPECT_TRUE(path.UsePath);
    EXPECT_NEAR(path.Steer, -std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(path.Wanted, 120);

    far.PathVelocity = Vec3(0);  // no path yet: straight at the aim
    EXPECT_GT(DecideChase(far).Steer, 0);

    ChaseView behind = CarAtOriginFacingZ(Vec3(3, 0, -25), Vec3(10, 0, 0));
    const ChaseDecision turn = DecideChase(behind);
    EXPECT_EQ(turn.Steer, 1);
    EXPECT_FLOAT_EQ(turn.Wanted, 12);
    behind.TargetPosition = Vec3(-8, 0, -25);
    EXPECT_EQ(DecideChase(behind).Steer, -1);

    // At the aim point itself the car wants to stand.
    ChaseView there = CarAtOriginFacingZ(Vec3(-5, 0, 1), Vec3(10, 0, 0));
    EXPECT_EQ(DecideChase(there).Wanted, 0);
}

TEST(PoliceAutopilotTest, OnlyContactsThatCloseInCount) {
    const Vec3 forward(0, 0, 1), car(0, 0, 15);
    EXPECT_TRUE(SensorContactCounts(false, Vec3(0), car, forward, 8)) << "a parked car or a wall";
    EXPECT_TRUE(SensorContactCounts(true, Vec3(0, 0, 0), car, forward, 8)) << "a standing car ahead";
    EXPECT_FALSE(SensorContactCounts(true, Vec3(0, 0, 25), car, forward, 8)) << "drives away faster";
    EXPECT_TRUE(SensorContactCounts(true, Vec3(0, 0, 15), car, forward, 4)) << "same speed, close";
    EXPECT_FALSE(SensorContactCounts(true, Vec3(0, 0, 15), car, forward, 6)) << "same speed, far enough";
}

TEST(PoliceAutopilotTest, SteeringWheelsTurnLessAtSpeed) {
    EXPECT_FLOAT_EQ(SteerAngle(1, 0, 120), 60);
    EXPECT_FLOAT_EQ(SteerAngle(-0.5f, 20, 120), -0.5f * 60 * 0.5f);
}

}  // namespace
