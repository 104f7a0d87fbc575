/*
 * Steps tweens by whole frames of 1/60 s and reads the node after each frame or at the end. The
 * cases cover rotation past a full turn, a stopped time scale and the loss of a target.
 */
#include "engine/ui/tween.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiTween = UiFixture;

TEST_F(UiTween, RotationPassesBelowZeroAndBeyondATurnWithoutWrapping) {
    auto& pointer = Node("Pointer", {0, 0}, {20, 200});
    auto& rect = *pointer.Get<RectTransform>();
    TweenId spin = ui.Tweening().RotateZ(pointer, -30, 900, 1.0f, Ease::Linear);
    bool landed = false;
    ui.Tweening().OnComplete(spin, [&] { landed = true; });
    std::vector<float> seen;
    for (int i = 0; i < 70; ++i) {
        Frame();
        seen.push_back(rect.ZRotation());
    }
    // 930 degrees in 60 frames is 15.5 a frame, so the first reading is about -14.5.
    EXPECT_NEAR(seen[0], -30 + 930.0f / 60, 0.1f);
    // Monotonic all the way: no jump back at 0 or 360.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 900);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(ui.Tweening().Running(spin));
}

TEST_F(UiTween, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesGoOn) {
    auto& game = Node("Game", {0, 0}, {10, 10});
    auto& menu = Node("Menu", {0, 0}, {10, 10});
    ui.Tweening().Scale(game, Vec3(0.5f), Vec3(1), 0.5f, Ease::BackOut);
    ui.Tweening().Scale(menu, Vec3(0.5f), Vec3(1), 0.5f, Ease::BackOut, true);
    Time::SetTimeScale(0);
    // 40 frames last 0.67 s, longer than the 0.5 s tween.
    for (int i = 0; i < 40; ++i) Frame();
    // The time scale is global, so it goes back to 1 before the checks.
    Time::SetTimeScale(1);
    EXPECT_EQ(game.LocalScale(), Vec3(0.5f));
    EXPECT_EQ(menu.LocalScale(), Vec3(1));  // landed exactly
    // A tween ends with its target.
    world.DestroyImmediate(game);
    // The stopped tween is still pending here, and the count is read after one more frame.
    Frame();
    EXPECT_EQ(ui.Tweening().Count(), 0u);
}

}  // namespace
}  // namespace engine::testing
