// The speed lines and the crosshatch drawing, in a bare world on a simulated clock: the lines'
// depth follows the player's speed through the camera's port, and the drawing's values reach its
// material.

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/clock.h"
#include "engine/base/process_state.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/camera_ports.h"
#include "game/camera/effects/post_effect_drawing_crosshatch.h"
#include "game/camera/effects/speed_effect.h"

namespace {
using namespace game::camera;
using engine::Vec3;

class SpeedLines : public ::testing::Test {
protected:
    SpeedLines() {
        auto& holder = world.CreateObject("SpeedEffect");
        effect = &holder.Add<SpeedEffect>();
        for (float x : {-4.0f, 4.0f}) {
            auto& line = holder.AddChild("Line");
            line.SetLocalPosition({x, 1, effect->lineLocalZPos});
            effect->lines.emplace_back(line);
        }
        GameCameraPorts().PlayerBodyVelocity = [this] { return body; };
    }
    ~SpeedLines() override {
        world.Quit();
        engine::ResetProcessState();
    }
    void Frame(float frameTime = 1.0f / 60) {
        clock.Advance(frameTime);
        world.RunFrame(frameTime);
    }
    float Depth() const { return effect->Owner().LocalPosition().z; }
    float LineDepth(int i) const { return effect->lines[static_cast<std::size_t>(i)]->LocalPosition().z; }

    engine::SimulatedClock clock;
    engine::World world{clock};
    SpeedEffect* effect = nullptr;
    std::optional<Vec3> body = Vec3(0);
};

TEST_F(SpeedLines, ComeCloserWithSpeedAndStayStillWhenSlowOrWithoutABody) {
    // Halfway between the enabling speed and the full one, halfway between the two depths.
    body = Vec3(0, 0, 12.5f);
    Frame();
    EXPECT_FLOAT_EQ(Depth(), -6);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(LineDepth(i), 10, 0.5f + 1e-5f);
        EXPECT_FLOAT_EQ(effect->lines[static_cast<std::size_t>(i)]->LocalPosition().y, 1);
    }
    EXPECT_LE(std::abs(std::remainder(effect->Owner().EulerAngles().z, 360.0f)), 0.5f + 1e-4f);
    // Faster than the full speed: no further.
    body = Vec3(30, 0, 0);
    Frame();
    EXPECT_FLOAT_EQ(Depth(), -4);

    // Exactly at the enabling speed, or without a body: back to the far depth, lines left as they were.
    for (std::optional<Vec3> slow : {std::optional<Vec3>(Vec3(5, 0, 0)), std::optional<Vec3>()}) {
        body = slow;
        const float line = LineDepth(0);
        Frame();
        EXPECT_FLOAT_EQ(Depth(), -8);
        EXPECT_FLOAT_EQ(LineDepth(0), line);
    }

    // A paused frame leaves everything where it is: the lines' depths, the depth and the roll.
    body = Vec3(0, 0, 20);
    Frame();
    const float line = LineDepth(1), depth = Depth();
    const engine::Quat roll = effect->Owner().Rotation();
    engine::Time::SetTimeScale(0);
    Frame();
    EXPECT_FLOAT_EQ(LineDepth(1), line);
    EXPECT_FLOAT_EQ(Depth(), depth);
    EXPECT_EQ(effect->Owner().Rotation(), roll);
    engine::Time::SetTimeScale(1);
}

TEST_F(SpeedLines, CrosshatchHandsItsValuesToTheMaterialAndDropsItWhenOff) {
    auto& drawing = world.CreateObject("Lens").Add<PostEffectDrawingCrosshatch>();
    drawing.Width = 3;
    Frame();
    ASSERT_NE(drawing.EffectMaterial, nullptr);
    EXPECT_EQ(drawing.EffectMaterial->Shader(), "PostEffect/Drawing_Crosshatch");
    EXPECT_FLOAT_EQ(PostEffectDrawingCrosshatch::ChangeWidth, 3);

    // The shared width reaches every instance; the clock runs to 100 and starts again.
    PostEffectDrawingCrosshatch::ChangeWidth = 1.5f;
    drawing.timeX = 99.99f;
    Frame();
    drawing.BeforeImage(320, 180);
    EXPECT_FLOAT_EQ(drawing.timeX, 0);
    drawing.BeforeImage(320, 180);
    EXPECT_FLOAT_EQ(drawing.timeX, 1.0f / 60);
    const engine::Material& material = *drawing.EffectMaterial;
    EXPECT_FLOAT_EQ(material.GetFloat("_Distortion"), 1.5f);
    EXPECT_FLOAT_EQ(material.GetFloat("_TimeX"), 1.0f / 60);
    EXPECT_EQ(material.GetVector("_ScreenResolution"), engine::Vec4(320, 180, 0, 0));

    drawing.SetEnabled(false);
    EXPECT_EQ(drawing.EffectMaterial, nullptr);
    drawing.SetEnabled(true);
    EXPECT_NE(drawing.EffectMaterial, nullptr);
}

}  // namespace
