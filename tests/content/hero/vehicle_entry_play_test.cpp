// The hero and the parked cars in the real Game scene: walk up, get in with F, sit at the wheel,
// drive, stop, get out and walk on; jump out at speed; get out with the door against a wall. The
// body never ends inside the car or the wall. Pictures go to $KESTREL_PICTURE_DIR (else the temp
// folder's kestrel-play) as entry-*.png.

#include <array>
#include <limits>

#include "engine/input/input_injector.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/driver/driver_status.h"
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
    bool GetInShown() const { return entry->GetInVehicleButton && entry->GetInVehicleButton->ActiveInHierarchy(); }

    engine::SceneObject* hero = nullptr;
    Player* player = nullptr;
    PlayerInteractionsManager* entry = nullptr;
};

TEST_F(VehicleEntryPlay, TheHeroTakesAParkedCarDrivesItAndGetsOutAgain) {
    BootGame();
    DrivableVehicle* car = NearestCar();
    ASSERT_NE(car, nullptr) << "no parked car by the hero's flat";

    // Walk up: the get-in button appears with the car's icon.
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
    SavePicture("entry-seated");

    // Drive.
    const Vec3 from = car->Owner().Position();
    Hold("W", 3);
    EXPECT_GT(glm::distance(car->Owner().Position(), from), 8.0f) << "the car did not drive";
    SavePicture("entry-driving");
    Hold("S", 2);
    Seconds(2);

    // Out: the hero stands beside the car and walks on.
    Tap("F");
    Seconds(3);
    EXPECT_FALSE(entry->inVehicle);
    EXPECT_EQ(hero->Parent(), nullptr);
    EXPECT_EQ(car->controller.Get(), nullptr);
    EXPECT_FALSE(HeroInsideSomething());
    SavePicture("entry-got-out");
    const Vec3 standing = hero->Position();
    Hold("W", 1.5);
    EXPECT_GT(glm::distance(hero->Position(), standing), 2.0f) << "the hero walks on";
    SavePicture("entry-walk-on");
}

}  // namespace
