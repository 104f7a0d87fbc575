// The motorcycle, the helicopter and the tank on open ground, driven through the controls' axes:
// the motorcycle rides upright and leans into a turn, the helicopter lifts only once its blades are
// up and tips over when left in the air (not when left on the ground), and the tank gives back its
// wheel effects every time it is left.

#include <array>
#include <span>

#include "content/vehicles/special_vehicles.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/heli/drivable_helicopter.h"
#include "game/vehicles/heli/helicopter_controller.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_controller.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

// Adds what the special kinds need on top of the base scene: two more axes and the ground. The
// base constructor has already run by then, so the input system and the pool exist.
class SpecialVehicles : public VehicleScene {
protected:
    SpecialVehicles() {
        input.Virtual().RegisterAxis("Lean");
        input.Virtual().RegisterAxis("Vertical_Heli");
        Ground();
    }
    // Borrows one vehicle of the kind, unrotated, and hands out its component of type T. The
    // result is dereferenced unchecked, so the kind's object must carry a T.
    template <class T>
    T& LendKind(const engine::Template& kind, Vec3 at) {
        return *pool->GetFromPool(kind, at, engine::IdentityQuat()).Get<T>();
    }
};

TEST_F(SpecialVehicles, TheMotorcycleRidesUprightAndLeansIntoATurn) {
    auto& bike = LendKind<game::vehicles::bikes::DrivableMotorcycle>(content::vehicles::MotorcycleTemplate(),
                                                                     Vec3(0, 0.05f, -300));
    // A second without a driver lets the bike settle, so the check below is about the parked bike
    // alone.
    scene.Run(1);
    EXPECT_GT(bike.Owner().Up().y, 0.99f) << "parked, it stands";
    bike.Drive(*driver);
    // Drive is what fills the controller. The assertion stops the test here if another kind of
    // controller came.
    ASSERT_NE(dynamic_cast<game::vehicles::bikes::MotorcycleController*>(bike.controller.Get()), nullptr);
    Throttle(1);
    scene.Run(4);
    RecordProperty("kmh_after_4s", std::to_string(bike.Speed()));
    EXPECT_GT(bike.Speed(), 40);
    EXPECT_GT(bike.Owner().Up().y, 0.99f) << "upright on the straight";
    Steer(1);
    float lean = 0;
    for (int i = 0; i < 100; ++i) {
        scene.Step();
        // RollDegrees is positive when the right side rises, so leaning to the right counts as
        // positive after the minus. A Right().y of -0.5 is a roll of -30 degrees and a lean of 30,
        // just inside the limit of 31. The maximum is kept because the lean changes from step to
        // step.
        lean = std::max(lean, -RollDegrees(bike.Owner()));
    }
    RecordProperty("lean_deg", std::to_string(lean));
    EXPECT_GT(lean, 10) << "into the turn";
    EXPECT_LT(lean, 31) << "no further than its lean angle";
    Steer(0);
    Throttle(-1);
    scene.Run(4);
    // The absolute value is taken because full reverse throttle may already have the bike rolling
    // backwards.
    EXPECT_LT(std::abs(bike.Speed()), 15);
    EXPECT_GT(bike.Owner().Up().y, 0.9f) << "still on its wheels";
}

