// The motorcycle, the bicycle, the tank and the helicopter in the real Game scene: parked by the
// hero's door and the garage; the motorcycle ridden with the keys and left again; the helicopter
// lifted 10 m and landed. Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's
// kestrel-play) as special-*.png.

#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/player/player.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/bikes/drivable_bike.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/heli/drivable_helicopter.h"
#include "game/vehicles/heli/helicopter_controller.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/vehicle_controller.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::vehicles::DrivableVehicle;

// Tries the motorcycle, bicycle, tank and helicopter in the booted Game scene, using the keys a
// player would press. BootGame() must come first, because it finds the hero whom the other steps
// move and measure. Parked() fetches a vehicle from the pool, GetOnFromTheLeft() places the hero
// and taps F, and the tests then wait for the vehicle's controller to be set before driving.
// Getting in takes a varying time, so they poll in quarter seconds up to a limit.
class SpecialVehiclesPlay : public play::Playtest {
protected:
    template <class T>
    T* Parked() {
        std::array<T*, 4> found{};
        const int count = game::core::PoolManager::Instance().GetItemInUse<T>(std::span(found));
        // Gives the first vehicle the pool reports, or null when none is in use; the tests assert
        // on it before going on.
        return count > 0 ? found[0] : nullptr;
    }
    void Look(Vec3 eye, Vec3 at) {
        if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(false);
        auto& camera = engine::Camera::Main()->Owner();
        camera.SetPosition(eye);
        camera.SetForward(at - eye);
    }
    void Picture(DrivableVehicle& vehicle, float distance, const char* name) {
        const engine::SceneObject& o = vehicle.Owner();
        // The view scales with the distance. For the tank at 9 the camera stands 9 m to the left,
        // 7.2 m ahead and about 4 m up, aimed about 1.1 m above the tank's origin.
        Look(o.Position() - o.Right() * distance + o.Forward() * distance * 0.8f + Vec3(0, distance * 0.45f, 0),
             o.Position() + Vec3(0, distance * 0.12f, 0));
        // Lets frames pass with the camera in its new place before the picture is saved.
        Frames(2);
        SavePicture(name);
        // Switched on again after each picture, because the ride later checks the director's
        // target.
        if (auto* director = game::camera::CameraManager::Instance()) director->SetEnabled(true);
    }
    /// Puts the hero on foot beside the vehicle's left side, then presses F.
    void GetOnFromTheLeft(DrivableVehicle& vehicle, float side) {
        const engine::SceneObject& o = vehicle.Owner();
        const Vec3 beside = o.Position() - o.Right() * side;
        // Slightly above the vehicle's own height, so the hero drops onto the ground during the
        // next second instead of starting inside it.
        hero->SetPosition(Vec3(beside.x, o.Position().y + 0.1f, beside.z));
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        Seconds(1);
        Tap("F");
    }
    float Hold(const char* key, double seconds) {
        Game().Injector().PressKey(key);
        Seconds(seconds);
        Game().Injector().ReleaseKey(key);
        return 0;
    }
    void BootGame() {
        Boot("Game", true);
        Seconds(3);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
    }
    // Null until BootGame() has found the player.
    engine::SceneObject* hero = nullptr;
};

TEST_F(SpecialVehiclesPlay, ParkedUprightAndTheMotorcycleRidden) {
    BootGame();
    auto* moto = Parked<game::vehicles::bikes::DrivableMotorcycle>();
    auto* bicycle = Parked<game::vehicles::bikes::DrivableBike>();
    auto* tank = Parked<game::vehicles::tank::DrivableTank>();
    auto* heli = Parked<game::vehicles::heli::DrivableHelicopter>();
    ASSERT_NE(moto, nullptr);
    ASSERT_NE(bicycle, nullptr);
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(heli, nullptr);
    // The list type is spelled out because the four pointers have different types, from which a
    // plain braced list could not deduce a common one.
    for (DrivableVehicle* v : std::initializer_list<DrivableVehicle*>{moto, bicycle, tank, heli}) {
        EXPECT_LT(glm::distance(v->Owner().Position(), hero->Position()), 80) << v->Owner().Name();
        EXPECT_GT(v->Owner().Up().y, 0.98f) << v->Owner().Name() << " stands upright";
        EXPECT_LT(glm::length(v->MainRigidbody()->Velocity()), 0.3f) << v->Owner().Name() << " stands still";
    }
    Picture(*moto, 3.5f, "special-motorcycle");
    Picture(*bicycle, 3, "special-bicycle");
    Picture(*tank, 9, "special-tank");
    Picture(*heli, 12, "special-helicopter");

    // The motorcycle: on with F, forward with W, brake, off with F.
    GetOnFromTheLeft(*moto, 1.5f);
    // Waits at most 24 quarter seconds, 6 s, and stops as soon as the controller appears.
    for (int i = 0; i < 24 && !moto->controller; ++i) Seconds(0.25);
    // Lets the rider and the motorcycle settle, so that the start position is taken at rest.
    Seconds(2);
    ASSERT_NE(moto->controller.Get(), nullptr) << "F did not seat the hero on the motorcycle";
    EXPECT_EQ(game::camera::CameraManager::Instance()->CameraTarget.Get(), &moto->Owner());
    const Vec3 start = moto->Owner().Position();
    Game().Injector().PressKey("W");
    Seconds(3);
    SavePicture("special-riding");
    Game().Injector().ReleaseKey("W");
    const float ridden = glm::distance(moto->Owner().Position(), start);
    // Recorded before the check, so the distance is kept in the test results whether or not it
    // passes.
    RecordProperty("motorcycle_m_in_3s", std::to_string(ridden));
    EXPECT_GT(ridden, 10) << "W rides it on";
    EXPECT_GT(moto->Owner().Up().y, 0.9f) << "upright while ridden straight";
    Hold("S", 2.5);
    Tap("F");
    Seconds(3);
    EXPECT_EQ(moto->controller.Get(), nullptr) << "F gets the hero off";
    // A hero still attached to the motorcycle would be carried along with it, so losing the
    // controller alone does not prove he is off.
    EXPECT_NE(hero->Parent(), &moto->Owner());
    EXPECT_GT(glm::distance(hero->Position(), moto->Owner().Position()), 0.5f) << "standing beside it";
}

