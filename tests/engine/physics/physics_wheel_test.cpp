/*
 * Builds vehicles on WheelColliders, runs them in simulated scenes and checks how they rest,
 * brake, accelerate, turn and pick the surface they stand on. Where a test measures drift or turn,
 * it first lets the vehicle settle, keeps that pose as its reference, and only then applies torque
 * or steering or goes on waiting. Loops that call Step themselves count 0.02 s for each step, so
 * their step counts stand for seconds. RecordProperty puts the measured figures into the test
 * report beside the pass or fail of the limits.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace physics_test {

namespace {

// Drops the height, so that a length taken from the result measures drift over the ground and not
// the suspension moving up or down.
Vec3 Flat(Vec3 v) { return Vec3(v.x, 0, v.z); }
// Heading in radians from the forward vector: 0 along +z, growing toward +x, so forward (1, 0, 0)
// gives π/2. The result lies within ±π, so the difference of two headings is the turn made only
// while the heading does not cross the seam at -z.
float Yaw(const SceneObject& o) { return std::atan2(o.Forward().x, o.Forward().z); }

}  // namespace

TEST(PhysicsWheel, CarStandsStillOnTheFlatAndFallsAsleep) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 100);
    Car car = MakeCar(scene, Vec3(0, 0.05f, 0));
    car.Brake(800000);
    scene.Run(1.5f);
    // The reference is taken after 1.5 s, so the drop from the starting height of 0.05 does not
    // count as drift.
    const Vec3 settled = car.Body->Owner().Position();
    for (auto* w : car.Wheels) {
        EXPECT_TRUE(w->IsGrounded());
        EXPECT_GT(w->Extension(), 0.05f);
        EXPECT_LT(w->Extension(), 0.25f);
    }
    scene.Run(6);
    EXPECT_LT(glm::length(Flat(car.Body->Owner().Position() - settled)), 0.01f);
    EXPECT_LT(std::abs(car.RollDegrees()), 0.5f);
    EXPECT_TRUE(car.Body->IsSleeping());
    for (auto* w : car.Wheels) EXPECT_TRUE(w->IsGrounded()) << "a sleeping car still stands on its wheels";
}

TEST(PhysicsWheel, BrakedCarHoldsOnATenDegreeSlope) {
    PhysicsScene scene;
    auto& ground = scene.Ground(Vec3(0), 100);
    ground.SetRotation(Euler(Vec3(-10, 0, 0)));  // rises toward +z
    const float rise = std::tan(glm::radians(10.0f));
    // The car gets the same rotation as the ground, so it starts parallel to the slope and not
    // with two wheels in the air.
    Car car = MakeCar(scene, Vec3(0, 0.05f, 0), Euler(Vec3(-10, 0, 0)));
    // The forward vector's height is the sine of the slope, got here from its tangent: 0.1763 /
    // sqrt(1 + 0.0311) = 0.1736. A car facing downhill would give -0.1736, so this also guards the
    // sign of the rotation.
    ASSERT_NEAR(car.Body->Owner().Forward().y, rise / std::sqrt(1 + rise * rise), 1e-3f) << "facing uphill";
    car.Brake(800000);
    scene.Run(2);
    const Vec3 held = car.Body->Owner().Position();
    scene.Run(10);
    // This is the full distance, height included, because creeping down a slope also lowers the
    // car.
    const float creep = glm::distance(car.Body->Owner().Position(), held);
    RecordProperty("creep_mm_in_10s", std::to_string(creep * 1000));
    EXPECT_LT(creep, 0.02f);
    EXPECT_TRUE(car.Body->IsSleeping());
}

TEST(PhysicsWheel, MotorTorqueStartsTheCarAndItAccelerates) {
    PhysicsScene scene;
    scene.Ground(Vec3(0, 0, 400), 1000, 20);
    Car car = MakeCar(scene, Vec3(0, 0.05f, 0));
    scene.Run(4);  // parked and asleep
    // The sleep is asserted first, because the point is that motor torque alone gets a sleeping
    // body moving again.
    ASSERT_TRUE(car.Body->IsSleeping());
    car.Motor(150);
    scene.Run(1);
    EXPECT_GT(car.SpeedKmh(), 1) << "150 N·m a wheel starts it unaided";
    EXPECT_GT(car.Wheels[0]->Rpm(), 0);
    // The driving model adds a push along the body when all wheels touch.
    float time = 0;
    // The push is added anew before each step. The 30 s bound ends the loop for a car that never
    // reaches 100 km/h, and the limit of 15 s below then fails.
    while (car.SpeedKmh() < 100 && time < 30) {
        car.Body->AddRelativeForce(Vec3(0, 0, 6000));
        scene.Step();
        time += 0.02f;
    }
    RecordProperty("zero_to_100_s", std::to_string(time));
    EXPECT_LT(time, 15);
    EXPECT_LT(std::abs(car.RollDegrees()), 1);
}

// The car's driving model steadies the body with a torque from the wheel extensions (0 to 1 of
// the travel) times their lever about the centre of mass, 3000000 × dt.
void Stabilise(Car& car) {
    const SceneObject& body = car.Body->Owner();
    const Vec3 com = car.Body->WorldCenterOfMass();
    float sum = 0;
    for (auto* w : car.Wheels) {
        // One wheel in the air cancels the whole torque for this step. Nothing has been applied
        // yet at this point, since the torque is added once, after the loop.
        if (!w->IsGrounded()) return;
        sum += w->Extension() / w->SuspensionDistance * glm::dot(com - w->Owner().Position(), body.Right());
    }
    car.Body->AddRelativeTorque(Vec3(0, 0, sum * 3000000 * 0.02f));
}

// The parameters are the steer angle and whether Stabilise runs before each step.
struct PhysicsWheelTurn : ::testing::TestWithParam<std::tuple<float, bool>> {};

TEST_P(PhysicsWheelTurn, CarTurnsAtHundredWithoutRolling) {
    const auto [steer, stabilised] = GetParam();
    PhysicsScene scene;
    scene.Ground(Vec3(0), 1000, 20);
    Car car = MakeCar(scene, Vec3(0, 0.05f, 0));
    scene.Run(1);
    // 100 km/h is 27.8 m/s, given at once so that the turn starts at full speed without a run-up.
    car.Body->SetVelocity(Vec3(0, 0, 100 / 3.6f));
    for (auto* w : car.Wheels) w->ResetWheel();
    scene.Step();
    const Vec3 start = car.Body->Owner().Position();
    float worstRoll = 0;
    const float yaw0 = Yaw(car.Body->Owner());
    car.Steer(steer);
    // 150 steps of 0.02 s make the 3 s named in the recorded yaw.
    for (int i = 0; i < 150; ++i) {
        car.Motor(150);
        if (stabilised) Stabilise(car);
        scene.Step();
        // The worst roll of the whole turn is kept, because a car that leans far and comes back
        // would look fine at the end.
        worstRoll = std::max(worstRoll, std::abs(car.RollDegrees()));
    }
    RecordProperty("roll_deg", std::to_string(worstRoll));
    RecordProperty("yaw_rad_in_3s", std::to_string(Yaw(car.Body->Owner()) - yaw0));
    EXPECT_GT(Yaw(car.Body->Owner()) - yaw0, 0.3f) << "it turns right";
    EXPECT_GT(glm::distance(car.Body->Owner().Position(), start), 40);
    // An up vector of 0.98 allows a tilt of about 11 degrees in any direction, pitch included,
    // which the roll limit below does not cover.
    EXPECT_GT(car.Body->Owner().Up().y, 0.98f) << "and stays on its wheels";
    EXPECT_LT(worstRoll, stabilised ? 2 : 8);
}

// Two angles times both values of the flag give four runs, so each angle is tried with and without
// the steadying torque.
INSTANTIATE_TEST_SUITE_P(SteerAngles, PhysicsWheelTurn,
                         ::testing::Combine(::testing::Values(10.0f, 30.0f), ::testing::Bool()));

TEST(PhysicsWheel, TenWheeledHullPivotsOnTheSpot) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 200);
    auto& root = scene.world.CreateObject("Tank");
    root.SetLayer(13);
    root.AddChild("Hull").Add<BoxCollider>(Vec3(3, 1, 6)).Owner().SetLocalPosition(Vec3(0, 1.2f, 0));
    auto& body = root.Add<Rigidbody>();
    body.SetMass(3000);
    body.MaxAngularVelocity = 5;
    std::vector<WheelCollider*> left, right;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 5; ++i) {
            auto& w = root.AddChild("Wheel");
            // The five wheels of a side stand at z = -2, -1, 0, 1 and 2, even about the root, so
            // opposite torques on the two sides turn the hull without a net push forward.
            w.SetLocalPosition(Vec3(side * 1.3f, 0.6f, -2 + i));
            auto& wheel = w.Add<WheelCollider>();
            wheel.Radius = 0.4f;
            wheel.SidewaysGrip = 1.0f;
            (side < 0 ? left : right).push_back(&wheel);
        }
    scene.Run(1);
    const Vec3 start = root.Position();
    for (auto* w : left) w->MotorTorque = 250;
    for (auto* w : right) w->MotorTorque = -250;
    // As the tank's driving model does: a yaw push of 3 rad/s² while slower than 1 rad/s.
    for (int i = 0; i < 250; ++i) {
        // The speed is looked at before each step, so the push stops as soon as the hull turns at
        // 1 rad/s and returns when it falls below. The loop runs 250 steps, 5 s.
        if (body.AngularVelocity().y < 1) body.AddTorque(Vec3(0, 3, 0), ForceMode::Acceleration);
        scene.Step();
    }
    const float yawRate = body.AngularVelocity().y;
    RecordProperty("tank_pivot_rad_s", std::to_string(yawRate));
    EXPECT_GT(yawRate, 0.3f) << "left side forward turns it right";
    EXPECT_LT(glm::length(Flat(root.Position() - start)), 1.0f) << "on the spot";
}

TEST(PhysicsWheel, TwoWheelerWithFrozenRollLeansAndSteers) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 400, 20);
    auto& root = scene.world.CreateObject("Bike");
    root.SetLayer(13);
    // The bike starts with a lean of 15 degrees about z. With rotation about z frozen below, it
    // has to keep this lean on two wheels in line.
    root.SetPose(Vec3(0, 0.05f, 0), Euler(Vec3(0, 0, 15)));
    root.AddChild("Frame").Add<BoxCollider>(Vec3(0.3f, 0.6f, 1.8f)).Owner().SetLocalPosition(Vec3(0, 0.8f, 0));
    auto& body = root.Add<Rigidbody>();
    body.SetMass(500);
    body.MaxAngularVelocity = 2;
    body.SetConstraints(Freeze::RotationZ);
    WheelCollider* wheels[2];
    for (int i = 0; i < 2; ++i) {
        auto& w = root.AddChild(i == 0 ? "Front" : "Rear");
        w.SetLocalPosition(Vec3(0, 0.53f, i == 0 ? 0.8f : -0.8f));
        wheels[i] = &w.Add<WheelCollider>();
        wheels[i]->Spring = 15000;
        wheels[i]->Damper = 2000;
    }
    scene.Run(1);
    const Vec3 up = root.Up();
    const float yaw0 = Yaw(root);
    wheels[1]->MotorTorque = 300;
    wheels[0]->SteerAngle = 10;
    scene.Run(4);
    EXPECT_GT(glm::length(body.Velocity()), 3);
    EXPECT_GT(std::abs(Yaw(root) - yaw0), 0.3f) << "it steers";
    // Rounding can leave the up vector's y slightly above 1, where acos gives NaN, hence the
    // clamp.
    const float lean = glm::degrees(std::acos(std::clamp(root.Up().y, -1.0f, 1.0f)));
    RecordProperty("bike_lean_deg", std::to_string(lean));
    // The lean is compared with the one after the first second, not with the 15 degrees at the
    // start. The check below catches a bike that had already straightened up by then.
    EXPECT_NEAR(lean, glm::degrees(std::acos(up.y)), 2) << "the frozen roll keeps its lean";
    EXPECT_GT(lean, 10);
}

TEST(PhysicsWheel, WheelsSkipTriggersAndTheirOwnVehicle) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 100);
    // The box is 0.4 high around y = 0.2, so its top is at 0.4. A wheel that took the trigger for
    // ground would report a hit there and not at 0.
    auto& puddle = scene.Box("Puddle", Vec3(0, 0.2f, 0), Vec3(10, 0.4f, 10), 4);
    puddle.Get<Collider>()->SetTrigger(true);
    Car car = MakeCar(scene, Vec3(0, 0.05f, 0));
    scene.Run(2);
    for (auto* w : car.Wheels) {
        ASSERT_TRUE(w->IsGrounded());
        EXPECT_NE(w->HitCollider(), puddle.Get<Collider>());
        EXPECT_NEAR(w->HitPoint().y, 0, 1e-3f);
    }
    Vec3 pose;
    Quat turn;
    car.Wheels[0]->GetWorldPose(pose, turn);
    EXPECT_NEAR(pose.y, 0.35f, 0.01f) << "hub a radius above the ground";
    car.Wheels[0]->Owner().SetActive(false);
    // No step runs in between: a wheel whose object is switched off has to stop counting as
    // grounded at once.
    EXPECT_FALSE(car.Wheels[0]->IsGrounded());
}

}  // namespace physics_test

namespace physics_test {

// The wheels of a vehicle share one look at what lies under it; over more objects than that look
// holds (a floor of small tiles) each ray falls back to the world's own ray test.
TEST(PhysicsWheel, CarStandsOnAFloorOfManySmallTiles) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 100);
    std::vector<Collider*> tiles;
    // 13 by 19 tiles, 247 in all, cover about 1.6 to each side and 2.4 to front and back, with
    // their tops at y = 0.1.
    for (int x = -6; x <= 6; ++x)
        for (int z = -9; z <= 9; ++z)
            tiles.push_back(
                scene.Box("Tile", Vec3(x * 0.25f, 0.05f, z * 0.25f), Vec3(0.25f, 0.1f, 0.25f), 8).Get<Collider>());
    Car car = MakeCar(scene, Vec3(0, 0.15f, 0));
    scene.Run(2);
    for (auto* w : car.Wheels) {
        ASSERT_TRUE(w->IsGrounded());
        EXPECT_NEAR(w->HitPoint().y, 0.1f, 1e-3f);
        // The ground lies just below the tiles, so the collider itself is checked: each wheel must
        // report a tile.
        EXPECT_NE(std::find(tiles.begin(), tiles.end(), w->HitCollider()), tiles.end());
    }
    EXPECT_NEAR(car.Body->Owner().Position().y, 0.1f, 0.05f) << "rests as it does on flat ground, a tile higher";
}

}  // namespace physics_test