TEST_F(SpecialVehicles, TheHelicopterLiftsOnceItsBladesAreUpAndTipsOverOnlyWhenLeftInTheAir) {
    using game::vehicles::heli::HelicopterController;
    auto& heli = LendKind<game::vehicles::heli::DrivableHelicopter>(content::vehicles::HelicopterTemplate(),
                                                                    Vec3(0, 0.05f, 200));
    scene.Run(1);
    // Taken after a second of settling, so every height below is measured from where the
    // helicopter rests and not from where it was lent.
    const float ground = heli.Owner().Position().y;
    heli.Drive(*driver);
    auto* flyer = dynamic_cast<HelicopterController*>(heli.controller.Get());
    ASSERT_NE(flyer, nullptr);
    // Full lift is asked for from the first moment, so staying down for the next ten seconds is
    // not for want of input.
    input.Virtual().SetAxis("Vertical_Heli", 1);
    scene.Run(10);
    EXPECT_FALSE(flyer->avaibleToFly);
    EXPECT_LT(heli.Owner().Position().y - ground, 0.3f) << "the cabin closing and the blades spinning up";
    scene.Run(8);
    EXPECT_TRUE(flyer->avaibleToFly);
    const float rose = heli.Owner().Position().y - ground;
    RecordProperty("rise_m", std::to_string(rose));
    EXPECT_GT(rose, 10);
    input.Virtual().SetAxis("Vertical_Heli", -1);
    // The step limit keeps a helicopter that never lands from hanging the test; it then fails at
    // the isGrounded check.
    for (int i = 0; i < 1500 && !flyer->isGrounded; ++i) scene.Step();
    input.Virtual().SetAxis("Vertical_Heli", 0);
    scene.Run(1);
    EXPECT_TRUE(flyer->isGrounded);
    EXPECT_GT(heli.Owner().Up().y, 0.98f);
    heli.GetOut();
    // Five seconds is well past the 2.7 s after which a hovering one tips, so a wrongly started
    // tip would show here.
    scene.Run(5);
    EXPECT_GT(heli.Owner().Up().y, 0.98f) << "left on the ground, it stays upright";

    // Up again, and left hovering: it tips over 2.7 s later and falls.
    heli.Drive(*driver);
    // The controller is fetched again because the earlier pointer belongs to the drive that ended
    // with GetOut.
    flyer = dynamic_cast<HelicopterController*>(heli.controller.Get());
    ASSERT_NE(flyer, nullptr);
    input.Virtual().SetAxis("Vertical_Heli", 1);
    scene.Run(17);
    EXPECT_TRUE(flyer->IsInitialized);
    EXPECT_TRUE(flyer->avaibleToFly) << heli.CurrentBladesRotateSpeed();
    input.Virtual().SetAxis("Vertical_Heli", 0);
    // Without real height the fall check below would pass on a helicopter that never left the
    // ground.
    ASSERT_GT(heli.Owner().Position().y - ground, 10);
    heli.GetOut();
    scene.Run(2.5f);
    EXPECT_GT(heli.Owner().Up().y, 0.95f) << "not yet";
    // Stops at the first step below 3 m, so the tilt is read close to the end of the fall. An
    // Up().y of 0.99 is a tilt of about 8 degrees.
    for (int i = 0; i < 1000 && heli.Owner().Position().y - ground > 3; ++i) scene.Step();
    EXPECT_LT(heli.Owner().Position().y - ground, 3) << "it fell";
    EXPECT_LT(heli.Owner().Up().y, 0.99f) << "rolling over";
}

TEST_F(SpecialVehicles, TheTankGivesBackItsWheelEffectsEveryTimeItIsLeft) {
    using game::vehicles::tank::TankController;
    auto& tank = LendKind<game::vehicles::tank::DrivableTank>(content::vehicles::TankTemplate(), Vec3(0, 0.05f, 0));
    const engine::Template slip{"WheelSlip", [](engine::SceneObject& o) { o.Add<engine::ParticleSystem>(); }};
    // Counts every particle system the pool has out, not just the slip effects. That is why the
    // checks compare with the count taken before the first drive.
    auto slipsInUse = [&] {
        std::array<engine::ParticleSystem*, 64> found{};
        return pool->GetItemInUse<engine::ParticleSystem>(std::span(found));
    };
    scene.Run(1);
    const int before = slipsInUse();
    // Round 0 only plants the prefab, after that drive has begun. Rounds 1 and 2 show that a used
    // controller starts with ten wheels again, neither doubled nor empty, and borrows ten effects.
    for (int round = 0; round < 3; ++round) {
        tank.Drive(*driver);
        auto* controller = dynamic_cast<TankController*>(tank.controller.Get());
        ASSERT_NE(controller, nullptr);
        if (round == 0) {
            // Set on the pooled controller, so the next loans lend effects.
            controller->WheelSlipPrefab = &slip;
        } else {
            EXPECT_EQ(controller->AllWheels().size(), 10u) << "filled afresh, round " << round;
            EXPECT_EQ(slipsInUse() - before, 10) << "one effect a wheel, round " << round;
        }
        Throttle(1);
        scene.Run(1);
        Throttle(0);
        tank.GetOut();
        // Half a second is left for the release before the effects are counted.
        scene.Run(0.5f);
        EXPECT_EQ(slipsInUse(), before) << "all given back, round " << round;
    }
}

}  // namespace
}  // namespace vehicle_test
