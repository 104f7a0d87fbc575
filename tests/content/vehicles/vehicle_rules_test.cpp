// The vehicle's rules where they were easy to get wrong: the exit side, the water check and the
// wheels of a car lent again, the paint of parts, immortality on return, the torque at top speed,
// the health share and its smoke stages.

#include "content/vehicles/vehicle_table.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/vehicle_specific.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

class VehicleRules : public VehicleScene {
protected:
    ~VehicleRules() override { game::vehicles::GameVehiclePorts() = {}; }
};

TEST_F(VehicleRules, APointOnTheLeftIsNearerTheLeftSide) {
    Ground();
    DrivableCar& car = Lend("Saloon", Vec3(0, 0.05f, 0), 90);  // facing +x: its right is −z
    scene.Run(0.5f);
    EXPECT_TRUE(car.PointOnTheLeft(Vec3(0, 0, 2)));
    EXPECT_FALSE(car.PointOnTheLeft(Vec3(0, 0, -2)));
    EXPECT_TRUE(car.PointOnTheLeft(Vec3(1.5f, 0.5f, 0.3f))) << "ahead and a little left";
}

TEST_F(VehicleRules, ACarLentAgainChecksTheWaterAnewAndHasItsWheels) {
    Ground();
    auto& pond = scene.Box("Pond", Vec3(30, 1.5f, 0), Vec3(10, 3, 10), LayerOf("Water"));
    pond.Get<engine::Collider>()->SetTrigger(true);
    DrivableCar& car = Lend("Saloon", Vec3(30, 0.05f, 0));
    scene.Run(1.5f);
    ASSERT_TRUE(car.DeepInWater);
    // Driven and left: the wheels go off once the door has shut.
    car.Drive(*driver);
    car.GetOut();
    scene.Run(3);
    ASSERT_FALSE(car.Wheels->ActiveSelf());
    ASSERT_TRUE(pool->ReturnToPool(&car.Owner()));
    DrivableCar& again = Lend("Saloon", Vec3(-30, 0.05f, 0));
    ASSERT_EQ(&again, &car);
    EXPECT_TRUE(again.IsCheckingIsOnWater());
    EXPECT_TRUE(again.Wheels->ActiveSelf()) << "lent as traffic, it drives on its wheels";
    scene.Run(1.5f);
    EXPECT_FALSE(again.DeepInWater) << "the check runs again on the dry road";
}

TEST_F(VehicleRules, PaintsKeepTheAuthoredOneOutsideTheListAndPartsTakeTheirOwnCars) {
    Ground();
    DrivableCar& red = Lend("Saloon", Vec3(0, 0.05f, 0));
    DrivableCar& other = Lend("Saloon", Vec3(8, 0.05f, 0));
    scene.Run(0.5f);
    ASSERT_TRUE(red.Tuning);
    red.bodyMaterialIndex = 0;
    other.bodyMaterialIndex = 1;
    red.ChangeBodyColor(red.BodyRenderers);
    other.ChangeBodyColor(other.BodyRenderers);
    const auto redPaint = red.BodyRenderers[0]->Materials[0];
    EXPECT_EQ(redPaint, red.BodyMaterials[0]);
    // An index out of the list (a kind that never draws one) keeps what is on the body.
    for (int index : {-1, static_cast<int>(red.BodyMaterials.size())}) {
        red.bodyMaterialIndex = index;
        EXPECT_NO_THROW(red.ChangeBodyColor(red.BodyRenderers));
        EXPECT_EQ(red.BodyRenderers[0]->Materials[0], redPaint);
    }
    red.bodyMaterialIndex = 0;
    // The player last looked at the other car; the red one opens its door: its own paint.
    game::vehicles::GameVehiclePorts().LastDrivableVehicle = [&] { return &other; };
    red.OpenVehicleDoor(game::vehicles::VehicleDoor::LeftDoor, true);
    ASSERT_NE(red.vehicleSpecific.Get(), nullptr);
    auto* part = dynamic_cast<game::vehicles::CarSpecific*>(red.vehicleSpecific.Get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->BodyRenderers[0]->Materials[0], red.BodyMaterials[0]);
    EXPECT_FALSE(red.IsAbleToEnter()) << "not while the door swings";
    scene.Run(2);
    EXPECT_EQ(red.vehicleSpecific.Get(), nullptr) << "the part goes back after its cycle";
    EXPECT_TRUE(red.IsAbleToEnter());
    // Lent with no last vehicle at all: nothing to paint from, and no failure.
    game::vehicles::GameVehiclePorts().LastDrivableVehicle = [] { return nullptr; };
    EXPECT_NO_THROW(pool->GetFromPool(content::vehicles::CarPartTemplate("Saloon")));
}

