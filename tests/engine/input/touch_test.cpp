/*
 * Feeds injected touches, keys and mouse presses through simulated frames and checks the touches
 * that raw input then reports. Injected events are read back after the next RunFrame, so each test
 * is a chain of inject, run, check, and the number of frames run is part of what is tested.
 */
#include <gtest/gtest.h>

#include "input_fixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {
class InputTouches : public InputFixture {
protected:
    // Throws when the finger is missing, so the test fails naming the id and the touch count
    // instead of reading a touch that is not there.
    const engine::Touch& Finger(int id) {
        for (const auto& t : input.Raw().Touches())
            if (t.FingerId == id) return t;
        throw std::runtime_error("no finger " + std::to_string(id) + " among " + std::to_string(Count()));
    }
    std::size_t Count() { return input.Raw().Touches().size(); }
};
}  // namespace

TEST_F(InputTouches, PhasesPositionsAndIdsFromZero) {
    // Device ids are arbitrary; fingers are numbered by arrival, so 901 becomes finger 0 and 77
    // becomes finger 1.
    inject.TouchDown(901, {10, 20});
    inject.TouchDown(77, {300, 40});
    loop.RunFrame();
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Finger(1).Position, (Vec2{300, 40}));

    inject.TouchMove(901, {15, 30});
    loop.RunFrame();
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Finger(0).PreviousPosition, (Vec2{10, 20}));
    EXPECT_EQ(Finger(0).Position, (Vec2{15, 30}));
    EXPECT_FLOAT_EQ(Finger(0).DeltaTime, 1.0f / 60);
    EXPECT_EQ(Finger(1).Phase, TouchPhase::Stationary);

    inject.TouchUp(901, {15, 30});
    loop.RunFrame();
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Ended);
    // Id 0 is taken while its end is being reported, and free again afterwards.
    inject.TouchDown(5, {500, 500});
    loop.RunFrame();
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(Finger(0).Position, (Vec2{500, 500}));
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Finger(1).Phase, TouchPhase::Stationary);
    // Finger 1 last changed in the first frame and this is the fourth, so its time has grown to
    // three frames.
    EXPECT_FLOAT_EQ(Finger(1).DeltaTime, 3.0f / 60);
}

TEST_F(InputTouches, QuickTapIsReportedBeganThenEndedAndCountsTaps) {
    inject.TouchDown(1, {50, 50});
    // Both events land before one frame. The end has to wait for the next frame, or the tap would
    // never be seen as Began.
    inject.TouchUp(1, {50, 50});
    loop.RunFrame();
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Finger(0).TapCount, 1);
    loop.RunFrame();
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Ended);

    inject.TouchDown(2, {60, 55});  // near and soon: a double tap
    loop.RunFrame();
    EXPECT_EQ(Finger(0).TapCount, 2);
    inject.TouchUp(2, {60, 55});
    loop.RunFrames(30);  // half a second later
    // Same spot as the tap before, so only the elapsed time can restart the count at 1.
    inject.TouchDown(3, {60, 55});
    loop.RunFrame();
    EXPECT_EQ(Finger(0).TapCount, 1);
}

TEST_F(InputTouches, FocusLossCancelsTouchesAndLetsGoOfKeys) {
    inject.TouchDown(1, {50, 50});
    inject.PressKey("W");
    loop.RunFrame();
    inject.LoseFocus();
    loop.RunFrame();
    // A cancelled touch stays listed for one frame so that readers can react, and is gone in the
    // next.
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Cancelled);
    EXPECT_FALSE(input.Raw().Key(engine::ScancodeFromName("W")));
    loop.RunFrame();
    EXPECT_EQ(Count(), 0u);
}

TEST_F(InputTouches, MouseIsFingerZero) {
    inject.MoveMouseTo({40, 40});
    inject.PressMouse(engine::MouseButton::Left);
    loop.RunFrame();
    inject.MoveMouseTo({42, 48});
    loop.RunFrame();
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Finger(0).Position, (Vec2{42, 48}));
    inject.ReleaseMouse(engine::MouseButton::Left);
    loop.RunFrame();
    EXPECT_EQ(Finger(0).Phase, TouchPhase::Ended);
}
