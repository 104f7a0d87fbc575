// The hero and the parked cars in the real Game scene: walk up, get in with F, sit at the wheel,
// drive, stop, get out and walk on; jump out at speed; get out with the door against a wall. The
// body never ends inside the car or the wall. Pictures go to $KESTREL_PICTURE_DIR (else the temp
// folder's kestrel-play) as entry-*.png.

#include <array>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/input/input_injector.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/driver/driver_status.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "play/playtest.h"

namespace {

using engine::Vec3;
using game::character::interactions::PlayerInteractionsManager;
using game::character::player::Player;
using game::vehicles::DrivableVehicle;

class VehicleEntryPlay : public play::Playtest {
protected:
    void BootGame() {
        Boot("Game", true);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        player = hero->Get<Player>();
        entry = PlayerInteractionsManager::Instance();
        ASSERT_NE(entry, nullptr);
    }
    DrivableVehicle* NearestCar() {
        DrivableVehicle* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (auto* car : World().FindComponents<DrivableVehicle>(false)) {
            const float d = glm::distance(car->Owner().Position(), hero->Position());
            if (d < bestDistance) bestDistance = d, best = car;
        }
        return best;
    }
    /// Stands the car still in the street before the hero's flat, along the street, 8 m out from
    /// the door (clear of the parked row).
    void PutOnTheStreet(DrivableVehicle& car) {
        engine::SceneObject* door = World().Find("City/Places/HeroFlatDoor");
        ASSERT_NE(door, nullptr);
        Vec3 out = door->Forward();
        out.y = 0;
        out = glm::normalize(out);
        const Vec3 along = glm::cross(Vec3(0, 1, 0), out);
        Vec3 at = door->Position() + out * 8.0f;
        if (auto* physics = World().Service<engine::PhysicsWorld>()) {
            engine::RaycastHit hit;
            if (physics->Raycast(at + Vec3(0, 3, 0), Vec3(0, -1, 0), hit, 10, engine::Layers::Scenery(),
                                 engine::QueryTriggers::Ignore))
                at.y = hit.Point.y + 0.05f;
        }
        car.Owner().SetPose(at, engine::LookRotation(along));
        if (auto* body = car.MainRigidbody()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
        Seconds(0.5);
    }
    /// Puts the hero on the ground a few metres off the car's left side, facing it.
    void StandBeside(DrivableVehicle& car, float metres) {
        const Vec3 at = car.Owner().Position() - car.Owner().Right() * metres;
        hero->SetParent(nullptr);
        hero->SetPosition(Vec3(at.x, car.Owner().Position().y, at.z));
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        Seconds(1);
    }
    void Hold(const char* key, double seconds) {
        Game().Injector().PressKey(key);
        Seconds(seconds);
        Game().Injector().ReleaseKey(key);
    }
    /// The hero's capsule overlaps scenery or a vehicle.
    bool HeroInsideSomething() {
        auto* physics = World().Service<engine::PhysicsWorld>();
        auto* capsule = hero->Get<engine::CapsuleCollider>();
        if (!physics || !capsule) return false;
        physics->SyncTransforms();
        const Vec3 feet = hero->Position();
        const float r = capsule->Radius() * 0.8f;
        std::array<engine::Collider*, 8> found{};
        const int n = physics->OverlapCapsule(feet + Vec3(0, r + 0.1f, 0), feet + Vec3(0, capsule->Height() - r, 0), r,
                                              found, engine::Layers::Ground(), engine::QueryTriggers::Ignore);
        for (int i = 0; i < n; ++i)
            if (!found[static_cast<std::size_t>(i)]->Owner().IsDescendantOf(*hero) &&
                &found[static_cast<std::size_t>(i)]->Owner() != hero)
                return true;
        return false;
    }
    /// A picture of the car from its left, the vehicle camera held still meanwhile.
    void PictureFromTheSide(const std::string& name, DrivableVehicle& car) {
        auto* director = game::camera::CameraManager::Instance();
        auto* eye = engine::Camera::Main();
        if (!director || !eye) return;
        director->SetEnabled(false);
        const Vec3 target = car.Owner().Position() + Vec3(0, 1.0f, 0);
        const Vec3 at = target - car.Owner().Right() * 4.5f + car.Owner().Forward() * 1.5f + Vec3(0, 0.6f, 0);
        eye->Owner().SetPose(at, engine::LookRotation(glm::normalize(target - at)));
        SavePicture(name);
        director->SetEnabled(true);
    }
    /// The get-out button shows 5 s after the body took the seat.
    void WaitForGetOut() {
        for (int i = 0; i < 40 && !GetOutShown(); ++i) Seconds(0.25);
        ASSERT_TRUE(GetOutShown());
    }
    bool GetOutShown() const {
        for (const auto& button : entry->GetOutVehicleButton)
            if (button && button->ActiveInHierarchy()) return true;
        return false;
    }
    bool GetInShown() const { return entry->GetInVehicleButton && entry->GetInVehicleButton->ActiveInHierarchy(); }

    engine::SceneObject* hero = nullptr;
    Player* player = nullptr;
    PlayerInteractionsManager* entry = nullptr;
};

TEST_F(VehicleEntryPlay, TheHeroTakesAParkedCarDrivesItJumpsOutAndNeverEndsInsideAWall) {
    BootGame();
    StillStreet(150);  // the drive down the street and the jump at speed want no car in the way
    DrivableVehicle* car = NearestCar();
    ASSERT_NE(car, nullptr) << "no parked car by the hero's flat";

    // Walk up: the get-in button appears with the car's icon.
    PutOnTheStreet(*car);
    StandBeside(*car, 3);
    EXPECT_EQ(entry->LastDrivableVehicle.Get(), car);
    EXPECT_TRUE(GetInShown());
    SavePicture("entry-walk-up");

    // F: the hero walks to the door, gets in and sits at the wheel.
    Tap("F");
    Seconds(0.6);
    SavePicture("entry-getting-in");
    Seconds(4);
    EXPECT_TRUE(entry->inVehicle);
    EXPECT_TRUE(entry->sitInVehicle);
    EXPECT_EQ(hero->Parent(), &car->Owner()) << "the body rides with the car";
    EXPECT_NE(car->controller.Get(), nullptr);
    EXPECT_NE(player->InitiatedDriverStatus.Get(), nullptr) << "the seat's hit-box";
    EXPECT_GT(hero->Position().y, car->Owner().Position().y - 0.5f);
    PictureFromTheSide("entry-seated-side", *car);
    SavePicture("entry-seated");

    // Drive along the street, then stop.
    const Vec3 from = car->Owner().Position();
    Hold("W", 2.7);
    EXPECT_GT(glm::distance(car->Owner().Position(), from), 6.0f) << "the car did not drive";
    SavePicture("entry-driving");
    Hold("S", 1.5);
    Seconds(2.5);

    // Out: the hero stands beside the car and walks on.
    WaitForGetOut();
    Tap("F");
    Seconds(3);
    EXPECT_FALSE(entry->inVehicle);
    EXPECT_EQ(hero->Parent(), nullptr);
    EXPECT_EQ(car->controller.Get(), nullptr);
    EXPECT_EQ(player->InitiatedDriverStatus.Get(), nullptr);
    EXPECT_FALSE(HeroInsideSomething());
    SavePicture("entry-got-out");
    const Vec3 standing = hero->Position();
    Hold("W", 1.5);
    EXPECT_GT(glm::distance(hero->Position(), standing), 2.0f) << "the hero walks on";
    SavePicture("entry-walk-on");

    // In again (the button comes back 5 s after leaving), up to speed, and out: a jump at speed
    // throws the hero into a ragdoll that gets up again.
    Seconds(4);
    PutOnTheStreet(*car);
    StandBeside(*car, 3);
    Tap("F");
    Seconds(4.5);
    ASSERT_TRUE(entry->sitInVehicle);
    Hold("W", 4.5);
    const float speed = glm::length(car->MainRigidbody()->Velocity());
    std::fprintf(stderr, "jumping out at %.1f m/s\n", speed);
    Game().Injector().PressKey("W");
    Tap("F");
    Game().Injector().ReleaseKey("W");
    Seconds(1.3);
    EXPECT_FALSE(entry->inVehicle);
    EXPECT_GE(speed, PlayerInteractionsManager::DropFromSpeedCar) << "the car was not up to speed";
    EXPECT_NE(player->CurrentRagdoll(), nullptr) << "at " << speed << " m/s the hero tumbles";
    SavePicture("entry-jumped-out");
    Seconds(8);
    EXPECT_EQ(player->CurrentRagdoll(), nullptr) << "the hero got up";
    EXPECT_FALSE(HeroInsideSomething());
    SavePicture("entry-up-again");

    // A wall against the left door: the hero gets out on the other side, clear of wall and car.
    Seconds(3);
    PutOnTheStreet(*car);
    StandBeside(*car, 3);
    Tap("F");
    Seconds(4.5);
    ASSERT_TRUE(entry->sitInVehicle);
    auto& wall = World().CreateObject("TestWall");
    wall.SetLayer(engine::Layers::NameToLayer("SimpleStaticObject"));
    // Right against the door: the door's check reaches 1 m out from the middle of the car.
    wall.SetPose(car->Owner().Position() - car->Owner().Right() * 1.12f + Vec3(0, 1.5f, 0), car->Owner().Rotation());
    wall.Add<engine::BoxCollider>(Vec3(0.4f, 3, 6));
    WaitForGetOut();
    Tap("F");
    Seconds(3);
    EXPECT_FALSE(entry->inVehicle);
    EXPECT_FALSE(HeroInsideSomething()) << "the body stands clear of the wall and the car";
    EXPECT_GT(glm::dot(hero->Position() - car->Owner().Position(), car->Owner().Right()), 0.5f) << "out on the right";
    SavePicture("entry-blocked-door");
}

}  // namespace
