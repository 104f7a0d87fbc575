/*
 * Gives each test its own world in which a pooled vehicle can be lent, driven and stepped. The
 * constructor builds the pool, the two driving axes and a driver of the player's faction. A test
 * then lays the ground, borrows a car with Lend, passes the driver to Drive and sets the axes
 * while the scene steps. Process-wide state is reset at both ends, so nothing passes from one test
 * to the next.
 */
#pragma once
// A car of the table on open ground: physics, a pool, the controls' axes and a driver, as the
// vehicle entry would seat the player.

#include <gtest/gtest.h>

#include <cmath>

#include "content/vehicles/car_templates.h"
#include "engine/base/process_state.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/template.h"
#include "game/character/damage/hit_entity.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/vehicle_ports.h"

namespace vehicle_test {

using engine::Vec3;
using game::vehicles::CarController;
using game::vehicles::DrivableCar;
using game::vehicles::VehicleStatus;

inline int LayerOf(const char* name) { return engine::Layers::NameToLayer(name); }

class VehicleScene : public ::testing::Test {
protected:
    VehicleScene() {
        engine::ResetProcessState();
        pool = &scene.world.CreateObject("Pool").Add<game::core::PoolManager>();
        input.Virtual().RegisterAxis("Vertical");
        input.Virtual().RegisterAxis("Horizontal");
        auto& body = scene.world.CreateObject("Driver");
        driver = &body.Add<game::character::damage::HitEntity>();
        driver->Faction = game::character::damage::Faction::Player;
    }
    ~VehicleScene() override {
        // The world quits before the reset, while its objects can still reach the process-wide
        // state.
        scene.world.Quit();
        engine::ResetProcessState();
    }

    /// Flat ground of `size` metres with its centre at the origin.
    void Ground(float size = 1200) { scene.Ground(Vec3(0), size, 40, LayerOf("Terrain")); }

    // The yaw is in degrees: 0 faces +z and 90 faces +x. A car returned earlier may be the one
    // lent again.
    DrivableCar& Lend(const char* name, Vec3 at = Vec3(0, 0.05f, 0), float yaw = 0) {
        auto& object = pool->GetFromPool(content::vehicles::CarTemplate(name), at, engine::Euler({0, yaw, 0}));
        return *object.Get<DrivableCar>();
    }
    // Null when the car has no controller or one of another type.
    CarController* Controller(DrivableCar& car) { return dynamic_cast<CarController*>(car.controller.Get()); }
    void Throttle(float value) { input.Virtual().SetAxis("Vertical", value); }
    void Steer(float value) { input.Virtual().SetAxis("Horizontal", value); }
    // In radians, unlike the yaw given to Lend.
    static float Yaw(const engine::SceneObject& o) { return std::atan2(o.Forward().x, o.Forward().z); }
    static float RollDegrees(const engine::SceneObject& o) {
        // The clamp matters because rounding can push a unit vector's component just past 1, where
        // asin gives NaN.
        return glm::degrees(std::asin(std::clamp(o.Right().y, -1.0f, 1.0f)));
    }

    physics_test::PhysicsScene scene;
    // Declared after the scene because it is built from the scene's world.
    engine::InputSystem input{scene.world};
    game::core::PoolManager* pool = nullptr;
    game::character::damage::HitEntity* driver = nullptr;
};

}  // namespace vehicle_test
