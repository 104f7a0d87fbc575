// The vehicle entry with the hero's body and cars of the table on open ground: which car the
// get-in button takes, a death at the wheel before the body is seated, and the traffic driver's
// figure giving back exactly what it took.

#include <gtest/gtest.h>

#include "content/hero/player_body.h"
#include "content/vehicles/car_templates.h"
#include "engine/base/process_state.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/template.h"
#include "game/character/combos/combo_ports.h"
#include "game/character/driver/driver_status.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/owner/player_manager.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/driver/driver_figure_ports.h"
#include "game/vehicles/driver/dummy_driver.h"
#include "game/vehicles/vehicle_controller.h"

namespace {

using engine::Vec3;
using game::character::interactions::PlayerInteractionsManager;
using game::vehicles::DrivableCar;
using game::vehicles::DummyDriver;

int LayerOf(const char* name) { return engine::Layers::NameToLayer(name); }

// Shared ground for the tests here: the hero stands at the origin, so the coordinates given to Car
// can be read directly as distances from him. The raw pointers own nothing; their objects belong
// to the scene's world.
class VehicleEntry : public ::testing::Test {
protected:
    VehicleEntry() {
        // Members are constructed before this body runs, so scene and input already exist here,
        // while the pool, the hero and the managers are all created after the reset.
        engine::ResetProcessState();
        scene.Ground(Vec3(0), 400, 40, LayerOf("Terrain"));
        pool = &scene.world.CreateObject("Pool").Add<game::core::PoolManager>();
        for (const char* axis : {"Vertical", "Horizontal"}) input.Virtual().RegisterAxis(axis);
        hero = &scene.world.Instantiate(content::hero::PlayerBody());
        hero->SetPosition(Vec3(0, 0.02f, 0));
        auto& services = scene.world.CreateObject("Services");
        services.Add<game::character::owner::PlayerManager>();
        entry = &services.Add<PlayerInteractionsManager>();
        // Plain objects serve as the buttons, since the tests read nothing from them but whether
        // they are active. They are assigned before the first step, so nothing that runs in it
        // finds the manager without them.
        entry->GetInVehicleButton = scene.world.CreateObject("GetIn");
        entry->GetOutVehicleButton.emplace_back(scene.world.CreateObject("GetOut"));
        scene.Step();
        player = hero->Get<game::character::player::Player>();
    }
    ~VehicleEntry() override {
        // The world quits first, while the process-wide state its objects may still use is in
        // place; scene and input themselves are destroyed only after this body.
        scene.world.Quit();
        engine::ResetProcessState();
    }
    // The car stays the pool's and keeps world-aligned axes through the identity rotation. The
    // template must carry a DrivableCar, because the result of Get is dereferenced unchecked.
    DrivableCar& Car(Vec3 at) {
        auto& object = pool->GetFromPool(content::vehicles::CarTemplate("Saloon"), at, engine::IdentityQuat());
        return *object.Get<DrivableCar>();
    }