TEST_F(SpecialVehiclesPlay, TheHelicopterLiftsTenMetresAndLands) {
    BootGame();
    auto* heli = Parked<game::vehicles::heli::DrivableHelicopter>();
    ASSERT_NE(heli, nullptr);
    // In with F, the blades spin up, Space lifts it 10 m, Shift lands it.
    GetOnFromTheLeft(*heli, 1.9f);
    // Allows 12 s, twice as long as for the motorcycle.
    for (int i = 0; i < 48 && !heli->controller; ++i) Seconds(0.25);
    if (!heli->controller) {
        std::ifstream log(DataFolder() / "kestrel.log");
        for (std::string line; std::getline(log, line);)
            if (line.find("ehicle") != std::string::npos || line.find("elicopter") != std::string::npos)
                std::puts(line.c_str());
        // Printed only when boarding failed: the two positions show whether the hero was ever near
        // enough to the helicopter.
        std::printf("hero %.1f %.1f %.1f heli %.1f %.1f %.1f\n", hero->Position().x, hero->Position().y,
                    hero->Position().z, heli->Owner().Position().x, heli->Owner().Position().y,
                    heli->Owner().Position().z);
    }
    ASSERT_NE(heli->controller.Get(), nullptr) << "F did not seat the hero in the helicopter";
    // The height at rest is the zero level for both the climb and the landing check.
    const float ground = heli->Owner().Position().y;
    Seconds(16);  // the cabin closes (5 s) and the blades spin up (10 s)
    // The vehicle holds its controller by a more general type; the flight flags belong to
    // HelicopterController, and the cast gives null for any other kind.
    auto* flyer = dynamic_cast<game::vehicles::heli::HelicopterController*>(heli->controller.Get());
    ASSERT_NE(flyer, nullptr);
    EXPECT_TRUE(flyer->avaibleToFly);
    Game().Injector().PressKey("Space");
    float rose = 0;
    // Up to 10 s of climbing, sampled each quarter second. The key is released at the first sample
    // of 10 m or more, so the recorded rise can be a little higher.
    for (int i = 0; i < 40 && rose < 10; ++i) {
        Seconds(0.25);
        rose = heli->Owner().Position().y - ground;
    }
    Game().Injector().ReleaseKey("Space");
    RecordProperty("helicopter_rise_m", std::to_string(rose));
    EXPECT_GE(rose, 10) << "Space lifts it";
    Seconds(1);
    SavePicture("special-flying");
    Game().Injector().PressKey("Left Shift");
    // Shift is held until the controller reports the ground, for 20 s at most, so the descent
    // needs no fixed time.
    for (int i = 0; i < 80 && !flyer->isGrounded; ++i) Seconds(0.25);
    Game().Injector().ReleaseKey("Left Shift");
    Seconds(1);
    EXPECT_TRUE(flyer->isGrounded) << "Shift brings it down";
    // Touching something is not enough: the helicopter must also be back near its starting height,
    // not resting on a roof.
    EXPECT_LT(heli->Owner().Position().y - ground, 1.5f);
    EXPECT_GT(heli->Owner().Up().y, 0.95f) << "landed upright";
    Tap("F");
    Seconds(3);
    EXPECT_EQ(heli->controller.Get(), nullptr) << "F gets the hero out";
    // Checked a second time, because without a pilot nothing but its own rest on the ground should
    // keep it level.
    EXPECT_GT(heli->Owner().Up().y, 0.95f) << "left on the ground, it stays upright";
}

}  // namespace
