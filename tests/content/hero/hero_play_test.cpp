// The hero in the real Game scene: out of the front door it walks, runs, sprints, crouches and jumps
// with the keys, and the camera follows. Pictures go to $KESTREL_PICTURE_DIR (else the temp
// folder's kestrel-play) as hero-*.png.

#include <algorithm>
#include <string>

#include "content/session/game_session.h"
#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "play/playtest.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::character::motor::AnimationController;
using game::character::motor::AnimState;
using game::character::player::Player;

// The pointers stay null until BootGame has filled them, and Hold and CameraDistance use hero
// unchecked, so a test calls BootGame before anything else here.
class HeroPlay : public play::Playtest {
protected:
    void BootGame() {
        Boot("Game", true);
        Seconds(2);
        hero = World().Find("Player");
        ASSERT_NE(hero, nullptr);
        motor = hero->Get<AnimationController>();
        player = hero->Get<Player>();
        ASSERT_NE(motor, nullptr);
        ASSERT_NE(player, nullptr);
    }
    /// Holds the keys for `seconds`; returns the ground distance covered.
    float Hold(std::initializer_list<const char*> keys, double seconds) {
        // The keys go down together and stay down for the whole time. The result is the straight
        // line between start and end with height left out, so a curved path counts for less than
        // its length.
        const Vec3 from = hero->Position();
        for (const char* key : keys) Game().Injector().PressKey(key);
        Seconds(seconds);
        for (const char* key : keys) Game().Injector().ReleaseKey(key);
        const Vec3 to = hero->Position();
        return glm::length(Vec2(to.x - from.x, to.z - from.z));
    }
    /// The preset the third-person camera blends to.
    std::string CameraPreset() const {
        // With no current mode, or no Config on the mode's object, the answer is an empty string,
        // so a comparison with a preset name fails instead of crashing.
        auto* mode = game::camera::CameraManager::Instance()->GetCurrentCameraMode();
        auto* config = mode ? mode->Owner().Get<game::camera::Config>() : nullptr;
        return config ? config->GetCurrentMode() : std::string();
    }
    float CameraDistance() const {
        const Vec3 eye = engine::Camera::Main()->Owner().Position();
        return glm::length(eye - hero->Position());
    }

    engine::SceneObject* hero = nullptr;
    AnimationController* motor = nullptr;
    Player* player = nullptr;
};

TEST_F(HeroPlay, TheHeroWalksRunsSprintsCrouchesAndJumpsWithTheKeys) {
    BootGame();
    EXPECT_TRUE(motor->AnimOnGround) << "the hero starts on the sidewalk";
    SavePicture("hero-street-start");

    const float run = Hold({"W"}, 1.5);
    EXPECT_GT(run, 4.0f) << "the hero did not run";
    EXPECT_LT(CameraDistance(), 8.0f) << "the camera stayed behind";
    SavePicture("hero-street-run");
    Seconds(0.5);

    // Read before Shift goes down and compared once both keys are up, with no waiting in between
    // that could change it.
    const float stamina = player->stats.stamina.Current;
    Game().Injector().PressKey("Left Shift");
    Game().Injector().PressKey("W");
    Seconds(0.5);
    EXPECT_EQ(CameraPreset(), "Sprint");
    // Measured from half a second into the sprint, once the camera preset has been checked. The
    // window is 1.5 s like the run's, so the distances compare directly: after a run of 6 m the
    // sprint must cover more than 7.2 m.
    const Vec3 sprintFrom = hero->Position();
    Seconds(1.5);
    const float sprint = glm::length(Vec2(hero->Position().x - sprintFrom.x, hero->Position().z - sprintFrom.z));
    Game().Injector().ReleaseKey("W");
    Game().Injector().ReleaseKey("Left Shift");
    EXPECT_GT(sprint, run * 1.2f) << "a sprint is faster than a run";
    EXPECT_LT(player->stats.stamina.Current, stamina) << "sprinting spends stamina";
    Seconds(0.5);

    Game().Injector().PressKey("C");
    Seconds(0.5);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Crouch);
    EXPECT_EQ(CameraPreset(), "Crouch");
    SavePicture("hero-street-crouch");
    // C stays down through the state and preset checks, because letting go sends the camera back
    // to Default.
    Game().Injector().ReleaseKey("C");
    Seconds(0.5);
    EXPECT_EQ(CameraPreset(), "Default");

    const float ground = hero->Position().y;
    Game().Injector().PressKey("Space");
    float peak = ground;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // The top can fall on any frame, so the highest position seen over the 20 frames is kept.
        peak = std::max(peak, hero->Position().y);
        if (i == 10) SavePicture("hero-street-jump");
    }
    Game().Injector().ReleaseKey("Space");
    Seconds(1.5);
    EXPECT_GT(peak - ground, 0.9f) << "the hero did not jump";
    EXPECT_TRUE(motor->AnimOnGround) << "back on the ground";
    EXPECT_NEAR(hero->Position().y, ground, 0.1f);

    // Keys are relative to the view: S turns the hero round and runs it back the way it came,
    // toward the camera.
    const Vec3 view = engine::Camera::Main()->Owner().Forward();
    // Taken before S is pressed, since the camera follows the hero and its view may turn during
    // the run. Height is dropped so that the camera's tilt doesn't count.
    const Vec3 toward = -glm::normalize(Vec3(view.x, 0, view.z));
    const Vec3 before = hero->Position();
    const float back = Hold({"S"}, 2);
    ASSERT_GT(back, 3.0f) << "the hero turned on the spot";
    const Vec3 moved = hero->Position() - before;
    // The dot product is the metres gained toward the camera. Of 5 m covered, more than 4 m must
    // go that way, which allows a heading about 37 degrees off. The minimum distance asserted
    // above keeps a tiny shuffle from deciding this.
    EXPECT_GT(glm::dot(Vec3(moved.x, 0, moved.z), toward), 0.8f * back);
    SavePicture("hero-street-back");
}

}  // namespace
