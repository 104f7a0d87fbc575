// A car's damage as the player meets it: a wall at 10 m/s hurts it (a bump at 5 m/s does not),
// shots from outside take it through the three smoke stages into fire and a blast that leaves a
// wreck, and deep water stops its engine and puts the driver out.

#include <vector>

#include "engine/scene/scene_object.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

class CarDamage : public VehicleScene {};

TEST_F(CarDamage, AWallAtTenMetresASecondDamagesTheCarAndABumpAtFiveDoesNot) {
    Ground();
    struct Case {
        float speed;
        bool hurt;
    };
    const Case cases[] = {{5, false}, {10, true}};
    float x = -40;
    for (const Case& c : cases) {
        scene.Box("Wall", Vec3(x, 1, 12), Vec3(6, 2, 0.5f), LayerOf("SimpleStaticObject"));
        DrivableCar& car = Lend("Saloon", Vec3(x, 0.05f, 0));
        scene.Run(1);
        VehicleStatus& status = *car.GetVehicleStatus();
        car.MainRigidbody()->SetVelocity(Vec3(0, 0, c.speed));
        scene.Run(2.5f);
        const float taken = status.Health.Max - status.Health.Current;
        if (c.hurt) {
            EXPECT_NEAR(taken, 10 * c.speed, 15) << c.speed << " m/s: 10 health a metre per second of impact";
            EXPECT_EQ(status.CurrentSmokeState(), VehicleStatus::SmokeState::Low) << "and it smokes";
            EXPECT_EQ(status.LastDamageType, game::character::damage::DamageType::Collision);
        } else {
            EXPECT_EQ(taken, 0) << c.speed << " m/s is below the car's impact speed";
        }
        x += 20;
    }
}

TEST_F(CarDamage, ShotFromOutsideItSmokesInThreeStagesBurnsAndBlowsUpIntoAWreck) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    VehicleStatus& status = *car.GetVehicleStatus();
    auto& shooter = scene.world.CreateObject("Shooter").Add<game::character::damage::HitEntity>();
    std::vector<VehicleStatus::SmokeState> seen;
    const Vec3 at = car.Owner().Position() + Vec3(0, 1, 1);
    // Shots of a twelfth of its health: stages below 70, 50 and 20 percent.
    const float shot = status.Health.Max / 12;
    for (int i = 0; i < 20 && !status.Burned(); ++i) {
        status.OnHit(game::character::damage::DamageType::Bullet, &shooter, shot, at, Vec3(0, 0, -1), 0);
        if (seen.empty() || seen.back() != status.CurrentSmokeState()) seen.push_back(status.CurrentSmokeState());
        scene.Run(0.3f);
    }
    using S = VehicleStatus::SmokeState;
    EXPECT_EQ(seen, (std::vector<S>{S::None, S::Low, S::Medium, S::Critical}));
    ASSERT_TRUE(status.Burned()) << "the critical stage sets it on fire";
    ASSERT_NE(status.CurrentSmoke(), nullptr);
    EXPECT_EQ(status.CurrentSmoke()->Name(), "CarSmokeCritical(Clone)");
    // The fire burns 10 a second until it blows up.
    const float left = status.Health.Current;
    int steps = 0;
    int died = 0;
    status.DiedEvent.Add(status, [&] { ++died; });
    for (; steps < 2000 && car.Owner().ActiveInHierarchy(); ++steps) scene.Step();
    EXPECT_NEAR(steps * 0.02f, left / 10, 1.1f);
    EXPECT_EQ(died, 1);
    engine::SceneObject* wreck = status.DestroyedObject();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->ActiveInHierarchy());
    EXPECT_EQ(wreck->Name(), "SaloonWreck(Clone)");
    EXPECT_FALSE(car.Owner().ActiveInHierarchy()) << "the car made way for it, back in its pool";
    scene.Run(6);
    EXPECT_FALSE(wreck->ActiveInHierarchy()) << "the wreck goes after its five seconds";
    // Lent again, the car is whole.
    DrivableCar& again = Lend("Saloon", Vec3(10, 0.05f, 0));
    EXPECT_EQ(&again, &car);
    EXPECT_FALSE(again.GetVehicleStatus()->Dead);
    EXPECT_EQ(again.GetVehicleStatus()->Health.Current, again.GetVehicleStatus()->Health.Max);
    EXPECT_FALSE(again.GetVehicleStatus()->Burned());
}

TEST_F(CarDamage, DeepWaterStopsTheEngineAndPutsTheDriverOut) {
    Ground();
    // A pond 2 m deep: its trigger's top is the surface.
    auto& pond = scene.Box("Pond", Vec3(0, 1, 40), Vec3(30, 2, 30), LayerOf("Water"));
    pond.Get<engine::Collider>()->SetTrigger(true);
    int putOut = 0;
    game::vehicles::GameVehiclePorts().GetOutFromVehicle = [&](bool) { ++putOut; };
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    car.Drive(*driver);
    CarController* controller = Controller(car);
    ASSERT_NE(controller, nullptr);
    Throttle(1);
    for (int i = 0; i < 400 && !car.DeepInWater; ++i) {
        // Into the water and down below its surface, as off a quay.
        if (car.Owner().Position().z > 28) car.Owner().SetPosition(car.Owner().Position() - Vec3(0, 0.05f, 0));
        scene.Step();
    }
    ASSERT_TRUE(car.DeepInWater);
    scene.Step(2);
    EXPECT_FALSE(controller->engineEnabled);
    EXPECT_GT(putOut, 0) << "the driver is put out";
    const float speed = car.Speed();
    scene.Run(1);
    EXPECT_LT(car.Speed(), speed) << "with the throttle still open, the drowned engine pushes nothing";
    game::vehicles::GameVehiclePorts().GetOutFromVehicle = nullptr;
}

}  // namespace
}  // namespace vehicle_test
