// The vehicle's rules where they were easy to get wrong: the exit side, the water check and the
// wheels of a car lent again, the paint of parts and the paint slot, immortality on return, the
// torque at top speed, a release still waiting for the door, the smoke after every hit, the health
// share and its smoke stages.

#include "content/vehicles/vehicle_services.h"
#include "content/vehicles/vehicle_table.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/vehicle_specific.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

class VehicleRules : public VehicleScene {
protected:
    // The ports are global, and the tests fill them with lambdas that capture their own locals by
    // reference. They are emptied here, before the base destructor quits the world, so nothing
    // called during that teardown can reach a local that is gone.
    ~VehicleRules() override { game::vehicles::GameVehiclePorts() = {}; }
};

TEST_F(VehicleRules, APointOnTheLeftIsNearerTheLeftSide) {
    Ground();
    DrivableCar& car = Lend("Saloon", Vec3(0, 0.05f, 0), 90);  // facing +x: its right is −z
    scene.Run(0.5f);
    EXPECT_TRUE(car.PointOnTheLeft(Vec3(0, 0, 2)));
    EXPECT_FALSE(car.PointOnTheLeft(Vec3(0, 0, -2)));
    // The point is 1.5 m ahead and only 0.3 m to the left, so the answer must come from the side
    // alone, however far forward the point lies.
    EXPECT_TRUE(car.PointOnTheLeft(Vec3(1.5f, 0.5f, 0.3f))) << "ahead and a little left";
}

