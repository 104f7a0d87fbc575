// The camera framework's touch gesture layer with real injected fingers: the stick's quadratic
// response, the button's toggle, long hold and drag rules, the pinch, the twist across the half-turn
// line, only two tracked fingers, and layouts that go out and come back.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input_injector.h"
#include "engine/scene/world.h"
#include "game/controls/input/input_wrapper.h"
#include "game/controls/touch/gesture_controls.h"
#include "game/controls/touch/mobile_controls.h"
#include "game/controls/touch/touch_controls.h"
#include "play/playtest.h"
#include "tests/game/controls/controls_scene.h"

namespace {
using engine::Vec2;
using namespace game::controls;

class ControlsTouchLayer : public play::Playtest {
protected:
    void SetUp() override {
        Boot();
        Game().Injector().SetScreenSize(Vec2(1280, 720));
        controls_testing::LoadControlsScene(World());
        Frames(2);
        // The panels' widgets would take these fingers too; this layer reads its own touches.
        World().Find("UI")->SetActive(false);
    }
    MobileControls& Layer() { return MobileControls::Instance(); }
    engine::InputInjector& Fingers() { return Game().Injector(); }
};

TEST_F(ControlsTouchLayer, StickAnswersQuadraticallyUpToFullDeflection) {
    BaseControl* stick = Layer().CreateMasterControl("TouchX", "TouchY", ControlType::Stick, ControlSide::Left);
    ASSERT_NE(stick, nullptr);
    const Vec2 start(200, 200);
    Fingers().TouchDown(0, start);
    Frames(1);
    struct Case {
        float dx, want;
    } cases[] = {{32, 0.25f}, {64, 1}, {100, 1}, {-16, -0.0625f}};
    for (const Case& c : cases) {
        Fingers().TouchMove(0, start + Vec2(c.dx, 0));
        Frames(1);
        EXPECT_NEAR(Layer().GetAxis("TouchX"), c.want, 1e-4f) << c.dx;
        EXPECT_NEAR(Layer().GetAxis("TouchY"), 0, 1e-4f);
    }
    InputWrapper::Mobile = true;
    EXPECT_NEAR(InputWrapper::GetAxis("TouchX"), -0.0625f, 1e-4f) << "the presets read it through the wrapper";
    InputWrapper::Mobile = false;
    Fingers().TouchUp(0, start);
    Frames(2);
    EXPECT_EQ(Layer().GetAxis("TouchX"), 0);
}

TEST_F(ControlsTouchLayer, ButtonsToggleEndQuietlyAfterALongHoldAndCancelOnDrag) {
    Button& plain = Layer().CreateButton("Plain");
    plain.Position = {0.5f, 0.1f};  // top middle
    plain.Size = {0.1f, 0.1f};
    Button& toggle = Layer().CreateButton("Toggle");
    toggle.Position = {0.7f, 0.1f};
    toggle.Size = {0.1f, 0.1f};
    toggle.Toggle = true;
    const Vec2 onPlain(0.55f * 1280, 720 - 0.15f * 720), onToggle(0.75f * 1280, 720 - 0.15f * 720);

    // A short tap: down, held, up.
    Fingers().TouchDown(0, onPlain);
    Frames(1);
    EXPECT_TRUE(Layer().GetButtonDown("Plain"));
    EXPECT_TRUE(Layer().GetButton("Plain"));
    Fingers().TouchUp(0, onPlain);
    Frames(1);
    EXPECT_TRUE(Layer().GetButtonUp("Plain"));
    EXPECT_FALSE(Layer().GetButton("Plain"));

    // A long hold ends without an up.
    Frames(2);
    Fingers().TouchDown(0, onPlain);
    Seconds(0.5);
    Fingers().TouchUp(0, onPlain);
    Frames(1);
    EXPECT_FALSE(Layer().GetButtonUp("Plain"));

    // Toggle flips on each new press and stays after release.
    for (bool want : {true, false}) {
        Frames(2);
        Fingers().TouchDown(0, onToggle);
        Frames(1);
        Fingers().TouchUp(0, onToggle);
        Frames(2);
        EXPECT_EQ(Layer().GetButton("Toggle"), want);
    }

    // Moving about 3.2 px or more cancels a press that invalidates on drag.
    plain.InvalidateOnDrag = true;
    Fingers().TouchDown(0, onPlain);
    Frames(1);
    Fingers().TouchMove(0, onPlain + Vec2(4, 0));
    Frames(1);
    EXPECT_FALSE(Layer().GetButton("Plain"));
}

TEST_F(ControlsTouchLayer, PinchSpreadZoomsOutAndAThirdFingerIsIgnored) {
    BaseControl& zoom = Layer().CreateZoom("Zoom");
    zoom.Position = {0, 0};
    zoom.Size = {1, 1};
    Fingers().TouchDown(0, {500, 300});
    Fingers().TouchDown(1, {700, 300});
    Frames(2);
    Fingers().TouchMove(0, {400, 300});
    Fingers().TouchMove(1, {800, 300});
    Frames(1);
    EXPECT_LT(Layer().GetZoom("Zoom"), 0) << "fingers apart";
    Fingers().TouchDown(2, {900, 600});
    Frames(1);
    EXPECT_EQ(Layer().Touches().GetTouchCount(), 2);
    EXPECT_EQ(Layer().Touches().GetActiveTouchCount(), 2);
}

TEST_F(ControlsTouchLayer, TwistTurnsBySmallStepsAcrossTheHalfTurnLine) {
    BaseControl& twist = Layer().CreateRotation("Twist");
    twist.Position = {0, 0};
    twist.Size = {1, 1};
    // Finger 1 circles finger 0 clockwise through the left, where the direction's angle jumps from
    // +pi to -pi: every step is a small turn the same way, never a whole circle back.
    const Vec2 centre(640, 360);
    auto around = [&](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return centre + 150.0f * Vec2(std::cos(a), std::sin(a));
    };
    Fingers().TouchDown(0, centre);
    Fingers().TouchDown(1, around(170));
    Frames(2);
    float lowest = 0, highest = 0;
    for (float d = 175; d <= 215; d += 5) {
        Fingers().TouchMove(1, around(d));
        Frames(1);
        lowest = std::min(lowest, Layer().GetRotation("Twist"));
        highest = std::max(highest, Layer().GetRotation("Twist"));
    }
    EXPECT_GT(lowest, -0.01f) << "no jump the other way";
    EXPECT_GT(highest, 0.1f);
    EXPECT_LT(highest, 20 * 5 * std::numbers::pi_v<float> / 180 + 1e-3f) << "never more than one step's turn";
}

TEST_F(ControlsTouchLayer, ALayoutComesBackAsItWentOut) {
    BaseControl* stick = Layer().CreateMasterControl("H", "V", ControlType::Stick, ControlSide::Right);
    stick->Position = {0.5f, 0.5f};
    Button& button = Layer().CreateButton("Jump");
    button.HoldTimeout = 0.7f;
    Layer().CreatePan("Pan");
    const engine::json::Value layout = Layer().Serialize();
    Layer().Deserialize(engine::json::Value::MakeObject());
    Frames(1);
    EXPECT_TRUE(Layer().GetControls().empty());
    Layer().Deserialize(layout);
    Frames(1);
    ASSERT_EQ(Layer().GetControls().size(), 3u);
    BaseControl* found = nullptr;
    ASSERT_TRUE(Layer().TryGetControl("V", found));
    EXPECT_EQ(found->Type(), ControlType::Stick);
    EXPECT_EQ(found->Side, ControlSide::Right);
    ASSERT_TRUE(Layer().TryGetControl("Jump", found));
    EXPECT_FLOAT_EQ(static_cast<Button*>(found)->HoldTimeout, 0.7f);
    EXPECT_EQ(Layer().GetPan("Pan"), Vec2(0)) << "no finger, no pan";
    Layer().LoadLayout(MobileControls::Layout::ThirdPerson);  // not shipped: nothing changes
    EXPECT_EQ(Layer().GetControls().size(), 3u);
}

}  // namespace
