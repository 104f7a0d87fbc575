// The garage: a chosen vehicle is placed only once the garage is clear, a parked car left inside is
// taken away to make room, and choosing the vehicle that already stands there does nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/vehicles/car_templates.h"
#include "engine/base/process_state.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/template.h"
#include "engine/store/key_value_store.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/vehicles/garage/garage_ports.h"
#include "game/vehicles/garage/garage_sensor.h"
#include "game/vehicles/vehicle_parts.h"

namespace {

using engine::Vec3;
using game::vehicles::GarageSensor;

/// A respawner as the city's would be: what it places and what it holds.
class FakeRespawner final : public engine::Component {
public:
    const engine::Template* prefab = nullptr;
    // Stands for the vehicle the respawner still has out. While it is set, CurrentObject reports
    // it and a new choice has to wait.
    engine::Ref<engine::SceneObject> held;
    int placed = 0;
};

// Joins a real GarageSensor and a real pool to a fake respawner through the garage ports. The
// tests then read what was placed and what was merely chosen from the fake's fields, without
// needing the city.
class Garage : public ::testing::Test {
protected:
    Garage() {
        engine::ResetProcessState();
        pool = &scene.world.CreateObject("Pool").Add<game::core::PoolManager>();
        respawner = &scene.world.CreateObject("Respawner").Add<FakeRespawner>();
        auto& trigger = scene.world.CreateObject("GarageSensor");
        sensor = &trigger.Add<GarageSensor>();
        sensor->GarageRespawner = engine::Ref<engine::Component>(*respawner);
        auto& ports = game::vehicles::GameGaragePorts();
        // The cast is unchecked, so it holds only while each respawner given to the sensor or the
        // manager is a FakeRespawner.
        auto fake = [](engine::Component& c) -> FakeRespawner& { return static_cast<FakeRespawner&>(c); };
        // The ports are set before any test calls the sensor. SetNewObject captures this fixture,
        // so it must not be called once the fixture is gone.
        ports.SetNewObject = [this, fake](engine::Component& c, const engine::Template& prefab, int, bool) {
            auto& r = fake(c);
            r.prefab = &prefab;
            // Placed at z = 30, away from the van parked at z = 0, and not added to
            // enteredVehicles. To the sensor such a car is out but not inside.
            r.held =
                engine::Ref<engine::SceneObject>(pool->GetFromPool(prefab, Vec3(0, 0.05f, 30), engine::IdentityQuat()));
            ++r.placed;
        };
        ports.ObjectPrefab = [fake](engine::Component& c) { return fake(c).prefab; };
        // Records the choice without placing anything, which is how a waiting vehicle shows in
        // `prefab` while `placed` stays the same.
        ports.SetObjectPrefab = [fake](engine::Component& c, const engine::Template& prefab) {
            fake(c).prefab = &prefab;
        };
        ports.CurrentObject = [fake](engine::Component& c) { return fake(c).held.Get(); };
        scene.Step();
    }
    ~Garage() override {
        scene.world.Quit();
        engine::ResetProcessState();
    }
    game::vehicles::VehicleSource& Inside(engine::SceneObject& car) {
        auto* source = car.GetInChildren<game::vehicles::VehicleSource>(true);
        // Enters the car in the sensor's list directly, so no physics step has to carry it into
        // the trigger. The car must have a VehicleSource in its hierarchy.
        sensor->enteredVehicles.emplace_back(*source);
        return *source;
    }

    physics_test::PhysicsScene scene;
    game::core::PoolManager* pool = nullptr;
    FakeRespawner* respawner = nullptr;
    GarageSensor* sensor = nullptr;
};

TEST_F(Garage, AParkedCarInsideIsTakenAwayAndTheChoiceStandsThere) {
    auto& parked = pool->GetFromPool(content::vehicles::CarTemplate("Van"), Vec3(0, 0.05f, 0), engine::IdentityQuat());
    Inside(parked);
    sensor->SpawnNewVehicle(&content::vehicles::CarTemplate("Saloon"));
    EXPECT_EQ(pool->PrefabOf(&parked), nullptr) << "the van made room";
    EXPECT_EQ(respawner->placed, 1);
    EXPECT_FALSE(sensor->spawnRequest);
}

TEST_F(Garage, AChoiceWaitsWhileTheOldVehicleIsOutInTheCity) {
    sensor->SpawnNewVehicle(&content::vehicles::CarTemplate("Saloon"));
    ASSERT_EQ(respawner->placed, 1);
    // The saloon drove off: it is no longer inside the trigger.
    sensor->SpawnNewVehicle(&content::vehicles::CarTemplate("Taxi"));
    // `held` still points at the saloon, so the taxi is noted as the next prefab and the request
    // stays open, with the count still at 1.
    EXPECT_EQ(respawner->placed, 1);
    EXPECT_TRUE(sensor->spawnRequest);
    EXPECT_EQ(respawner->prefab, &content::vehicles::CarTemplate("Taxi"));
    // Once the respawner lets go of it, the next try places the taxi.
    respawner->held = nullptr;
    // Called by hand, so the test does not depend on when the sensor would retry by itself.
    sensor->RetryStep();
    EXPECT_EQ(respawner->placed, 2);
    EXPECT_FALSE(sensor->spawnRequest);
}

TEST_F(Garage, ChoosingTheVehicleThatStandsThereDoesNothing) {
    // The process id keeps test processes running side by side off each other's file; the removal
    // clears one left behind under the same id.
    const auto file = std::filesystem::temp_directory_path() / ("kestrel-garage-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(file);
    auto store = std::make_unique<engine::KeyValueStore>(file);
    store->Attach(scene.world);
    auto& manager = scene.world.CreateObject("Garage").Add<game::vehicles::GarageManager>();
    manager.MainRespawner = engine::Ref<engine::Component>(*respawner);
    manager.GarageSensor = *sensor;
    const engine::Template& saloon = content::vehicles::CarTemplate("Saloon");
    // Makes the saloon the respawner's current prefab, so the first SetVehicle finds its choice
    // already there and places nothing, even though `held` is null.
    respawner->prefab = &saloon;
    manager.SetVehicle(7, saloon);
    EXPECT_EQ(respawner->placed, 0);
    manager.SetVehicle(8, content::vehicles::CarTemplate("Taxi"));
    EXPECT_EQ(respawner->placed, 1);
    // The fallback is 0, so reading 8 shows that the second choice was really saved.
    EXPECT_EQ(game::core::BaseProfile::ResolveValue<int>(game::vehicles::GarageManager::VehicleKey, 0), 8);
    // The world stops while the store it was attached to still exists; then the store is closed,
    // and only then is its file deleted.
    scene.world.Quit();
    store.reset();
    std::filesystem::remove(file);
}

}  // namespace