TEST_F(VehicleRules, ACarLentAgainChecksTheWaterAnewAndHasItsWheels) {
    Ground();
    // The box is 3 m high around y = 1.5, so the water reaches from the ground up to 3 m, over x
    // from 25 to 35. The car is lent in its middle.
    auto& pond = scene.Box("Pond", Vec3(30, 1.5f, 0), Vec3(10, 3, 10), LayerOf("Water"));
    // A trigger does not push bodies away, so the car can stand inside the water.
    pond.Get<engine::Collider>()->SetTrigger(true);
    DrivableCar& car = Lend("Saloon", Vec3(30, 0.05f, 0));
    scene.Run(1.5f);
    ASSERT_TRUE(car.DeepInWater);
    // Driven and left: the wheels go off once the door has shut.
    car.Drive(*driver);
    car.GetOut();
    // Three seconds outlast the door, and only then does the release switch the wheels off. The
    // car goes back to the pool in that state, which is what the next loan has to undo.
    scene.Run(3);
    ASSERT_FALSE(car.Wheels->ActiveSelf());
    ASSERT_TRUE(pool->ReturnToPool(&car.Owner()));
    DrivableCar& again = Lend("Saloon", Vec3(-30, 0.05f, 0));
    // It must be the same object. On a fresh car the checks below would pass without showing that
    // anything was reset.
    ASSERT_EQ(&again, &car);
    // Read before any step runs, so the loan itself must have restarted the check and put the
    // wheels back.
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
    // Different indices give the two cars different paints, so a part painted from the wrong car
    // can be told apart below.
    red.bodyMaterialIndex = 0;
    other.bodyMaterialIndex = 1;
    red.ChangeBodyColor(red.BodyRenderers);
    other.ChangeBodyColor(other.BodyRenderers);
    const auto redPaint = red.BodyRenderers[0]->Materials[0];
    EXPECT_EQ(redPaint, red.BodyMaterials[0]);
    // An index out of the list (a kind that never draws one) keeps what is on the body.
    for (int index : {-1, static_cast<int>(red.BodyMaterials.size())}) {
        // The valid indices run from 0 to size() - 1, so -1 and size() are the nearest wrong ones
        // on either side.
        red.bodyMaterialIndex = index;
        EXPECT_NO_THROW(red.ChangeBodyColor(red.BodyRenderers));
        EXPECT_EQ(red.BodyRenderers[0]->Materials[0], redPaint);
    }
    // Back to a valid index, because the door part is about to be painted from it.
    red.bodyMaterialIndex = 0;
    // The player last looked at the other car; the red one opens its door: its own paint.
    game::vehicles::GameVehiclePorts().LastDrivableVehicle = [&] { return &other; };
    // Opening the door puts a part in vehicleSpecific, and the car cannot be entered until that
    // part has gone back.
    red.OpenVehicleDoor(game::vehicles::VehicleDoor::LeftDoor, true);
    ASSERT_NE(red.vehicleSpecific.Get(), nullptr);
    auto* part = dynamic_cast<game::vehicles::CarSpecific*>(red.vehicleSpecific.Get());
    ASSERT_NE(part, nullptr);
    // The port names the other car, whose index is 1, so a part painted from the last vehicle
    // would not carry paint 0.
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
    // The two ports together make this the player's car: he is in a vehicle, and the last vehicle
    // is this one.
    ports.PlayerInVehicle = [] { return true; };
    ports.LastDrivableVehicle = [&] { return &car; };
    VehicleStatus& status = *car.GetVehicleStatus();
    // 26 of 100 hit by 2: the share would be 0.24, critical: on the player's car it is not applied.
    status.Health.Setup(26, 100);
    // The 24 points that would be left round to a share of 0.2, which CalculateSmokeState puts at
    // Critical. Instead of going there, the status turns immortal and keeps its 26.
    status.OnHit(game::character::damage::DamageType::Bullet, nullptr, 2, Vec3(0), Vec3(0, 0, 1), 0);
    EXPECT_TRUE(status.Immortal);
    EXPECT_EQ(status.Health.Current, 26);
    EXPECT_FALSE(status.Burned());
    // Only this port changes; the other still names the same car. Being the last vehicle is not
    // enough to stay immortal once the player is out.
    ports.PlayerInVehicle = [] { return false; };
    ASSERT_TRUE(pool->ReturnToPool(&car.Owner()));
    DrivableCar& again = Lend("Saloon");
    EXPECT_FALSE(again.GetVehicleStatus()->Immortal) << "back as traffic, it can be destroyed";
    // Any other car at 26 hit by 2 catches fire.
    VehicleStatus& traffic = *again.GetVehicleStatus();
    traffic.Health.Setup(26, 100);
    traffic.OnHit(game::character::damage::DamageType::Bullet, nullptr, 2, Vec3(0), Vec3(0, 0, 1), 0);
    EXPECT_TRUE(traffic.Burned());
    // 26 - 2 = 24, and 24 - 10 = 14.
    EXPECT_EQ(traffic.Health.Current, 14) << "the hit, then the fire's first 10 at once";
}

TEST_F(VehicleRules, PastTheTopSpeedTheWheelsGetNoMotorTorque) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    car.Drive(*driver);
    CarController& controller = *Controller(car);
    Throttle(1);
    // The speed is set directly, in metres a second: 50 km/h is about 13.9. The throttle stays at
    // 1 to the end of the test, so any loss of torque comes from the speed.
    car.MainRigidbody()->SetVelocity(car.Owner().Forward() * (50 / 3.6f));
    scene.Step();
    // 0.02 × 30000 is 600, shared by four wheels: 150 each.
    for (auto& wheel : controller.Wheels()) EXPECT_NEAR(wheel->MotorTorque, 0.02f * 30000 / 4, 1e-3f);
    car.MainRigidbody()->SetVelocity(car.Owner().Forward() * (115 / 3.6f));
    // A wheel collider keeps its last torque until another is written, so the controller has to
    // write the zero itself.
    scene.Step(2);
    for (auto& wheel : controller.Wheels()) EXPECT_EQ(wheel->MotorTorque, 0) << "the last torque does not stay on";
    const float fast = car.Speed();
    // The car is left to run on at full throttle; with torque still on the wheels it could gain
    // speed here.
    scene.Step(50);
    EXPECT_LT(car.Speed(), fast) << "and the car does not go on gaining";
}

