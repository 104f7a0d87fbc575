// The cars in the real Game scene: parked at the kerb by the hero's flat, standing still; the
// saloon driven with the keys, the camera chasing it; a shot taxi smoking and burning. Pictures
// go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as cars-*.png.

#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/vehicle_controller.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::vehicles::DrivableCar;

// Runs the kerbside cars through one long session in the booted Game scene: checked at rest,
// driven with key presses, then shot until one burns out. Cars() takes the pool's cars in use and
// drops those with `td` set, Named() searches that list, and Look() switches the camera director
// off to frame a picture. The phases share one running world, so their order matters: the resting
// poses are measured before anything moves, the director is switched on again before the chase is
// checked, and the taxi is shot last.
class CarsPlay : public play::Playtest {
protected:
    std::vector<DrivableCar*> Cars() {
        std::array<DrivableCar*, 32> found{};
        const int count = game::core::PoolManager::Instance().GetItemInUse<DrivableCar>(std::span(found));
        // The parked ones: the traffic's cars have a driver.
        std::vector<DrivableCar*> parked;
        // The loop stops at count because the array starts out all null: with six cars in use,
        // reading slot 6 would dereference a null pointer.
        for (int i = 0; i < count; ++i)
            if (!found[static_cast<std::size_t>(i)]->td) parked.push_back(found[static_cast<std::size_t>(i)]);
        return parked;
    }
    DrivableCar* Named(const std::string& name) {
        // Instances from the pool carry a "(Clone)" suffix, so "Taxi" finds "Taxi(Clone)". The
        // first match wins, and null means no driverless car has that name.
        for (DrivableCar* car : Cars())
            if (car->Owner().Name() == name + "(Clone)") return car;
        return nullptr;
    }
    /// Holds the camera still, looking from `eye` at `at`, for a picture.
    void Look(Vec3 eye, Vec3 at) {
        if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(false);
        auto& camera = engine::Camera::Main()->Owner();
        camera.SetPosition(eye);
        // The direction is the difference of the two points, so `eye` and `at` must differ; equal
        // points give a zero vector with no direction.
        camera.SetForward(at - eye);
    }
};

TEST_F(CarsPlay, ParkedByTheFlatDrivenWithTheKeysAndBurningWhenShot) {
    Boot("Game", true);
    Seconds(3);
    engine::SceneObject* hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    const auto cars = Cars();
    if (cars.empty()) {
        // With no cars found, the log lines about parking and vehicles are printed before the
        // assertion below ends the test. The search words lack their first letter so that "Parked"
        // and "parked" both match.
        std::ifstream log(DataFolder() / "kestrel.log");
        for (std::string line; std::getline(log, line);)
            if (line.find("ark") != std::string::npos || line.find("ehicle") != std::string::npos)
                std::puts(line.c_str());
    }
    ASSERT_EQ(cars.size(), 6u) << "saloon, taxi, hatchback, police car, sports car and van at the kerb";
    for (DrivableCar* car : cars) {
        EXPECT_LT(glm::distance(car->Owner().Position(), hero->Position()), 30) << car->Owner().Name();
        EXPECT_LT(glm::length(car->MainRigidbody()->Velocity()), 0.3f) << car->Owner().Name() << " stands still";
        EXPECT_GT(car->Owner().Up().y, 0.99f) << car->Owner().Name();
        for (auto& wheel : car->wheels) EXPECT_TRUE(wheel->IsGrounded()) << car->Owner().Name();
    }
    DrivableCar* saloon = Named("Saloon");
    DrivableCar* taxi = Named("Taxi");
    ASSERT_NE(saloon, nullptr);
    ASSERT_NE(taxi, nullptr);
    DrivableCar* hatch = Named("Hatchback");
    ASSERT_NE(hatch, nullptr);
    const Vec3 mid = hatch->Owner().Position();
    Look(mid - hatch->Owner().Right() * 8.0f + hatch->Owner().Forward() * 9.0f + Vec3(0, 2.2f, 0),
         mid + Vec3(0, 0.6f, 0));
    SavePicture("cars-parked");
    // Undoes the switch-off in Look(), so that the director can follow the hero and the saloon
    // again.
    if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(true);

    // Driven with the keys: the hero gets in by its left door with F, as a player does.
    auto* player = hero->Get<game::character::player::Player>();
    ASSERT_NE(player, nullptr);
    const Vec3 beside = saloon->Owner().Position() - saloon->Owner().Right() * 3.0f;
    hero->SetPosition(Vec3(beside.x, saloon->Owner().Position().y, beside.z));
    // Clears any speed the hero had, so that he does not drift away from the door after being
    // moved.
    if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
    Seconds(1);
    Tap("F");
    Seconds(4.5);
    // Read only after the 4.5 s of getting in, so the distance measured below covers the drive
    // alone.
    const Vec3 start = saloon->Owner().Position();
    ASSERT_NE(saloon->controller.Get(), nullptr) << "F did not seat the hero in the saloon";
    EXPECT_EQ(game::camera::CameraManager::Instance()->CameraTarget.Get(), &saloon->Owner()) << "the camera chases it";
    Game().Injector().PressKey("W");
    Seconds(3);
    SavePicture("cars-driving");
    Game().Injector().ReleaseKey("W");
    const float driven = glm::distance(saloon->Owner().Position(), start);
    RecordProperty("driven_m_in_3s", std::to_string(driven));
    // Even acceleration from rest to 40 km/h (11.1 m/s) in 3 s covers about 16.7 m, so 12 leaves
    // some margin.
    EXPECT_GT(driven, 12) << "W drives it on: about 40 km/h after 3 s";
    EXPECT_GT(saloon->Speed(), 30);
    Game().Injector().PressKey("S");
    Seconds(2);
    Game().Injector().ReleaseKey("S");
    Tap("F");  // out again
    Seconds(3);
    // Speed() is negative when reversing, and S can also reverse the car, so the size of the speed
    // is what counts.
    EXPECT_LT(std::abs(saloon->Speed()), 1) << "braked and left, it stops";

    // The taxi, shot until it burns.
    auto& status = *taxi->GetVehicleStatus();
    // The cap of 20 shots ends the loop even if the taxi never catches fire. Ten shots counted in
    // full leave 2/12 of its health, about 17 percent.
    for (int i = 0; i < 20 && !status.Burned(); ++i)
        status.OnHit(game::character::damage::DamageType::Bullet, player, status.Health.Max / 12,
                     taxi->Owner().Position() + Vec3(0, 1, 0), Vec3(0, 0, 1), 0);
    ASSERT_TRUE(status.Burned());
    // Nearly burnt out, so the fire takes it within two seconds.
    status.OnHit(game::character::damage::DamageType::Bullet, player, status.Health.Current - 15,
                 taxi->Owner().Position(), Vec3(0, 0, 1), 0);
    Seconds(0.6);
    const Vec3 t = taxi->Owner().Position();
    // Nothing below switches the director on again, so the wreck is pictured from this viewpoint
    // too.
    Look(t - taxi->Owner().Right() * 6.0f + taxi->Owner().Forward() * 3.0f + Vec3(0, 2, 0), t + Vec3(0, 1, 0));
    SavePicture("cars-burning");
    Seconds(2);
    EXPECT_FALSE(taxi->Owner().ActiveInHierarchy()) << "it blew up";
    ASSERT_NE(status.DestroyedObject(), nullptr);
    SavePicture("cars-wreck");
}

}  // namespace
