// The widgets, the hub and the camera root in a running game, driven by hand-made pointer events:
// the numbers of the sticks and the wheel, the paired axis buttons, the input button, the fire
// button's missing parts, the waypoint search and the registry's one-writer rule.

#include <cmath>
#include <memory>

#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/controls_ports.h"
#include "game/controls/input/custom_input.h"
#include "game/controls/input/game_input.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/panels/controls.h"
#include "game/controls/utils/camera_instance.h"
#include "game/controls/widgets/axis_touch_button.h"
#include "game/controls/widgets/input_button.h"
#include "game/controls/widgets/joystick.h"
#include "game/controls/widgets/look_controls_switcher.h"
#include "game/controls/widgets/wheel.h"
#include "play/playtest.h"
#include "tests/game/controls/controls_scene.h"

namespace {
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using namespace game::controls;

// Each test gets a booted game with the controls scene loaded, adds its own widgets under the
// canvas and calls their pointer handlers directly. Positions are written in canvas units and
// multiplied by Scale, because pointer events carry screen pixels.
class ControlsWidgetPlay : public play::Playtest {
protected:
    void SetUp() override {
        Boot();
        // The screen size is set before the scene loads, so the canvas scale and all positions
        // derived from it belong to 1280 × 720.
        Game().Injector().SetScreenSize(Vec2(1280, 720));
        controls_testing::LoadControlsScene(World());
        Frames(2);
    }
    SceneObject& Canvas() { return *World().Find("UI/Canvas"); }
    float Scale() { return Canvas().LossyScale().x; }
    SceneObject& Node(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
        auto& node = parent.AddChild(name);
        // Anchors and pivot sit in the middle, so "at" is the offset from the parent's centre to
        // the node's centre.
        node.Add<engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return node;
    }
    // Widgets take their settings before their first activation, as a scene's build gives them.
    SceneObject& Holder(const char* name) {
        auto& holder = Node(Canvas(), name, {0, 0}, {10, 10});
        // The holder is switched off while it is still empty, so components added below it stay
        // inactive until the test has filled in their fields and switches it on.
        holder.SetActive(false);
        return holder;
    }
    static std::shared_ptr<engine::PointerEventData> Pointer(Vec2 at) {
        auto event = std::make_shared<engine::PointerEventData>();
        event->Position = at;
        return event;
    }
};

// Full deflection is 100 canvas units. Each axis is limited by itself while the thumb is held
// inside a circle, so a drag of (150, 150) gives axes (1, 1) but puts the thumb at 100 / √2 =
// 70.71 on both.
TEST_F(ControlsWidgetPlay, JoystickWritesItsOffsetPerAxisAndKeepsTheThumbOnTheCircle) {
    auto& holder = Holder("TestStick");
    auto& root = Node(holder, "Stick", {0, 0}, {300, 300});
    auto& base = Node(root, "Base", {0, 0}, {200, 200});
    auto& thumb = Node(root, "Thumb", {0, 0}, {80, 80});
    auto& stick = root.Add<Joystick>();
    stick.Base = &base;
    stick.Thumb = &thumb;
    stick.StaticPosition = true;
    stick.horizontalAxisName = "StickX";
    stick.verticalAxisName = "StickY";
    holder.SetActive(true);
    Frames(1);
    const Vec2 centre(base.Position());
    struct Case {
        Vec2 drag;  // canvas units from the base
        Vec2 axes;
        Vec2 thumb;
    } cases[] = {
        {{50, 0}, {0.5f, 0}, {50, 0}}, {{150, 150}, {1, 1}, {70.71f, 70.71f}}, {{-30, 20}, {-0.3f, 0.2f}, {-30, 20}}};
    for (const Case& c : cases) {
        auto event = Pointer(centre + c.drag * Scale());
        stick.OnDrag(*event);
        EXPECT_NEAR(Controls::GetAxis("StickX"), c.axes.x, 1e-3f);
        EXPECT_NEAR(Controls::GetAxis("StickY"), c.axes.y, 1e-3f);
        // The thumb is compared with the base in local coordinates, which are canvas units, so no
        // Scale is needed here.
        EXPECT_NEAR(thumb.LocalPosition().x - base.LocalPosition().x, c.thumb.x, 0.05f);
        EXPECT_NEAR(thumb.LocalPosition().y - base.LocalPosition().y, c.thumb.y, 0.05f);
    }
    stick.OnPointerUp(*Pointer(centre));
    EXPECT_EQ(Controls::GetAxis("StickX"), 0);
    EXPECT_EQ(thumb.Get<engine::RectTransform>()->AnchoredPosition(), Vec2(0));

    // Only horizontal: vertical motion is ignored and only one name is registered.
    stick.SetEnabled(false);
    stick.axesToUse = Joystick::AxisOption::OnlyHorizontal;
    stick.SetEnabled(true);
    stick.OnDrag(*Pointer(centre + Vec2(40, 90) * Scale()));
    EXPECT_NEAR(Controls::GetAxis("StickX"), 0.4f, 1e-3f);
    EXPECT_NEAR(thumb.LocalPosition().y, base.LocalPosition().y, 1e-3f);
    EXPECT_FALSE(engine::InputSystem::Current()->Virtual().AxisExists("StickY"));
}

TEST_F(ControlsWidgetPlay, WheelTurnsByTheFingersAngleAndSkipsTheCentre) {
    auto& holder = Holder("TestWheel");
    auto& node = Node(holder, "Wheel", {300, 0}, {200, 200});
    auto& picture = Node(node, "Picture", {0, 0}, {200, 200});
    auto& wheel = node.Add<Wheel>();
    wheel.WheelImage = &picture;
    wheel.horizontalAxisName = "WheelTest";
    holder.SetActive(true);
    Frames(2);
    Vec2 centre(picture.Position());
    const float r = 100 * Scale();
    // The lambda captures the centre by reference, so assigning it again further down also moves
    // the circle on which these points lie.
    auto on = [&](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        return centre + r * Vec2(std::cos(a), std::sin(a));
    };

    // A finger exactly on the centre has no direction: nothing turns, nothing becomes NaN.
    wheel.OnPointerDown(*Pointer(centre));
    wheel.OnDrag(*Pointer(centre));
    EXPECT_EQ(Controls::GetAxis("WheelTest"), 0);
    EXPECT_FALSE(std::isnan(wheel.CurrentAngle()));
    wheel.OnPointerUp(*Pointer(centre));

    // A quarter turn counter-clockwise, in steps; the first drag event turns nothing.
    wheel.OnPointerDown(*Pointer(on(-45)));
    EXPECT_EQ(wheel.CurrentAngle(), 0);
    // The wheel moved so that the finger lies on its rim; the finger turns about that centre.
    centre = Vec2(picture.Position());
    // The press at -45 is the reference, and 18 events of 5 degrees follow up to 45. That makes 90
    // degrees, and the axis is the angle over 540, about 0.167.
    for (int d = -40; d <= 45; d += 5) wheel.OnDrag(*Pointer(on(static_cast<float>(d))));
    EXPECT_NEAR(Controls::GetAxis("WheelTest"), 90.0f / 540, 1e-3f);
    // Crossing the vertical line through the centre adds nothing for that event.
    for (int d = 50; d <= 85; d += 5) wheel.OnDrag(*Pointer(on(static_cast<float>(d))));
    const float before = wheel.CurrentAngle();
    // The step from 85 to 95 crosses 90 and is dropped, but 95 still becomes the new reference:
    // the next event to 100 adds 5 degrees, not 15.
    wheel.OnDrag(*Pointer(on(95)));
    EXPECT_NEAR(wheel.CurrentAngle(), before, 1e-3f);
    wheel.OnDrag(*Pointer(on(100)));
    EXPECT_NEAR(wheel.CurrentAngle(), before + 5, 1e-2f);

    // Released, it springs back toward centre, exponentially.
    wheel.OnPointerUp(*Pointer(on(100)));
    // The value is read before any frame runs, so it is the axis as it stood at release. One
    // second later it must be below half of that but above 0, which rules out a snap to centre.
    const float held = Controls::GetAxis("WheelTest");
    Seconds(1);
    EXPECT_LT(Controls::GetAxis("WheelTest"), held * 0.5f);
    EXPECT_GT(Controls::GetAxis("WheelTest"), 0);
    // Close enough, it is at rest: exactly 0, and it stops writing, so another writer of the axis
    // (the car's steer buttons) is not overwritten every step.
    Seconds(12);
    EXPECT_EQ(wheel.CurrentAngle(), 0);
    EXPECT_EQ(Controls::GetAxis("WheelTest"), 0);
    // The value is written straight to the virtual axis, past the wheel. A wheel that kept writing
    // its resting 0 would wipe it within the next five frames.
    engine::InputSystem::Current()->Virtual().SetAxis("WheelTest", -0.05f);
    Frames(5);
    EXPECT_EQ(Controls::GetAxis("WheelTest"), -0.05f);
}

// The two buttons find each other by their shared axis name, so both names are set before the
// holder becomes active. The right button keeps its default axisValue, which pushes the axis up.
TEST_F(ControlsWidgetPlay, PairedAxisButtonsNudgeOneAxisAndDisablingEitherSilencesBoth) {
    auto& holder = Holder("Pair");
    auto& left = Node(holder, "Left", {0, -200}, {100, 100});
    auto& right = Node(holder, "Right", {200, -200}, {100, 100});
    auto& minus = left.Add<AxisTouchButton>();
    minus.axisName = "PairTest";
    minus.axisValue = -1;
    auto& plus = right.Add<AxisTouchButton>();
    plus.axisName = "PairTest";
    holder.SetActive(true);
    Frames(1);
    EXPECT_EQ(minus.pairedWith, &plus);
    EXPECT_EQ(plus.pairedWith, &minus);
    auto event = Pointer(Vec2(0));
    plus.OnPointerDown(*event);
    EXPECT_NEAR(Controls::GetAxis("PairTest"), 3.0f / 60, 1e-4f) << "one step per press";
    Frames(5);
    EXPECT_NEAR(Controls::GetAxis("PairTest"), 3.0f / 60, 1e-4f) << "not while held";
    // The axis stands at 0.05 after the first button's press. Two presses of 0.05 the other way
    // bring it to 0 and then to -0.05, so both buttons work on one value instead of each keeping
    // its own.
    minus.OnPointerDown(*event);
    minus.OnPointerDown(*event);
    EXPECT_NEAR(Controls::GetAxis("PairTest"), -3.0f / 60, 1e-4f);
    // The axis still holds -0.05 at this point. Switching off one button removes the name, and a
    // name that is not registered reads as 0.
    right.SetActive(false);
    EXPECT_EQ(Controls::GetAxis("PairTest"), 0) << "the shared name is gone for both";
}

TEST_F(ControlsWidgetPlay, InputButtonClicksOncePerPressOfItsName) {
    auto& node = Node(Canvas(), "Clicker", {0, 300}, {100, 100});
    node.Add<engine::Image>();
    auto& button = node.Add<engine::Button>();
    int clicks = 0;
    button.OnClick.Add(button, [&] { ++clicks; });
    node.Add<InputButton>().InputButtonName = "Crouch";
    Frames(1);
    Game().Injector().PressKey("C");
    // The key stays down for four frames but counts as one click, because the button reacts to the
    // press and not to the held state.
    Frames(4);
    EXPECT_EQ(clicks, 1);
    Game().Injector().ReleaseKey("C");
    // This frame lets the release take effect before Tap presses the same key again; otherwise the
    // two presses could merge into one.
    Frames(1);
    Tap("C");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsWidgetPlay, AFireButtonWithoutItsPartsSaysWhatIsMissingAndSwitchesOff) {
    // The errors are announced before the component exists, since it logs them while starting. All
    // three are expected from one start, so the search must not stop at the first missing part.
    ExpectError("Can't find TouchPad");
    ExpectError("Can't find JoyPad");
    ExpectError("Can't find ButtonHandler");
    auto& holder = Node(Canvas(), "Lonely", {0, 0}, {10, 10});
    auto& fire = Node(holder, "Fire", {0, 0}, {100, 100});
    auto& switcher = fire.Add<LookControlsSwitcher>();
    Frames(1);
    EXPECT_FALSE(switcher.Enabled());
}

// The name belongs to whichever stick registers it first, but removal goes by name alone, so the
// stick that was refused can still take it away from the owner.
TEST_F(ControlsWidgetPlay, ASecondWriterOfANameReachesNobodyAndItsRemovalSilencesTheFirst) {
    ExpectError("there is already a virtual axis named DupTest");
    auto make = [&](const char* name) -> Joystick& {
        auto& holder = Holder(name);
        auto& root = Node(holder, "Stick", {0, 0}, {100, 100});
        auto& stick = root.Add<Joystick>();
        stick.Base = &Node(root, "Base", {0, 0}, {100, 100});
        stick.Thumb = &Node(root, "Thumb", {0, 0}, {10, 10});
        stick.StaticPosition = true;
        stick.horizontalAxisName = "DupTest";
        // With the horizontal axis alone, DupTest is the one name the two sticks compete for.
        stick.axesToUse = Joystick::AxisOption::OnlyHorizontal;
        holder.SetActive(true);
        return stick;
    };
    Joystick& first = make("First");
    // The first stick gets a frame of its own so that it holds the name before the second one asks
    // for it.
    Frames(1);
    Joystick& second = make("Second");
    Frames(1);
    const Vec2 centre(first.Base->Position());
    // This base is 100 wide, not 200 as in the other stick test, and 50 units still give 0.5: the
    // travel does not depend on the base's size.
    first.OnDrag(*Pointer(centre + Vec2(50, 0) * Scale()));
    // The second stick is pushed the opposite way, so if its writes reached the axis the result
    // would be -0.5.
    second.OnDrag(*Pointer(Vec2(second.Base->Position()) - Vec2(50, 0) * Scale()));
    EXPECT_NEAR(Controls::GetAxis("DupTest"), 0.5f, 1e-3f) << "the first writer keeps the name";
    // The first stick is still deflected and enabled here, yet the axis reads 0, because the name
    // it was writing to is gone.
    second.SetEnabled(false);
    EXPECT_EQ(Controls::GetAxis("DupTest"), 0);
}

TEST_F(ControlsWidgetPlay, WaypointSearchTakesTheNearestSolidHitAndOtherwiseFails) {
    auto* camera = World().Find("Camera")->Get<engine::Camera>();
    GameControlsPorts().GameCamera = [camera] { return camera; };
    // This is the pixel that shows the point (0, 0, 10), so the search ray runs along the z axis
    // and meets the boxes placed there.
    const Vec2 ahead(camera->WorldToScreenPoint(Vec3(0, 0, 10)));
    // The point starts at 5 so that the zeros after a failed search prove the function resets it
    // rather than leaving it alone.
    Vec3 point(5);
    EXPECT_FALSE(GameInput::FindWaypointPosition(ahead, point)) << "no hit";
    EXPECT_EQ(point, Vec3(0));

    auto& volume = World().CreateObject("Volume");
    volume.SetPosition(Vec3(0, 0, 5));
    // The box is 2 deep around z = 5, so it spans 4 to 6 and lies in front of the ground. As a
    // trigger it must be passed over, not end the search.
    volume.Add<engine::BoxCollider>(Vec3(2)).SetTrigger(true);
    Frames(1);
    point = Vec3(5);
    EXPECT_FALSE(GameInput::FindWaypointPosition(ahead, point)) << "only a trigger volume";
    EXPECT_EQ(point, Vec3(0));

    auto& ground = World().CreateObject("Ground");
    ground.SetPosition(Vec3(0, 0, 12));
    ground.Add<engine::BoxCollider>(Vec3(4));
    Frames(1);
    ASSERT_TRUE(GameInput::FindWaypointPosition(ahead, point)) << "terrain behind the volume";
    // The ground is 4 deep around z = 12, so the ray meets its near face at z = 10.
    EXPECT_NEAR(point.z, 10, 1e-3f);

    // The camera folder decides which colliders count as solid.
    GameControlsPorts().IsSolidForCamera = [&](const engine::Collider& c) { return &c.Owner() == &volume; };
    ASSERT_TRUE(GameInput::FindWaypointPosition(ahead, point));
    EXPECT_NEAR(point.z, 4, 1e-3f);
}

TEST_F(ControlsWidgetPlay, TheHubSwitchesPresetsAtTheNextUpdateAndTheCustomPresetKeepsItsSlots) {
    InputManager& hub = InputManager::Instance();
    EXPECT_EQ(&CameraInstance::GetCameraRoot(), World().Find("GameCamera"));
    // CreateInstance finds the object already named CameraInput and returns its hub. A second
    // object would also raise the child count checked below.
    EXPECT_EQ(&CameraInstance::CreateInstance<InputManager>("CameraInput"), &hub);
    // The hub and, started by it, the touch gesture layer.
    EXPECT_EQ(World().Find("GameCamera")->ChildCount(), 2);
    EXPECT_NE(World().Find("GameCamera/MobileControls"), nullptr);

    auto& custom = hub.Owner().Add<CustomInput>();
    // Writing the field only requests the preset. The current one stays ThirdPerson until the
    // hub's next update, which HubDriver runs during the following frame.
    hub.InputPreset = InputPreset::Custom;
    EXPECT_EQ(hub.GetInputPresetCurrent()->PresetType(), InputPreset::ThirdPerson);
    Frames(1);
    ASSERT_EQ(hub.GetInputPresetCurrent(), &custom);
    custom.OnJump(true);
    hub.EnableInputGroup(InputGroup::Character, false);
    custom.OnFire(true);  // outside writes ignore Enabled
    // Three hub updates pass between the writes and the reads, so a preset that cleared its slots
    // every frame would fail the checks below.
    Frames(3);
    EXPECT_TRUE(hub.GetInput<bool>(InputType::Jump, false)) << "never cleared under the custom preset";
    EXPECT_TRUE(hub.GetInput<bool>(InputType::Fire, false));
    // The Jump slot holds a bool, and asking for a float throws instead of falling back to the
    // default passed in.
    EXPECT_THROW(hub.GetInput<float>(InputType::Jump, 0), engine::Error);
    EXPECT_THROW(hub.GetInput(static_cast<InputType>(19)), engine::Error);
    hub.SetInputPreset(InputPreset::RTS);  // none on the hub: nothing changes
    EXPECT_EQ(hub.GetInputPresetCurrent(), &custom);
}

}  // namespace