TEST_F(VehicleRules, EntryNeedsLessThanTwentyMetresASecondAndTheReleaseWaitsForTheDoor) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    struct Case {
        float speed;
        bool enters;
    };
    // The limit itself is already too fast: 19.9 m/s lets the driver in and 20 m/s (72 km/h) does
    // not.
    for (const Case c : {Case{19.9f, true}, Case{20, false}}) {
        car.MainRigidbody()->SetVelocity(car.Owner().Forward() * c.speed);
        EXPECT_EQ(car.IsAbleToEnter(), c.enters) << c.speed << " m/s";
    }
    // Stops the car, which would otherwise still carry the 20 m/s of the last case into the drive.
    car.MainRigidbody()->SetVelocity(Vec3(0));
    int gotOut = 0;
    // Counts only the get-out events. The event marks the end of the release, not the call to
    // GetOut.
    game::vehicles::GameVehiclePorts().RaiseEvent = [&](game::vehicles::VehicleEvent event,
                                                        game::vehicles::DrivableVehicle&) {
        if (event == game::vehicles::VehicleEvent::GetOutVehicle) ++gotOut;
    };
    car.Drive(*driver);
    car.GetOut();
    const auto* part = car.SpecificPrototype();
    ASSERT_NE(dynamic_cast<const game::vehicles::CarSpecific*>(part), nullptr);
    // The cast is sound because the assertion above has already checked the type.
    const float doorTime = static_cast<const game::vehicles::CarSpecific*>(part)->GetOutAnimationTime;
    // The two runs bracket the door time: 0.1 s before it nothing has been released, and 0.1 s
    // after it the event has come once and the wheels are off.
    scene.Run(doorTime - 0.1f);
    EXPECT_EQ(gotOut, 0) << "the door is still closing";
    EXPECT_TRUE(car.Wheels->ActiveSelf());
    scene.Run(0.2f);
    EXPECT_EQ(gotOut, 1);
    EXPECT_FALSE(car.Wheels->ActiveSelf()) << "released: it rests on its substrate";
    EXPECT_TRUE(car.IsAbleToEnter());
}

TEST_F(VehicleRules, TakenAgainBeforeTheDoorShutTheCarKeepsItsWheelsAndItsNewController) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    int gotOut = 0;
    game::vehicles::GameVehiclePorts().RaiseEvent = [&](game::vehicles::VehicleEvent event,
                                                        game::vehicles::DrivableVehicle&) {
        if (event == game::vehicles::VehicleEvent::GetOutVehicle) ++gotOut;
    };
    car.Drive(*driver);
    car.GetOut();
    // Half a second falls inside the door time, so the release is still pending.
    scene.Run(0.5f);
    EXPECT_FALSE(car.IsAbleToEnter()) << "not free while the last release waits for the door";
    EXPECT_EQ(gotOut, 0);
    // Taken again all the same: the old release completes at once, before the new drive.
    car.Drive(*driver);
    // No step runs between Drive and this check, so the event must have been raised inside Drive.
    EXPECT_EQ(gotOut, 1);
    ASSERT_NE(Controller(car), nullptr);
    // Long enough for the old door timer to have run out. Had it survived, it would raise a second
    // event, switch the wheels off or take the controller from the new drive.
    scene.Run(4);
    EXPECT_EQ(gotOut, 1) << "no late release lands on the new drive";
    EXPECT_TRUE(car.Wheels->ActiveSelf()) << "the wheels stay on under the driver";
    ASSERT_NE(Controller(car), nullptr);
    EXPECT_TRUE(Controller(car)->IsInitialized);
}

