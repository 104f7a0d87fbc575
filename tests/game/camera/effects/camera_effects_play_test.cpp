// The camera effects in the real game scene of a development run: the developer keys play each
// effect, which ends with the camera at rest; the settings pause in the middle of one holds the
// camera; the speed lines come in when the stand-in runs fast. Pictures go to $KESTREL_PICTURE_DIR
// (else the temp folder's kestrel-play) as camera-effects-*.png.

#include <algorithm>
#include <string>
#include <vector>

#include "content/camera/camera_rig.h"
#include "engine/input/input_injector.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/post_effect_drawing_crosshatch.h"
#include "game/camera/effects/rotation_effects.h"
#include "game/camera/effects/speed_effect.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/core/constants.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using namespace game::camera;

class CameraEffectsPlay : public play::Playtest {
protected:
    void BootGame(bool window) {
        Boot(std::string(game::core::Scenes::Game), window, true);
        Seconds(1.5);  // the scene builds over a few frames; the view settles behind the figure
        director = CameraManager::Instance();
        registry = EffectManager::Instance();
        ASSERT_NE(director, nullptr);
        ASSERT_NE(registry, nullptr);
    }
    engine::SceneObject& Eye() { return director->QuendaCamera->Owner(); }
    /// The effect that is playing, or nullptr.
    CameraEffect* Playing() {
        for (const auto& effect : registry->Effects())
            if (effect && effect->Playing()) return effect.Get();
        return nullptr;
    }

    CameraManager* director = nullptr;
    EffectManager* registry = nullptr;
};

TEST_F(CameraEffectsPlay, EachDeveloperKeyPlaysAnEffectThatEndsAtRest) {
    BootGame(false);
    // The letters held with M are play keys too (S walks back): the figure stands still here.
    World().Find("Player")->Get<game::character::player::Player>()->Remote = true;
    const std::vector<std::vector<std::string>> keys = {{"Keypad -"}, {"M", "S"}, {"M", "G"}, {"M", "R"},
                                                        {"M", "T"},   {"M", "V"}, {"M", "H"}};
    for (const auto& chord : keys) {
        SCOPED_TRACE(chord.back());
        const Vec3 rest = Eye().Position();
        const engine::Quat restRotation = Eye().Rotation();
        for (std::size_t i = 0; i + 1 < chord.size(); ++i) Game().Injector().PressKey(chord[i]);
        Game().Injector().PressKey(chord.back());
        Frames(1);
        for (const auto& key : chord) Game().Injector().ReleaseKey(key);
        CameraEffect* effect = Playing();
        ASSERT_NE(effect, nullptr);
        float metres = 0, degrees = 0;
        for (int frame = 0; frame < 600 && effect->Playing(); ++frame) {
            Frames(1);
            metres = std::max(metres, glm::length(Eye().Position() - rest));
            degrees = std::max(degrees, engine::Angle(Eye().Rotation(), restRotation));
        }
        EXPECT_TRUE(metres > 0.05f || degrees > 0.5f) << "nothing moved: " << metres << " m, " << degrees << "°";
        EXPECT_FALSE(effect->Playing());
        Frames(3);
        EXPECT_LT(glm::length(Eye().Position() - rest), 1e-3f);
        EXPECT_LT(engine::Angle(Eye().Rotation(), restRotation), 0.02f);
    }
}

TEST_F(CameraEffectsPlay, TheSettingsPauseInTheMiddleOfAnEarthquakeHoldsTheCamera) {
    BootGame(false);
    Game().Injector().PressKey("M");
    Tap("T");
    Game().Injector().ReleaseKey("M");
    Seconds(1);
    Tap("Escape");  // the settings open and pause the game
    const Vec3 held = Eye().Position();
    const engine::Quat heldRotation = Eye().Rotation();
    Seconds(2);
    EXPECT_LT(glm::length(Eye().Position() - held), 1e-5f);
    EXPECT_LT(engine::Angle(Eye().Rotation(), heldRotation), 1e-3f);
    Tap("Escape");
    Seconds(5);
    EXPECT_EQ(Playing(), nullptr);
}

TEST_F(CameraEffectsPlay, SpeedLinesComeInWhenTheFigureRunsFast) {
    BootGame(true);
    auto* lines = World().Find("GameCamera/SpeedLines/SpeedEffect");
    ASSERT_NE(lines, nullptr);
    auto* effect = lines->Get<SpeedEffect>();
    ASSERT_NE(effect, nullptr);
    SavePicture("camera-effects-at-rest");
    EXPECT_FLOAT_EQ(lines->LocalPosition().z, effect->minZPos);

    // The hero's sprint made fast (18 m/s), as its flight will be.
    auto* motor = World().Find("Player")->Get<game::character::motor::AnimationController>();
    ASSERT_NE(motor, nullptr);
    motor->moveSpeedMultiplier = 18.0f / 8;
    Game().Injector().PressKey("Left Shift");
    Game().Injector().PressKey("W");
    Seconds(0.6);
    EXPECT_GT(lines->LocalPosition().z, -6.0f);
    EXPECT_TRUE(registry->Create<SprintShake>().Playing());
    SavePicture("camera-effects-speed-lines");
    Game().Injector().ReleaseKey("W");
    Game().Injector().ReleaseKey("Left Shift");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(lines->LocalPosition().z, effect->minZPos);
    EXPECT_FALSE(registry->Create<SprintShake>().Playing());

    // M+C turns the crosshatch drawing on (and off again).
    Game().Injector().PressKey("M");
    Tap("C");
    Game().Injector().ReleaseKey("M");
    auto* drawing = World().Find("GameCamera/SpeedLines")->Get<PostEffectDrawingCrosshatch>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->Enabled());
    SavePicture("camera-effects-crosshatch");
}

}  // namespace
