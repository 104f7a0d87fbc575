/*
 * Checks ClipPlayer, which plays one clip on an object without a controller. The clip from Open
 * drives the panel's scale, the badge's position and activation, and two named properties that
 * reach the Tint component through AnimatedProperties. The tests run frames and compare the
 * results with the key values at that time.
 */
#include <gtest/gtest.h>

#include "engine/animation/animated_properties.h"
#include "engine/animation/clip_player.h"
#include "figure.h"

using namespace engine;
using namespace animation_test;

namespace {

class Tint final : public Component, public AnimatedProperties {
public:
    Vec4 Color{1};
    float Alpha = 1;
    // The number returned is the channel later handed to WriteAnimatedProperty, so the two methods
    // must agree. -1 refuses a name. A single-number property such as Alpha arrives in x.
    int FindAnimatedProperty(std::string_view property) override {
        return property == "Color" ? 0 : property == "Alpha" ? 1 : -1;
    }
    void WriteAnimatedProperty(int channel, Vec4 value) override {
        if (channel == 0) Color = value;
        if (channel == 1) Alpha = value.x;
    }
};

class AnimationClipPlayer : public ::testing::Test {
protected:
    Stage stage;
    SceneObject& panel = stage.world.CreateObject("Panel");
    SceneObject& badge = panel.AddChild("Badge");
    Tint& tint = badge.Add<Tint>();

    ClipHandle Open(bool loop) {
        AnimationClip clip("Open", 1, loop);
        clip.Track("").Scale(0, Vec3(0)).Scale(1, Vec3(1));
        clip.Track("Badge").Position(0, {0, 0, 0}).Position(1, {0, 100, 0});
        clip.Property("Badge", "Color").Key(0, Vec4(1, 0, 0, 1)).Key(1, Vec4(0, 0, 1, 1));
        clip.Property("Badge", "Alpha").Key(0, 0.0f).Key(1, 1.0f);
        clip.Property("Badge", "Active").Key(0, 0.0f).Key(0.5f, 1.0f);
        return Share(std::move(clip));
    }
};

TEST_F(AnimationClipPlayer, OnceDrivesPoseColourAlphaAndActivationThenStops) {
    auto& player = panel.Add<ClipPlayer>();
    player.Play(Open(false));
    // At 0.3 s Active has not reached its key at 0.5, so the badge is still off, yet its colour
    // and alpha must already have been written.
    stage.Run(0.3f);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_NEAR(panel.LocalScale().x, 0.3f, 0.01f);
    EXPECT_NEAR(tint.Color.x, 0.7f, 0.01f);
    EXPECT_NEAR(tint.Alpha, 0.3f, 0.01f);
    stage.Run(1);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(badge.LocalPosition().y, 100, 1e-3f);
    // No frame runs between this call and the checks, so Restart has to apply the first keys
    // itself.
    player.Restart();
    EXPECT_EQ(panel.LocalScale(), Vec3(0));
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(AnimationClipPlayer, LoopsStopsAndPlaysOnUnscaledTime) {
    auto& player = panel.Add<ClipPlayer>();
    player.UnscaledTime = true;
    player.Play(Open(true));
    Time::SetTimeScale(0);
    // 1.5 s on a 1 s loop leaves the time at 0.5, which Stop must then keep.
    stage.Run(1.5f);
    Time::SetTimeScale(1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.5f, 0.03f);
    player.Stop();
    stage.Run(0.2f);
    EXPECT_NEAR(player.Time(), 0.5f, 0.03f);
}

}  // namespace