TEST_F(VehicleRules, ACarBlownUpWhileItsDoorShutsCarriesNoLateReleaseIntoItsNextLoan) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(1);
    int gotOut = 0;
    game::vehicles::GameVehiclePorts().RaiseEvent = [&](game::vehicles::VehicleEvent event,
                                                        game::vehicles::DrivableVehicle&) {
        if (event == game::vehicles::VehicleEvent::GetOutVehicle) ++gotOut;
    };
    car.Drive(*driver);
    VehicleStatus& status = *car.GetVehicleStatus();
    // Twice the full health kills in one hit, with the driver still inside and no GetOut called.
    status.OnHit(game::character::damage::DamageType::Explosion, nullptr, status.Health.Max * 2, Vec3(0), Vec3(0, 0, 1),
                 0);
    ASSERT_FALSE(car.Owner().ActiveInHierarchy()) << "blown up and back in its pool";
    DrivableCar& again = Lend("Saloon", Vec3(10, 0.05f, 0));
    // The same object is needed, since a release left over from the wreck could only strike the
    // car it belonged to.
    ASSERT_EQ(&again, &car);
    // Driven at once, so a leftover release would fall in the middle of this drive. The four
    // seconds that follow give it time to show.
    again.Drive(*driver);
    scene.Run(4);
    EXPECT_EQ(gotOut, 0) << "nobody got out of the wreck";
    EXPECT_TRUE(again.Wheels->ActiveSelf());
    ASSERT_NE(Controller(again), nullptr);
    EXPECT_TRUE(Controller(again)->IsInitialized);
    // The part belongs to the new drive. Cleaning up after the old one must not return it to the
    // pool.
    EXPECT_NE(Controller(again)->VehicleSpecific.Get(), nullptr) << "its part is not taken back from under it";
}

TEST_F(VehicleRules, EveryHitUpdatesTheSmokeEvenOnADeadCar) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(0.5f);
    VehicleStatus& status = *car.GetVehicleStatus();
    status.DestroyReplace = nullptr;  // without a wreck it dies and stays where it is
    auto& shooter = scene.world.CreateObject("Shooter").Add<game::character::damage::HitEntity>();
    status.OnHit(game::character::damage::DamageType::Bullet, &shooter, status.Health.Max * 2, Vec3(0), Vec3(0, 0, 1),
                 0);
    ASSERT_TRUE(status.Dead);
    // The health a dead car shows is at the low stage: the next hit (which takes no health) still
    // brings the smoke to it.
    status.Health.Current = status.Health.Max * 0.6f;
    // Writing Health.Current directly does not move the stage; only the hit does. The share of 0.6
    // maps to Low, and the dead car's health stays where it was set.
    status.OnHit(game::character::damage::DamageType::Bullet, &shooter, 1, Vec3(0), Vec3(0, 0, 1), 0);
    EXPECT_EQ(status.Health.Current, status.Health.Max * 0.6f);
    EXPECT_EQ(status.CurrentSmokeState(), VehicleStatus::SmokeState::Low);
}

TEST_F(VehicleRules, OnlyTheLastMaterialNamedAsAPaintSlotIsRepainted) {
    Ground();
    DrivableCar& car = Lend("Saloon");
    scene.Run(0.5f);
    ASSERT_TRUE(car.Tuning);
    auto first = engine::Material::Create();
    // The mark is found in the material's name whatever its case, and wherever in the list the
    // material stands.
    first->Name = "Body #Colored";
    auto second = engine::Material::Create();
    second->Name = "trim #COLORED";
    auto plain = engine::Material::Create();
    plain->Name = "Glass";
    plain->SetFloat("#colored", 1);  // a value of that name is not the mark
    // The order of the list is the order of the slots: two marked materials, then a plain one.
    // With both marked, only slot 1 may change.
    auto& renderer = car.Owner().AddChild("Extra").Add<engine::MeshRenderer>(car.BodyRenderers[0]->Mesh,
                                                                             std::vector{first, second, plain});
    car.bodyMaterialIndex = 0;
    // The renderer is passed in explicitly, so the car's own body renderers play no part here.
    car.ChangeBodyColor({engine::Ref<engine::MeshRenderer>(renderer)});
    EXPECT_EQ(renderer.Materials[0], first);
    EXPECT_EQ(renderer.Materials[1], car.BodyMaterials[0]);
    EXPECT_EQ(renderer.Materials[2], plain);
}

