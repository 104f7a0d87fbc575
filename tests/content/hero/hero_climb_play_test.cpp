// The hero's climb and glide in the real Game scene: up a building near the hero's flat, onto its
// roof, and off it in a glide. Pictures go to
// $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as hero-climb-*.png.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/math/rotation.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/motor/motor_ports.h"
#include "game/character/player/player.h"
#include "game/character/rope/rope.h"
#include "game/controls/panels/ability_button.h"
#include "play/playtest.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::character::motor::AnimationController;
using game::character::motor::AnimState;

struct Wall {
    Vec3 Point;
    Vec3 Normal;
    float Top = 0;  // m, the roof's height
};

class HeroClimbPlay : public play::Playtest {
protected:
    /// The game with its window, two seconds after the hero has stepped out of the door.
    void BootGame() {
        Boot("Game", true);
        Seconds(2);
        hero = World().Find("Player");
        motor = hero ? hero->Get<AnimationController>() : nullptr;
        ASSERT_NE(motor, nullptr) << "no hero";
    }
    engine::PhysicsWorld& Physics() { return *World().Service<engine::PhysicsWorld>(); }
    /// A building face ahead of the camera near the hero, facing the camera, at least `minTop` high:
    /// the keys move the hero along the view, so W runs at it.
    std::optional<Wall> WallAhead(float minTop) {
        Vec3 ahead = engine::Camera::Main()->Owner().Forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        const Vec3 side(ahead.z, 0, -ahead.x);
        for (int step = 0; step < 41; ++step) {
            const float offset = static_cast<float>(step % 2 == 0 ? step : -step - 1) * 3;
            engine::RaycastHit hit;
            if (!Physics().Raycast(hero->Position() + side * offset + Vec3(0, 1, 0), ahead, hit, 120,
                                   engine::Layers::Mask({"ComplexStaticObject"}), engine::QueryTriggers::Ignore))
                continue;
            if (glm::dot(hit.Normal, ahead) > -0.95f) continue;
            engine::RaycastHit roof;
            const Vec3 above = hit.Point - hit.Normal * 0.5f + Vec3(0, 200, 0);
            if (!Physics().Raycast(above, Vec3(0, -1, 0), roof, 200, engine::Layers::Scenery(),
                                   engine::QueryTriggers::Ignore) ||
                roof.Point.y < minTop || !ClearInFront(hit.Point, hit.Normal))
                continue;
            return Wall{hit.Point, hit.Normal, roof.Point.y};
        }
        return std::nullopt;
    }
    /// Nothing higher than 3 m within 10 m in front of the face: a leap off the roof falls far.
    bool ClearInFront(Vec3 point, Vec3 normal) {
        for (int d = 2; d <= 10; ++d) {
            engine::RaycastHit below;
            const Vec3 above = point + normal * static_cast<float>(d) + Vec3(0, 200, 0);
            if (Physics().Raycast(above, Vec3(0, -1, 0), below, 200, engine::Layers::Scenery(),
                                  engine::QueryTriggers::Ignore) &&
                below.Point.y > 3)
                return false;
        }
        return true;
    }
    void FaceAndSettle(Vec3 at, Vec3 forward) {
        hero->SetPose(at, engine::LookRotation(forward));
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        Seconds(2.5);
    }

    engine::SceneObject* hero = nullptr;
    AnimationController* motor = nullptr;
};