    // Declared before input, which is built from its world; destruction runs in reverse, so the
    // world outlives the input system.
    physics_test::PhysicsScene scene;
    engine::InputSystem input{scene.world};
    game::core::PoolManager* pool = nullptr;
    engine::SceneObject* hero = nullptr;
    game::character::player::Player* player = nullptr;
    PlayerInteractionsManager* entry = nullptr;
};

TEST_F(VehicleEntry, TheGetInTargetIsTheLastListedCarNoFartherThanTheFirst) {
    DrivableCar& near = Car(Vec3(3, 0.05f, 0));
    DrivableCar& far = Car(Vec3(-5, 0.05f, 0));
    struct Case {
        std::vector<DrivableCar*> Listed;
        DrivableCar* Target;
    };
    // 3 m then 5 m: the second is farther than the first, so the first stays the target. 5 m then
    // 3 m: both are no farther than the first, and the last of them wins.
    for (const Case& c : {Case{{&near, &far}, &near}, Case{{&far, &near}, &near}}) {
        // Both cases expect the same car, so a target left over from the first could make the
        // second pass without a choice being made.
        entry->LastDrivableVehicle = nullptr;
        entry->ClearNearestVehicle();
        for (DrivableCar* car : c.Listed) entry->NewNearestVehicle(*car);
        entry->ChooseNearestVehicle();
        EXPECT_EQ(entry->LastDrivableVehicle.Get(), c.Target);
        EXPECT_TRUE(entry->GetInVehicleButton->ActiveSelf());
    }
    // One car alone at 6 m is dropped and the button goes.
    entry->ClearNearestVehicle();
    // The two earlier cars still stand nearby, but the list was cleared, so the choice sees this
    // one only.
    DrivableCar& alone = Car(Vec3(0, 0.05f, 6));
    entry->NewNearestVehicle(alone);
    entry->ChooseNearestVehicle();
    EXPECT_TRUE(entry->nearestVehicles.empty());
    EXPECT_FALSE(entry->GetInVehicleButton->ActiveSelf());
}

// Covers two moments before the seat is reached: the body still moving to the car, and the
// skeleton blending onto the seat. The second round reuses the car, so it also needs the first
// death to have left it enterable.
TEST_F(VehicleEntry, ADeathBeforeTheBodyIsSeatedStillTakesItOutOfTheCar) {
    DrivableCar& car = Car(Vec3(2.5f, 0.05f, 0));
    for (bool blending : {false, true}) {
        // Setting the target by hand skips the choice among listed cars. After the interaction
        // inVehicle is already true although the body is still on its way, so that flag alone does
        // not mean seated.
        entry->LastDrivableVehicle = car;
        entry->InteractionWithVehicle();
        ASSERT_TRUE(entry->inVehicle);
        ASSERT_TRUE(entry->MovePlayerToVehicle) << "still on its way to the seat";
        // The blend is set up by hand rather than by running the scene, which fixes its state
        // exactly: movement finished, blend on, 0.5 left on the timer.
        if (blending) {
            entry->MovePlayerToVehicle = false;
            player->Motor()->tweakStart = true;  // the skeleton's blend onto the seat runs
            entry->tweakTimer = 0.5f;
        }
        // No step runs between this call and the checks, so DieInCar itself must clear the flags,
        // the timer and the car's controller at once.
        entry->DieInCar();
        EXPECT_FALSE(entry->inVehicle);
        EXPECT_FALSE(entry->MovePlayerToVehicle);
        EXPECT_FALSE(player->Motor()->tweakStart);
        EXPECT_EQ(entry->tweakTimer, 0);
        EXPECT_EQ(car.controller.Get(), nullptr) << "the car is no longer driven";
        EXPECT_EQ(player->InitiatedDriverStatus.Get(), nullptr);
        // The death plays out before the hero is revived and put back at the origin, so the next
        // round starts from the same 2.5 m.
        scene.Run(2);
        player->Resurrect();
        hero->SetPosition(Vec3(0, 0.02f, 0));
        scene.Run(0.5f);
    }
}

TEST_F(VehicleEntry, TheCombosTellACarFromAPerson) {
    DrivableCar& car = Car(Vec3(4, 0.05f, 0));
    const auto& isVehicle = game::character::combos::Ports().IsVehicle;
    // The port is a replaceable function, so it is checked to be set before it is called.
    ASSERT_TRUE(isVehicle);
    EXPECT_TRUE(isVehicle(*car.GetVehicleStatus()));
    EXPECT_FALSE(isVehicle(*player));
}

// The traffic driver's figure with its templates: a model with a hips bone, the NPC and the seat.
class DriverFigure : public VehicleEntry {
protected:
    DriverFigure() {
        // The base constructor has already done its reset, so it cannot undo these two hooks.
        // Every request for a slot is granted, which makes taken a plain count of requests.
        auto& ports = game::vehicles::GameDriverFigurePorts();
        ports.TakePedestrianSlot = [this] {
            ++taken;
            return true;
        };
        ports.ReleasePedestrianSlot = [this] { ++released; };
    }
    DummyDriver& Seated(DrivableCar& car) {
        auto& figure = *pool->GetFromPool(FigureTemplate()).Get<DummyDriver>();
        figure.InitDriver(car);
        return figure;
    }
    // Being static, the templates need no capture in the last lambda, and the addresses it stores
    // in the driver stay valid for every figure made later.
    static const engine::Template& FigureTemplate() {
        static const engine::Template model{
            "TestDriverModel", [](engine::SceneObject& root) { root.AddChild("metarig").AddChild("hips"); }};
        static const engine::Template npc{
            "TestDriverNpc", [](engine::SceneObject& root) { root.Add<game::character::damage::HitEntity>(); }};
        static const engine::Template seat{
            "TestDriverSeat", [](engine::SceneObject& root) { root.Add<game::character::driver::DriverStatus>(); }};
        static const engine::Template figure{"TestDriverFigure", [](engine::SceneObject& root) {
                                                 auto& driver = root.Add<DummyDriver>();
                                                 driver.DriverModel = &model;
                                                 driver.DriverNPC = &npc;
                                                 driver.DriverVehStatusPrefab = &seat;
                                             }};
        return figure;
    }
    int taken = 0, released = 0;
};

TEST_F(DriverFigure, ADeadDriverTakesNoPedestrianSlotAndGivesNoneBack) {
    for (bool dead : {false, true}) {
        taken = released = 0;
        // The first round's car is still there, so the second goes 16 m away from it, at z = 8
        // instead of -8.
        DrivableCar& car = Car(Vec3(4, 0.05f, dead ? 8.0f : -8.0f));
        DummyDriver& figure = Seated(car);
        ASSERT_TRUE(figure.HaveDriver());
        if (dead) figure.DriverDie();
        figure.InitOutOfVehicle(false, nullptr, false);
        scene.Run(4);
        engine::SceneObject* npc = nullptr;
        // Other objects can carry a HitEntity too, so the template's name picks out the driver.
        for (auto* status : scene.world.FindComponents<game::character::damage::HitEntity>(false))
            if (status->Owner().Name().starts_with("TestDriverNpc")) npc = &status->Owner();
        ASSERT_NE(npc, nullptr) << "the driver stands beside the car";
        // Handing the NPC back is the moment a slot may be released: the living driver ends with 1
        // taken and 1 released, the dead one with 0 and 0.
        pool->ReturnToPool(npc);
        EXPECT_EQ(taken, dead ? 0 : 1);
        EXPECT_EQ(released, taken) << "only a slot that was taken goes back";
    }
}

TEST_F(DriverFigure, TheModelIsHiddenWhileTheDriverGetsOutAndReturnedOnceWithTheSeat) {
    DrivableCar& car = Car(Vec3(4, 0.05f, 0));
    DummyDriver& figure = Seated(car);
    // Both pointers are fetched while the driver is seated, because the figure gives the objects
    // up later and the pool is still asked about them then.
    engine::SceneObject* model = figure.DriverModelObject();
    engine::SceneObject* seat = figure.DriverStatus ? &figure.DriverStatus->Owner() : nullptr;
    ASSERT_NE(model, nullptr);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->Parent(), model->Find("metarig/hips")) << "the hit-box sits at the hips";
    figure.InitOutOfVehicle(true, nullptr, false);
    scene.Run(0.5f);
    // Getting out: hidden, still the figure's (no other car can take it yet).
    EXPECT_FALSE(model->ActiveSelf());
    // A prefab on record means the object is still out of the pool; after the return the same
    // query gives null.
    EXPECT_NE(pool->PrefabOf(model), nullptr);
    EXPECT_NE(pool->PrefabOf(seat), nullptr);
    int returns = 0;
    // The counter is needed because a null prefab shows that the model went back, but not that it
    // went back only once. It is captured by reference, so it has to outlive the return awaited
    // below.
    pool->AddBeforeReturnEvent(model,
                               game::core::PoolManager::PoolEvent{engine::Ref<engine::Object>(figure), &returns,
                                                                  [&returns](engine::SceneObject&) { ++returns; }});
    scene.Run(4);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(pool->PrefabOf(model), nullptr);
    EXPECT_EQ(pool->PrefabOf(seat), nullptr);
    EXPECT_FALSE(figure.HaveDriver());
}

}  // namespace