TEST_F(VehicleRules, AParkedCarTakenBackByItsPoolIsParkedAgainWhereTheCameraDoesNotSeeIt) {
    Ground();
    // A pavement with the hero's door; the road starts at its kerb (z = 0).
    scene.Box("Pavement", Vec3(0, 0.075f, -5), Vec3(80, 0.15f, 10), LayerOf("SimpleStaticObject"));
    auto& city = scene.world.CreateObject("City");
    auto& door = city.AddChild("Places").AddChild("HeroFlatDoor");
    // The door stands on top of the pavement, whose box is 0.15 m high and ends at z = 0.
    door.SetPosition(Vec3(0, 0.15f, -8));
    auto& services = scene.world.CreateObject("Services");
    content::vehicles::InstallVehicleServices(services);
    auto& eye = scene.world.CreateObject("Camera");
    eye.Add<engine::Camera>();
    scene.Run(1);
    // Looks through the cars now out of the pool and gives null when no saloon is among them, so
    // null means the parking spot is empty. The name carries the suffix of a cloned object.
    auto saloon = [&]() -> DrivableCar* {
        DrivableCar* lent[16] = {};
        const int count = pool->GetItemInUse<DrivableCar>(lent);
        for (int i = 0; i < count; ++i)
            if (lent[i]->Owner().Name() == "Saloon(Clone)") return lent[i];
        return nullptr;
    };
    DrivableCar* parked = saloon();
    ASSERT_NE(parked, nullptr);
    // Copied, because the car is about to go back to the pool and may be moved.
    const Vec3 spot = parked->Owner().Position();
    // Cleared away (far from the player, say): the spot stays empty while the camera is close by.
    eye.SetPosition(spot + Vec3(0, 2, -10));
    ASSERT_TRUE(pool->ReturnToPool(&parked->Owner()));
    scene.Run(5);
    EXPECT_EQ(saloon(), nullptr) << "no car pops up under the player's eyes";
    // The direction is the same and only the distance grows, to 300 m. Being far off is enough for
    // the car to be parked again.
    eye.SetPosition(spot + Vec3(0, 2, -300));
    scene.Run(3);
    DrivableCar* back = saloon();
    ASSERT_NE(back, nullptr) << "parked again once nobody looks";
    // The new car has to stand on the old spot, give or take a metre.
    EXPECT_LT(glm::distance(back->Owner().Position(), spot), 1.0f);
}

// Shares are rounded to tenths, and a tie goes to the even digit: 0.25 gives 2.5 and so 0.2, while
// 0.35 gives 3.5 and so 0.4. Single precision matters for the ties. The float nearest 0.35 lies
// slightly below it; times ten as a float it becomes exactly 3.5, but in double it would stay
// under 3.5 and give 0.3.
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
    // The cases stand at the edges between stages: 0.8 is still None and 0.7 is Low, 0.6 is Low
    // and 0.5 is Medium, and 0.2 is already Critical.
    const std::pair<float, S> cases[] = {{1.0f, S::None},     {0.8f, S::None},    {0.7f, S::Low},
                                         {0.6f, S::Low},      {0.5f, S::Medium},  {0.3f, S::Medium},
                                         {0.2f, S::Critical}, {0.1f, S::Critical}};
    for (const auto& [share, stage] : cases) EXPECT_EQ(status.CalculateSmokeState(share), stage) << share;
    // A share of zero has no stage of its own; the current one is returned, so a car whose health
    // is gone keeps the smoke it had.
    EXPECT_EQ(status.CalculateSmokeState(0.0f), status.CurrentSmokeState());
}

}  // namespace
}  // namespace vehicle_test
