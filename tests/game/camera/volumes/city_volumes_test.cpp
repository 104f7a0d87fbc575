// The camera event volumes of the city, met where a player meets them in the real game scene: the
// hero's door, a metro canopy and the boss's yard. Pictures go to $KESTREL_PICTURE_DIR (else the
// temp folder's kestrel-play) as camera-volume-*.png.

#include <string>

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/modes/camera_mode.h"
#include "game/camera/volumes/camera_event.h"
#include "game/character/setup/dont_go_through_things.h"
#include "game/core/constants.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;

class CityCameraVolumes : public play::Playtest {
protected:
    /// Puts the figure at a point of a place's frame; the street footing stands it on the ground.
    void StandAt(const char* place, Vec3 local) {
        engine::SceneObject* spot = World().Find(std::string("City/Places/") + place);
        ASSERT_NE(spot, nullptr) << place;
        figure->SetPosition(spot->Position() + spot->Rotation() * local);
        // A teleport, not a move: the hero's tunnelling guard must not sweep back along it.
        if (auto* guard = figure->GetInChildren<game::character::setup::DontGoThroughThings>(true))
            guard->SetPrevPostion();
        World().Service<engine::PhysicsWorld>()->SyncTransforms();
        Seconds(1.5);
    }
    float ViewDistance() {
        const auto* mode = director->GetCurrentCameraMode();
        return glm::length(director->QuendaCamera->Owner().Position() - mode->CameraTargetPoint());
    }

    game::camera::CameraManager* director = nullptr;
    engine::SceneObject* figure = nullptr;
};

TEST_F(CityCameraVolumes, TheDoorTheCanopyAndTheYardChangeTheViewAndGiveItBack) {
    Boot(std::string(game::core::Scenes::Game), true);
    Seconds(1.5);
    director = game::camera::CameraManager::Instance();
    ASSERT_NE(director, nullptr);
    figure = World().Find("Player");
    ASSERT_NE(figure, nullptr);
    game::camera::Config* store = director->GetCurrentCameraMode()->Configuration();
    EXPECT_EQ(store->GetCurrentMode(), "Default") << "the figure starts clear of the doorway";
    const float street = ViewDistance();

    // Up to the door: the figure starts 1.1 m out of it; half a metre out it stands on the doorstep.
    StandAt("HeroFlatDoor", {0, 0, 0.5f});
    EXPECT_EQ(store->GetCurrentMode(), "Doorway");
    EXPECT_LT(ViewDistance(), street - 0.6f);
    SavePicture("camera-volume-doorway");
    StandAt("HeroFlatDoor", {0, 0, 4});
    EXPECT_EQ(store->GetCurrentMode(), "Default");

    // Down the metro's stairs under its canopy the camera comes in, and out again on the street.
    StandAt("MetroOldTown", {0, 0, -2});
    EXPECT_LT(figure->Position().y, -1.5f) << "on the stairs";
    EXPECT_FLOAT_EQ(store->GetFloat("Default", "Distance"), 2.2f);
    SavePicture("camera-volume-canopy");
    StandAt("MetroOldTown", {0, 0, 8});
    EXPECT_FLOAT_EQ(store->GetFloat("Default", "Distance"), 3.4f);

    // Stepping into the boss's yard thumps the view once.
    auto* registry = game::camera::EffectManager::Instance();
    ASSERT_NE(registry, nullptr);
    auto& stomp = registry->Create<game::camera::Stomp>();
    ASSERT_FALSE(stomp.Playing());
    engine::SceneObject* yard = World().Find("City/Places/BossYard");
    ASSERT_NE(yard, nullptr);
    figure->SetPosition(yard->Position());
    World().Service<engine::PhysicsWorld>()->SyncTransforms();
    Frames(3);
    EXPECT_TRUE(stomp.Playing()) << "a stomp";
}

}  // namespace
