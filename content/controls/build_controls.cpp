/*
 * Assembles the touch controls as one object tree: a root panel, a sub-panel for each way of
 * moving, and under each the pads, sticks and buttons made by the controls kit. BuildControls
 * makes one kit and passes it to each builder, which adds its game panel component and, where that
 * component has pointers to widgets, fills them with what it has just made. Widgets are placed by
 * layout slot name, so one slot serves different actions on different panels. The vehicle panels
 * are switched off once complete, and the switcher is then pointed at the on-foot panel's
 * animator.
 */
#include "content/controls/build_controls.h"

#include "content/controls/controls_kit.h"
#include "content/screens/screen_kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/controls/panels/character_panels.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/controls/panels/vehicle_panels.h"
#include "game/controls/widgets/axis_touch_button.h"
#include "game/controls/widgets/control_button_manager.h"
#include "game/controls/widgets/input_button.h"
#include "game/controls/widgets/joystick.h"
#include "game/controls/widgets/wheel.h"
#include "game/core/flow/menu_panel_manager.h"

namespace content {
namespace {
using controls::ControlsKit;
using engine::SceneObject;
using game::controls::ControlsType;

// Anchors on the parent's opposite corners, with zero offset and zero size, make the page stretch
// with its parent, so widgets anchored inside it keep to the edges at any canvas size.
SceneObject& Page(SceneObject& owner, const char* name) {
    auto& page = owner.AddChild(name);
    page.Add<engine::RectTransform>().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return page;
}

// A panel of the switcher: a full-screen page with the animator whose "Open" shows it.
SceneObject& Panel(SceneObject& owner, const char* name) {
    auto& panel = Page(owner, name);
    screens::PanelAnimator(panel);
    return panel;
}

// Clicks the button from a controller too.
void UsedByController(SceneObject& button) {
    button.Add<game::controls::InputButton>().InputButtonName = controls::UseButton;
}

// The look pad, the move stick and the fire button of an on-foot, mech or helicopter panel.
game::controls::StickSet Sticks(SceneObject& panel, const ControlsKit& kit, game::controls::JoyPad** aim = nullptr,
                                SceneObject** fire = nullptr) {
    game::controls::StickSet sticks;
    // The look pad covers the whole panel, so it is made before the stick and the fire button to
    // lie behind them.
    sticks.RotatePad = &controls::LookPad(panel);
    sticks.MoveJoystick = &controls::MoveStick(panel, kit, controls::StickAxes::Both, "WASD");
    const controls::FireParts parts = controls::FireButton(panel, kit, "开火");
    sticks.AimJoystick = parts.AimStick;
    // Both out parameters are optional. A caller that needs the button itself, for instance to
    // hang a reload ring on it, passes the address of a pointer.
    if (aim) *aim = parts.AimStick;
    if (fire) *fire = parts.Button;
    return sticks;
}

// In the HoldButton calls the first string names the object, the second picks the layout slot and
// the braces list the virtual buttons held. These can differ: "Kick" sits at slot "Kick" but holds
// "SuperKick", and its cap is looked up under "SuperKick" as well.
SceneObject& GroundPage(SceneObject& character, const ControlsKit& kit) {
    auto& page = Page(character, "OnGroundControls");
    auto& panel = page.Add<game::controls::SubCharacterPanel>();
    panel.ControlsType = ControlsType::OnFoot;
    panel.Sticks = Sticks(page, kit);
    controls::HoldButton(page, kit, "Jump", "Jump", "跳", {"Jump"}, controls::KeyOf("Jump"));
    controls::HoldButton(page, kit, "Crouch", "Crouch", "蹲", {"Crouch"}, controls::KeyOf("Crouch"));
    controls::HoldButton(page, kit, "Sprint", "Sprint", "冲刺", {"Sprint"}, controls::KeyOf("Sprint"));
    controls::HoldButton(page, kit, "Kick", "Kick", "飞踢", {"SuperKick"}, controls::KeyOf("SuperKick"));
    controls::HoldButton(page, kit, "Rope", "Rope", "绳索", {"ShootRope"}, controls::KeyOf("ShootRope"));
    controls::HoldButton(page, kit, "Fly", "Fly", "飞行", {"Fly"}, controls::KeyOf("Fly"));
    // Shown by their owners: near a vehicle, near a metro door, as a transforming robot.
    // Its icon follows the vehicle at hand (the car's until one is near).
    UsedByController(controls::ClickButton(page, kit, "GetInButton", "GetIn", "上车", "GetIn", true, kit.Icons.Car));
    controls::ClickButton(page, kit, "Metro", "Metro", "地铁", "Metro", true);
    auto& transform =
        controls::HoldButton(page, kit, "Transformation", "Transform", "变形", {"Action"}, controls::KeyOf("Action"));
    // HoldButton has no parameter for starting hidden, as ClickButton has, so the button is
    // switched off by hand.
    transform.SetActive(false);
    return page;
}

// Reuses slots of the ground page. "Land" takes the "Fly" slot and holds the same virtual button,
// so one spot on the screen and one key serve both pages. The page starts off, because two active
// pages would stack their widgets in the shared slots.
SceneObject& FlightPage(SceneObject& character, const ControlsKit& kit) {
    auto& page = Page(character, "OnFlyControls");
    auto& panel = page.Add<game::controls::SubCharacterPanel>();
    panel.ControlsType = ControlsType::OnFly;
    panel.Sticks = Sticks(page, kit);
    controls::HoldButton(page, kit, "Sprint", "Sprint", "疾飞", {"Sprint"}, controls::KeyOf("Sprint"));
    controls::HoldButton(page, kit, "Land", "Fly", "降落", {"Fly"}, controls::KeyOf("Fly"));
    page.SetActive(false);
    return page;
}

// The one builder here that leaves its panel active; the vehicle builders end by switching theirs
// off.
void Character(SceneObject& owner, const ControlsKit& kit) {
    auto& object = Panel(owner, "Character");
    auto& pages = object.Add<game::controls::SubPanelsController>();
    pages.ControlsType = ControlsType::Character;
    // Entries of a braced list are evaluated left to right, so the ground page is built first and
    // also comes first in the list.
    pages.ControlPanels = {&GroundPage(object, kit), &FlightPage(object, kit)};
}

// Adds the two buttons that end a ride, both hidden at first. The bike, tank, helicopter and mech
// builders store the returned get-out button in their panel. It shares the "GetIn" slot with the
// on-foot get-in button but has its own widget key, "GetOut".
SceneObject& GetOut(SceneObject& panel, const ControlsKit& kit) {
    controls::HoldButton(panel, kit, "Transformation", "Transform", "变形", {"Action"}, controls::KeyOf("Action"))
        .SetActive(false);
    auto& button = controls::ClickButton(panel, kit, "GetOutButton", "GetIn", "下车", "GetOut", true, kit.Icons.GetOut);
    UsedByController(button);
    return button;
}

void Car(SceneObject& owner, const ControlsKit& kit) {
    auto& object = Panel(owner, "Car");
    object.Add<game::controls::CarControlPanel>().ControlsType = ControlsType::Car;
    controls::LookPad(object);
    // The stick is the throttle; steering is the wheel, its two buttons and A / D.
    controls::MoveStick(object, kit, controls::StickAxes::Vertical, "WS");
    auto& wheelNode = controls::Placed(object, kit, "Wheel", "Wheel");
    // Alpha 0 keeps this node unseen while its image still takes touches, since the blocking
    // argument is left at true. The drawn parts below pass false, so they don't catch the finger
    // first.
    controls::Fill(wheelNode, kit.Disc, engine::Vec4(1, 1, 1, 0));
    const float d = wheelNode.Get<engine::RectTransform>()->SizeDelta().x;
    // The drawn wheel is a child of the touch area, and the hub and spokes are children of the
    // drawing. Turning the picture carries them along and leaves the touch area still.
    auto& picture = controls::Node(wheelNode, "WheelImage", {0.5f, 0.5f}, {0, 0}, {d, d});
    controls::Fill(picture, kit.Ring, controls::Colors::Round(), false);
    auto& hub = controls::Node(picture, "Hub", {0.5f, 0.5f}, {0, 0}, {d * 0.32f, d * 0.32f});
    controls::Fill(hub, kit.Disc, controls::Colors::Round(), false);
    for (int i = 0; i < 3; ++i) {
        // Three spokes from the hub to the rim; the top one marks the wheel's turn.
        const engine::Vec2 dir[] = {{0, 1}, {-0.87f, -0.5f}, {0.87f, -0.5f}};
        // The directions are about one unit long and 120 degrees apart. With d = 200 the dots are
        // 20 wide and centred 60 from the middle, at (0, 60), (-52.2, -30) and (52.2, -30), clear
        // of the hub, whose radius is 32.
        auto& spoke = controls::Node(picture, "Spoke", {0.5f, 0.5f}, dir[i] * (d * 0.3f), {d * 0.1f, d * 0.1f});
        controls::Fill(spoke, kit.Disc, i == 0 ? engine::HexColor("#FF8F4D") : controls::Colors::Cream(), false);
    }
    auto& wheel = wheelNode.Add<game::controls::Wheel>();
    wheel.WheelImage = &picture;
    // The empty list leaves the handler with no virtual button to hold; the steering comes from
    // the AxisTouchButton added next. With no virtual button to look up, the cap letter is given
    // directly.
    auto& left = controls::HoldButton(object, kit, "SteerLeft", "SteerLeft", "左", {}, "A");
    auto& leftAxis = left.Add<game::controls::AxisTouchButton>();
    // The left button needs its direction set; the right one keeps the component's default value.
    leftAxis.axisValue = -1;
    leftAxis.responseSpeed = leftAxis.returnToCentreSpeed = 300;
    auto& right = controls::HoldButton(object, kit, "SteerRight", "SteerRight", "右", {}, "D");
    auto& rightAxis = right.Add<game::controls::AxisTouchButton>();
    rightAxis.responseSpeed = rightAxis.returnToCentreSpeed = 300;
    controls::AxisButton(object, kit, "Radio", "Radio", "电台", controls::PanelAxis(object, "Radio"), 1, "R");
    // Hidden like every vehicle's: the car panel has no delayed showing of its own, the body set-up
    // shows it for bodies that get out rather than transform.
    GetOut(object, kit);
    object.SetActive(false);
}

// Bicycle and motorbike: steer stick, gas and brake, lean buttons; the motorbike adds its gun.
void Bike(SceneObject& owner, const ControlsKit& kit, const char* name, ControlsType type) {
    auto& object = Panel(owner, name);
    auto& panel = object.Add<game::controls::BikeControlPanel>();
    panel.ControlsType = type;
    controls::LookPad(object);
    panel.Joysticks = {&controls::MoveStick(object, kit, controls::StickAxes::Horizontal, "AD")};
    // This manager sits on the panel object and keeps its default axis name. The lean axis below
    // gets a named node of its own through PanelAxis.
    auto& throttle = object.Add<game::controls::ControlButtonManager>();
    panel.ButtonManager = &throttle;
    // Gas writes 1, brake writes -1, and letting go of either writes 0 to the shared manager. They
    // occupy the "Fire" and "Jump" slots, which is why the gun or the jump button further down
    // goes to "Kick".
    controls::ThrottleButton(object, kit, "Gas", "Fire", "油门", throttle, 1, "W");
    controls::ThrottleButton(object, kit, "Brake", "Jump", "刹车", throttle, -1, "S");
    auto& lean = controls::PanelAxis(object, "Lean");
    controls::AxisButton(object, kit, "LeanBack", "Crouch", "后仰", lean, -1, "Q");
    controls::AxisButton(object, kit, "LeanForward", "Sprint", "前倾", lean, 1, "E");
    if (type == ControlsType::Moto) {
        panel.FireButton = &controls::HoldButton(object, kit, "FireButton", "Kick", "开火", {"Fire"}, "LMB");
        // HoldButton gives a dark face. Its image is on the button's own node, so it can be
        // fetched and recoloured here.
        panel.FireButton->Get<engine::Image>()->SetColor(controls::Colors::Accent());
        auto& crosshair = controls::Placed(object, kit, "AttackCrosshair", "Crosshair");
        controls::Fill(crosshair, kit.Thin, controls::Colors::Cream(), false);
        // Built but hidden, and made with blocking off so that it takes no touches when shown.
        crosshair.SetActive(false);
    } else {
        controls::HoldButton(object, kit, "Jump", "Kick", "跳", {"Jump"}, controls::KeyOf("Jump"));
    }
    panel.GetOutButton = &GetOut(object, kit);
    // Set per vehicle: 1.2 here, 1.5 for the tank and 2 for the mech. The helicopter builder
    // leaves its panel's value alone.
    panel.GetInAnimationLength = 1.2f;
    object.SetActive(false);
}

// The gun is a plain HoldButton instead of the kit's FireButton, so this panel has no aim stick
// and its look input comes from the look pad.
void Tank(SceneObject& owner, const ControlsKit& kit) {
    auto& object = Panel(owner, "Tank");
    auto& panel = object.Add<game::controls::TankControlPanel>();
    panel.ControlsType = ControlsType::Tank;
    controls::LookPad(object);
    panel.Joysticks = {&controls::MoveStick(object, kit, controls::StickAxes::Horizontal, "AD")};
    auto& throttle = object.Add<game::controls::ControlButtonManager>();
    panel.ButtonManager = &throttle;
    controls::ThrottleButton(object, kit, "Forward", "Sprint", "前进", throttle, 1, "W");
    controls::ThrottleButton(object, kit, "Back", "Crouch", "后退", throttle, -1, "S");
    auto& fire = controls::HoldButton(object, kit, "FireButton", "Fire", "开炮", {"Fire"}, "LMB");
    fire.Get<engine::Image>()->SetColor(controls::Colors::Accent());
    // The ring takes its size from the button and is moved among the button's children, so it is
    // added after the button is complete.
    panel.ReloadIndicator = &controls::ReloadRing(fire, kit);
    panel.GetOutButton = &GetOut(object, kit);
    panel.GetInAnimationLength = 1.5f;
    object.SetActive(false);
}

void Copter(SceneObject& owner, const ControlsKit& kit) {
    auto& object = Panel(owner, "Copter");
    auto& panel = object.Add<game::controls::HelicopterControlPanel>();
    panel.ControlsType = ControlsType::Copter;
    // Sticks writes the button here because the address is passed in. Without that argument the
    // pointer would stay null, and the dereference for the reload ring would fail.
    SceneObject* fire = nullptr;
    panel.Sticks = Sticks(object, kit, nullptr, &fire);
    panel.ReloadIndicator = &controls::ReloadRing(*fire, kit);
    controls::HoldButton(object, kit, "Rockets", "Jump", "导弹", {"Fire2"}, "RMB");
    // One axis serves both lift buttons: up pushes it to 1, down to -1, and a release sets it back
    // to 0.
    auto& lift = controls::PanelAxis(object, "Vertical_Heli");
    controls::AxisButton(object, kit, "Up", "Sprint", "上升", lift, 1, "Space");
    controls::AxisButton(object, kit, "Down", "Crouch", "下降", lift, -1, "Shift");
    panel.GetOutButton = &GetOut(object, kit);
    object.SetActive(false);
}

void Mech(SceneObject& owner, const ControlsKit& kit) {
    auto& object = Panel(owner, "Mech");
    auto& panel = object.Add<game::controls::MechControlPanel>();
    panel.ControlsType = ControlsType::Mech;
    SceneObject* fire = nullptr;
    panel.Sticks = Sticks(object, kit, nullptr, &fire);
    panel.ReloadIndicator = &controls::ReloadRing(*fire, kit);
    controls::HoldButton(object, kit, "SecondGun", "Jump", "重炮", {"Fire2"}, "RMB");
    // The panel keeps pointers to both turn buttons, because they start hidden and can then be
    // shown without a search by name.
    panel.RotateLeft =
        &controls::HoldButton(object, kit, "RotateLeft", "Crouch", "左转", {"TurnLeft"}, controls::KeyOf("TurnLeft"));
    panel.RotateRight = &controls::HoldButton(object, kit, "RotateRight", "Sprint", "右转", {"TurnRight"},
                                              controls::KeyOf("TurnRight"));
    panel.RotateLeft->SetActive(false);
    panel.RotateRight->SetActive(false);
    panel.GetOutButton = &GetOut(object, kit);
    panel.GetInAnimationLength = 2;
    object.SetActive(false);
}
}  // namespace

SceneObject& BuildControls(SceneObject& gameCanvas) {
    // The kit lives until this function returns. Button callbacks must therefore not capture it;
    // those in the kit's code capture a handler or an axis, plus a value or name.
    const ControlsKit kit = ControlsKit::Make();
    auto& owner = Panel(gameCanvas, "Controls");
    Character(owner, kit);
    Car(owner, kit);
    // One static serves both two-wheelers' panels; the motorbike's gun needs its own, so it comes last.
    Bike(owner, kit, "Bike", ControlsType::Bike);
    Bike(owner, kit, "Moto", ControlsType::Moto);
    Tank(owner, kit);
    Copter(owner, kit);
    Mech(owner, kit);
    // The switcher shows one panel at a time, on foot first; the owner opens and closes their widgets.
    auto& switcher = owner.Add<game::core::MenuPanelManager>();
    // The result of the lookup is used without a null check, so the on-foot panel must already
    // exist, carry exactly this name and have its animator.
    switcher.FirstOpen = engine::Ref<engine::Animator>(owner.FindChild("Character")->Get<engine::Animator>());
    owner.Add<game::controls::ControlsPanelManager>();
    return owner;
}

}  // namespace content
