// Mouse look with the pointer caught, under the real director and the tuned presets: the same
// travel turns the view by the same desktop amount on foot, in a vehicle and in flight.

#include <cmath>
#include <numbers>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/controls/utils/cursor_locking.h"
#include "play/playtest.h"
#include "tests/game/camera/volumes/camera_volume_scene.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game::camera::Modes::Type;

class CameraMouseLook : public play::Playtest {
protected:
    void SetUp() override {
        Boot();
        Game().Injector().SetScreenSize(Vec2(1280, 720));
        camera_testing::LoadVolumeScene(World());
        Seconds(0.5);
        director = game::camera::CameraManager::Instance();
        ASSERT_NE(director, nullptr);
        game::controls::CursorLocking::Lock();
    }
    float Yaw() const {
        const Vec3 f = director->QuendaCamera->Owner().Forward();
        return std::atan2(f.x, f.z);
    }

    game::camera::CameraManager* director = nullptr;
};

TEST_F(CameraMouseLook, AThousandPixelsTurnAboutTwoHundredAndTwentyFiveDegreesEverywhere) {
    for (const Type mode : {Type::ThirdPerson, Type::ThirdPersonVehicle, Type::Fly}) {
        SCOPED_TRACE(game::camera::Modes::TypeName(mode));
        ASSERT_NE(director->SetMode(mode), nullptr);
        Seconds(1.5);  // the change of mode has blended in
        float turned = 0, last = Yaw();
        for (int i = 0; i < 50; ++i) {
            Game().Injector().MoveMouseBy(Vec2(20, 0));
            Frames(1);
            turned += std::remainder(Yaw() - last, 2 * std::numbers::pi_v<float>);
            last = Yaw();
        }
        const float degrees = std::abs(turned) * 180 / std::numbers::pi_v<float>;
        EXPECT_GT(degrees, 180);
        EXPECT_LT(degrees, 270);
    }
}

}  // namespace