TEST_F(VehicleRules, ThePlayersCarTurnsImmortalAndIsMortalAgainOnItsNextLoan) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(0.5f);
    auto& ports = game::vehicles::GameVehiclePorts();
    ports.PlayerInVehicle = [] { return true; };
    ports.LastDrivableVehicle = [&] { return &car; };
    VehicleStatus& status = *car.GetVehicleStatus();
    // 26 of 100 hit by 2: the share would be 0.24, critical: on the player's car it is not applied.
    status.Health.Setup(26, 100);
    status.OnHit(game::character::damage::DamageType::Bullet, nullptr, 2, Vec3(0), Vec3(0, 0, 1), 0);
    EXPECT_TRUE(status.Immortal);
    EXPECT_EQ(status.Health.Current, 26);
    EXPECT_FALSE(status.Burned());
    ports.PlayerInVehicle = [] { return false; };
    ASSERT_TRUE(pool->ReturnToPool(&car.Owner()));
    DrivableCar& again = Lend("Saloon");
    EXPECT_FALSE(again.GetVehicleStatus()->Immortal) << "back as traffic, it can be destroyed";
    // Any other car at 26 hit by 2 catches fire.
    VehicleStatus& traffic = *again.GetVehicleStatus();
    traffic.Health.Setup(26, 100);
    traffic.OnHit(game::character::damage::DamageType::Bullet, nullptr, 2, Vec3(0), Vec3(0, 0, 1), 0);
    EXPECT_TRUE(traffic.Burned());
    EXPECT_EQ(traffic.Health.Current, 14) << "the hit, then the fire's first 10 at once";
}

TEST_F(VehicleRules, PastTheTopSpeedTheWheelsGetNoMotorTorque) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    car.Drive(*driver);
    CarController& controller = *Controller(car);
    Throttle(1);
    car.MainRigidbody()->SetVelocity(car.Owner().Forward() * (50 / 3.6f));
    scene.Step();
    for (auto& wheel : controller.Wheels()) EXPECT_NEAR(wheel->MotorTorque, 0.02f * 30000 / 4, 1e-3f);
    car.MainRigidbody()->SetVelocity(car.Owner().Forward() * (115 / 3.6f));
    scene.Step(2);
    for (auto& wheel : controller.Wheels()) EXPECT_EQ(wheel->MotorTorque, 0) << "the last torque does not stay on";
    const float fast = car.Speed();
    scene.Step(50);
    EXPECT_LT(car.Speed(), fast) << "and the car does not go on gaining";
}

TEST(VehicleShares, HealthShareRoundsInSinglePrecisionHalfToEven) {
    struct Case {
        float current, max, share;
    };
    const Case cases[] = {{25, 100, 0.2f}, {35, 100, 0.4f}, {5, 100, 0.0f},   {24, 100, 0.2f},
                          {15, 100, 0.2f}, {45, 100, 0.4f}, {100, 100, 1.0f}, {1, 3, 0.3f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VehicleStatus::RoundShare(c.current / c.max), c.share) << c.current << " of " << c.max;
}

TEST(VehicleShares, SmokeStagesFollowTheShareAndZeroKeepsTheStage) {
    VehicleStatus status;
    using S = VehicleStatus::SmokeState;
    const std::pair<float, S> cases[] = {{1.0f, S::None},     {0.8f, S::None},    {0.7f, S::Low},
                                         {0.6f, S::Low},      {0.5f, S::Medium},  {0.3f, S::Medium},
                                         {0.2f, S::Critical}, {0.1f, S::Critical}};
    for (const auto& [share, stage] : cases) EXPECT_EQ(status.CalculateSmokeState(share), stage) << share;
    EXPECT_EQ(status.CalculateSmokeState(0.0f), status.CurrentSmokeState());
}

}  // namespace
}  // namespace vehicle_test