TEST_F(HeroClimbPlay, TheHeroClimbsABuildingByItsFlatAndGlidesOff) {
    BootGame();
    const auto wall = WallAhead(10);
    ASSERT_TRUE(wall) << "no building near the hero's door";
    const Vec3 ground(wall->Point.x, hero->Position().y, wall->Point.z);
    FaceAndSettle(ground + wall->Normal * 3.0f, -wall->Normal);
    auto& keys = Game().Injector();
    keys.PressKey("W");
    Seconds(0.3);
    Tap("Space");
    bool climbed = false;
    bool pictured = false;
    for (int i = 0; i < 60 * 30 && !(climbed && motor->AnimOnGround) && (climbed || i < 60 * 3); ++i) {
        Frames(1);

        climbed = climbed || motor->CurAnimState() == AnimState::WallClimb;
        if (climbed && !pictured && hero->Position().y > 4) {
            SavePicture("hero-climb-wall");
            pictured = true;
        }
    }
    keys.ReleaseKey("W");
    EXPECT_TRUE(climbed);
    // The roof is below the parapet that the downward ray found first.
    EXPECT_NEAR(hero->Position().y, wall->Top, 1) << "on the roof";
    EXPECT_TRUE(motor->AnimOnGround);
    Seconds(1);
    SavePicture("hero-climb-roof");

    // Turned round to the street, the camera settles behind; then a run over the parapet and off
    // the edge: a fall that glides down.
    keys.PressKey("S");
    Seconds(0.3);
    keys.ReleaseKey("S");
    Seconds(2.5);
    SavePicture("hero-climb-turned");
    keys.PressKey("W");
    Seconds(0.6);
    Tap("Space");
    bool glided = false;
    for (int i = 0; i < 60 * 12 && !(glided && motor->AnimOnGround); ++i) {
        Frames(1);
        if (motor->IsGliding() && !glided) {
            glided = true;
            // The fly camera keeps the gliding hero in the frame.
            for (int shot = 0; shot < 3 && motor->IsGliding(); ++shot) {
                Seconds(0.2);
                SavePicture("hero-climb-glide-" + std::to_string(shot));
                const Vec3 seen = engine::Camera::Main()->WorldToViewportPoint(hero->Position() + Vec3(0, 1, 0));
                EXPECT_TRUE(seen.z > 0 && seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
                    << "the hero at " << seen.x << ", " << seen.y << " of the view";
            }
        }
        glided = glided || motor->IsGliding();
    }
    keys.ReleaseKey("W");
    EXPECT_TRUE(glided) << "the leap off the roof never glided";
    EXPECT_TRUE(motor->AnimOnGround);
    EXPECT_FALSE(motor->IsGliding());
    // A glide lands on its feet, unhurt, however high the roof.
    auto* player = hero->Get<game::character::player::Player>();
    EXPECT_EQ(player->CurrentRagdoll(), nullptr) << "knocked down by a glide's landing";
    EXPECT_GE(player->Health.Current, player->Health.Max);
    Seconds(0.5);
    SavePicture("hero-climb-landed");
}

// The rope in the assembled game: E shoots it through the HUD's crosshair over the middle of the view.
TEST_F(HeroClimbPlay, TheHeroRopesToAWallAcrossTheStreet) {
    BootGame();
    const auto wall = WallAhead(10);
    ASSERT_TRUE(wall) << "no building near the hero's door";
    auto& keys = Game().Injector();
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The crosshair tells the rope where it aims: above the middle of the view, so that the ray runs
    // about level under a camera that looks a little down.
    const auto& aim = game::character::motor::GameMotorPorts().RopeAimPosition;
    ASSERT_TRUE(aim) << "no rope crosshair in the HUD";
    EXPECT_NEAR(aim().x, camera->PixelSize().x * 0.5f, 2) << "the crosshair sits over the middle of the view";
    const auto ray = camera->ScreenPointToRay(aim());
    EXPECT_NEAR(glm::normalize(ray.Direction).y, 0, 0.06f) << "the rope's ray runs about level";
    auto* cross = World().Find("UI/Canvas/Game/Hud/RopeCrosshair/Cross");
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->ActiveInHierarchy()) << "shown on foot, with the rope's button";

    // From across the street, facing the wall: the camera settles behind the hero, so the
    // crosshair holds the wall.
    FaceAndSettle(Vec3(wall->Point.x, hero->Position().y, wall->Point.z) + wall->Normal * 12.0f, -wall->Normal);
    SavePicture("hero-rope-1-aim");
    // Held for a few frames: the body reads the keys in its physics step, which one frame can miss.
    keys.PressKey("E");
    Seconds(0.1);
    keys.ReleaseKey("E");
    EXPECT_EQ(motor->RopeState(), game::character::motor::RopeShootState::FlyStarting) << "the hop";
    ASSERT_TRUE(motor->rope);
    EXPECT_TRUE(motor->rope->RopeEnabled());
    SavePicture("hero-rope-2-hop");
    Seconds(0.4);
    EXPECT_EQ(motor->RopeState(), game::character::motor::RopeShootState::Flying);
    auto* body = hero->Get<engine::Rigidbody>();
    EXPECT_NEAR(glm::length(body->Velocity()), 16, 1) << "m/s along the rope in its first second";
    SavePicture("hero-rope-3-fly");
    const Vec3 from = hero->Position();
    for (int i = 0; i < 60 * 3 && motor->IsRopeFlying(); ++i) Frames(1);
    EXPECT_FALSE(motor->IsRopeFlying());
    EXPECT_GT(glm::distance(hero->Position(), from), 3) << "the rope flight went nowhere";
    EXPECT_EQ(motor->CurAnimState(), AnimState::WallClimb) << "on the wall";
    EXPECT_FALSE(cross->ActiveInHierarchy() && motor->SprintButton && motor->SprintButton->ActiveSelf())
        << "no sprint on the wall";
    Seconds(0.3);
    SavePicture("hero-rope-4-wall");
}

}  // namespace
