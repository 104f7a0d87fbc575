// The on-screen controls in a running game: fingers and keys reach the named axes and buttons
// through the facade and the input hub, panels switch, and focus loss lets go of everything.

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/keys.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/controls/input/input_manager.h"
#include "game/controls/panels/control_panel.h"
#include "game/controls/panels/controls.h"
#include "game/controls/panels/controls_panel_manager.h"
#include "game/controls/panels/vehicle_panels.h"
#include "game/controls/utils/cursor_locking.h"
#include "game/core/flow/menu_panel_manager.h"
#include "play/playtest.h"
#include "tests/game/controls/controls_scene.h"

namespace {
using engine::Vec2;
using game::controls::Controls;
using game::controls::ControlsType;
using game::controls::InputManager;
using game::controls::InputType;

// Runs a game session without a window, feeds it touches, keys, mouse and controller through the
// injector, and steps frames so that the input takes effect. Results are read at two levels: the
// Controls facade with its named axes and buttons, and the input hub with its typed slots. Other
// tests switch panels and check what is shown, when the get-out buttons appear and what is let go
// when a panel closes or focus is lost. The path below ends in a slash so that a button's name can
// be added straight to it.
constexpr const char* Ground = "UI/Canvas/Game/Controls/Character/OnGroundControls/";

// Start is not a SetUp override, so each test has to call it before it uses any other helper.
class ControlsPlay : public play::Playtest {
protected:
    // The session must be booted before the injector and the world can be reached. The two frames
    // at the end let the loaded panels start before the first input arrives.
    void Start() {
        Boot();
        // Without a window nothing reports the screen; mouse look measures against it.
        Keys().SetScreenSize(Vec2(1280, 720));
        controls_testing::LoadControlsScene(World());
        Frames(2);
    }
    engine::InputInjector& Keys() { return Game().Injector(); }
    // Throws with the path instead of returning null, so a wrong path ends the test with its name.
    // Objects that are switched off are found too, which Shown needs for hidden buttons.
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* object = World().Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    // The interface's world position serves directly as the point a finger touches.
    Vec2 Centre(const std::string& path) { return Vec2(At(path).Position()); }
    // Turns lengths in the canvas's own units into screen lengths: at a scale of 0.5, an offset of
    // (60, 40) becomes a finger movement of (30, 20).
    float Scale() { return At("UI/Canvas").LossyScale().x; }
    // Takes the parents into account: a button that is on inside a closed panel counts as not
    // shown.
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    InputManager& Hub() { return InputManager::Instance(); }
};

TEST_F(ControlsPlay, ThreeFingersMoveAimFireAndJumpAtOnce) {
    Start();
    const Vec2 stick = Centre(std::string(Ground) + "MoveStick");
    const Vec2 fire = Centre(std::string(Ground) + "FireButton");
    const Vec2 jump = Centre(std::string(Ground) + "Jump");
    // Each finger keeps its own number from down to up; that is how the three are told apart while
    // they are held together.
    Keys().TouchDown(10, stick);
    Keys().TouchDown(11, fire);
    Keys().TouchDown(12, jump);
    Frames(1);
    // The stick re-centres under the finger and writes nothing until it moves.
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0);
    // Further to the right than up, which is why the checks below ask for more from Horizontal
    // than from Vertical.
    Keys().TouchMove(10, stick + Vec2(60, 40) * Scale());
    Keys().TouchMove(11, fire + Vec2(-30, 10) * Scale());
    Frames(1);
    // A second step of 30 left and 10 up keeps the fire finger moving in the frame that is
    // checked. The stick finger rests, and its push must last all the same.
    Keys().TouchMove(11, fire + Vec2(-60, 20) * Scale());
    Frames(1);

    EXPECT_GT(Controls::GetAxis("Horizontal"), 0.5f);
    EXPECT_GT(Controls::GetAxis("Vertical"), 0.3f);
    EXPECT_LT(Controls::GetAxis("Horizontal_R"), 0) << "the fire finger aims";
    EXPECT_TRUE(Controls::GetButton("Fire"));
    EXPECT_TRUE(Controls::GetButton("Aim"));
    EXPECT_TRUE(Controls::GetButton("Jump"));
    // The second argument is what comes back when the slot holds nothing valid, so true can only
    // be a value the hub wrote.
    EXPECT_TRUE(Hub().GetInput<bool>(InputType::Fire, false));
    EXPECT_TRUE(Hub().GetInput<bool>(InputType::Jump, false));
    EXPECT_GT(Hub().GetInput<Vec2>(InputType::Move, Vec2(0)).x, 0);
    EXPECT_LT(Hub().GetInput<Vec2>(InputType::Rotate, Vec2(0)).x, 0);

    // Lifting fire hands the look back to the pad and lets go of both buttons.
    Keys().TouchUp(11, fire + Vec2(-60, 20) * Scale());
    Frames(1);
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0);
    const Vec2 look = Centre("UI/Canvas") + Vec2(200, 150) * Scale();
    // Finger 11 was lifted above, so its number is free for a new touch, this time on the look
    // pad.
    Keys().TouchDown(11, look);
    Frames(1);
    Keys().TouchMove(11, look + Vec2(40, 0));
    Frames(1);
    EXPECT_GT(Controls::GetAxis("Horizontal_R"), 0) << "the look pad has the look axes again";
    EXPECT_GT(Controls::GetAxis("Horizontal"), 0.5f) << "the stick is still held";
}

TEST_F(ControlsPlay, KeysAndMouseMoveLookAndFireOnFootInVehiclesAndInFlight) {
    Start();
    // W, D and the mouse button below are never released in this test; the vehicle cases rely on
    // them still being held.
    Keys().PressKey("W");
    Keys().PressKey("D");
    // Comes before the mouse movement, since the mouse turns the view only while the pointer is
    // caught.
    Tap("Tab");  // catch the pointer
    ASSERT_TRUE(game::controls::CursorLocking::IsLocked());
    Keys().PressMouse(engine::MouseButton::Left);
    Keys().MoveMouseBy(Vec2(32, 0));
    Frames(1);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 1);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 1);
    EXPECT_GT(Controls::GetAxis("Horizontal_R"), 0);
    EXPECT_TRUE(Controls::GetButton("Fire"));
    EXPECT_GT(Hub().GetInput<Vec2>(InputType::Rotate, Vec2(0)).x, 0);

    struct Case {
        const char* name;
        std::function<void()> go;
        bool fires;
    } cases[] = {
        {"car", [] { Controls::SetControlsByVehicle(game::controls::VehicleType::Car); }, false},
        {"helicopter", [] { Controls::SetControlsByVehicle(game::controls::VehicleType::Copter); }, true},
        {"flight", [] { Controls::SetControlsSubPanel(ControlsType::Character, 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.go();
        Frames(1);
        // The look needs fresh movement in every case, while the held keys go on by themselves.
        // Only the size of the push is checked, not its direction.
        Keys().MoveMouseBy(Vec2(0, 20));
        Frames(1);
        EXPECT_GT(std::fabs(Controls::GetAxis("Vertical_R")), 0) << "mouse look";
        EXPECT_EQ(Controls::GetAxis("Vertical"), 1) << "W still drives";
        // The mouse button has been down since before the loop. Fire goes off in the car and comes
        // back in the helicopter without a new press, so the panel decides and not the key.
        EXPECT_EQ(Controls::GetButton("Fire"), c.fires) << "fire only where a fire button is shown";
    }
}

TEST_F(ControlsPlay, AnAbilityKeyDoesNothingWhileItsButtonIsHidden) {
    Start();
    // Q stays down to the end and is bound to several names at once; which of the buttons answers
    // depends on what the open panel shows.
    Keys().PressKey("Q");
    Frames(1);
    EXPECT_TRUE(Controls::GetButton("Fly"));
    EXPECT_FALSE(Controls::GetButton("TurnLeft")) << "the mech's turn buttons are not shown";
    EXPECT_FALSE(Controls::GetButton("Action")) << "the transformation button is hidden";

    Controls::SetControlsByVehicle(game::controls::VehicleType::Mech);
    Frames(1);
    EXPECT_FALSE(Controls::GetButton("Fly"));
    EXPECT_FALSE(Controls::GetButton("TurnLeft"));
    // From here the Q that is already held turns the mech; it does not have to be pressed again.
    game::controls::MechControlPanel::Instance().EnableToSideRotationButtons();
    Frames(1);
    EXPECT_TRUE(Controls::GetButton("TurnLeft"));
    EXPECT_LT(Controls::GetAxis("Lean"), 0) << "axes are not gated";
}

TEST_F(ControlsPlay, LosingFocusLetsGoOfEveryKeyAndFinger) {
    Start();
    const std::string stickPath = std::string(Ground) + "MoveStick";
    const Vec2 stick = Centre(stickPath);
    const Vec2 fire = Centre(std::string(Ground) + "FireButton");
    // The test holds a key, a stick and two buttons, so that each way of holding something is
    // covered when focus goes.
    Keys().PressKey("C");
    Keys().TouchDown(1, stick);
    Keys().TouchDown(2, fire);
    Keys().TouchDown(3, Centre(std::string(Ground) + "Jump"));
    Frames(1);
    Keys().TouchMove(1, stick + Vec2(0, 80) * Scale());
    Frames(1);
    // These have to be true first, or the zeros after the loss of focus would prove nothing.
    ASSERT_GT(Controls::GetAxis("Vertical"), 0.5f);
    ASSERT_TRUE(Controls::GetButton("Fire"));
    ASSERT_TRUE(Controls::GetButton("Jump"));
    ASSERT_TRUE(Controls::GetButton("Crouch"));

    // No finger is lifted and no key released in this test, so everything that goes off below does
    // so through the loss of focus alone.
    Keys().LoseFocus();
    Frames(2);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_FALSE(Controls::GetButton("Jump")) << "held by a finger on its button";
    EXPECT_FALSE(Controls::GetButton("Crouch")) << "held by its key";
    const auto& thumb = *At(stickPath + "/Thumb").Get<engine::RectTransform>();
    EXPECT_EQ(thumb.AnchoredPosition(), Vec2(0)) << "the stick is back at its start";
}

TEST_F(ControlsPlay, PanelsSwitchOneAtATimeAndShowGetOutLater) {
    Start();
    auto& owner = game::controls::ControlsPanelManager::Instance();
    const char* panels[] = {"Character", "Car", "Bike", "Moto", "Tank", "Copter", "Mech"};
    // Joins the names of the visible panels in the order of the list. Two panels open at once
    // would read "Character,Tank", so comparing with a single name also proves that the others are
    // closed.
    auto shownPanels = [&] {
        std::string shown;
        for (const char* p : panels)
            if (Shown(std::string("UI/Canvas/Game/Controls/") + p)) shown += std::string(shown.empty() ? "" : ",") + p;
        return shown;
    };
    EXPECT_EQ(shownPanels(), "Character");
    // None of these four kinds has a panel of its own, so the on-foot panel must stay.
    for (auto type : {game::controls::VehicleType::Boat, game::controls::VehicleType::Plane,
                      game::controls::VehicleType::Any, game::controls::VehicleType::None})
        Controls::SetControlsByVehicle(type);
    EXPECT_EQ(shownPanels(), "Character");

    Controls::SetControlsByVehicle(game::controls::VehicleType::Tank);
    Frames(1);
    EXPECT_EQ(shownPanels(), "Tank");
    EXPECT_FALSE(Shown("UI/Canvas/Game/Controls/Tank/GetOutButton"));
    // The button is hidden one frame after the get-in and shown 1.6 s later, so the tank's delay
    // lies in between.
    Seconds(1.6);
    EXPECT_TRUE(Shown("UI/Canvas/Game/Controls/Tank/GetOutButton"));
    Controls::SetControlsByType(ControlsType::Tank);  // already open: no second delay
    EXPECT_TRUE(Shown("UI/Canvas/Game/Controls/Tank/GetOutButton"));

    Controls::SetControlsByVehicle(game::controls::VehicleType::Copter);
    Seconds(4.5);
    EXPECT_FALSE(Shown("UI/Canvas/Game/Controls/Copter/GetOutButton"));
    // 4.5 + 0.6 = 5.1 s after the get-in. The helicopter's delay is much longer than the tank's,
    // which would have ended well before the first check.
    Seconds(0.6);
    EXPECT_TRUE(Shown("UI/Canvas/Game/Controls/Copter/GetOutButton"));

    // From a vehicle straight to the flight page: the on-foot panel first, then its page.
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    Frames(1);
    EXPECT_EQ(shownPanels(), "Character");
    EXPECT_TRUE(Shown("UI/Canvas/Game/Controls/Character/OnFlyControls"));
    // Cuts the slash off the end of the path to name the page object itself: the on-foot page must
    // be off while the flight page is on.
    EXPECT_FALSE(Shown(std::string(Ground).substr(0, std::string(Ground).size() - 1)));
    EXPECT_EQ(owner.ActivePanel()->GetPanelType(), ControlsType::Character);
    // The motorbike's gun reads the one static of the two-wheelers: the motorbike's panel.
    EXPECT_EQ(game::controls::BikeControlPanel::Instance().GetPanelType(), ControlsType::Moto);
}

TEST_F(ControlsPlay, PanelsOpenThroughTheSwitcherAndLetGoOfWhatTheyHeld) {
    Start();
    const std::string root = "UI/Canvas/Game/Controls/";
    auto* switcher = At(root.substr(0, root.size() - 1)).Get<game::core::MenuPanelManager>();
    ASSERT_NE(switcher, nullptr);
    // Reads the flag on the panel's animator, which is the switcher's view of the panel, and not
    // whether the object is visible.
    auto open = [&](const char* panel) { return At(root + panel).Get<engine::Animator>()->GetBool("Open"); };
    EXPECT_EQ(switcher->GetCurrentPanel(), At(root + "Character").Get<engine::Animator>());
    EXPECT_TRUE(open("Character"));

    // Fingers on axis buttons when their panel closes: the pushed axes do not stay pushed.
    struct Case {
        game::controls::VehicleType vehicle;
        const char* panel;
        const char* button;
        const char* axis;
        float pushed;
    };
    // Buttons that push an axis up and one that pushes it down, each on a different panel.
    const Case cases[] = {{game::controls::VehicleType::Bicycle, "Bike", "LeanForward", "Lean", 1},
                          {game::controls::VehicleType::Copter, "Copter", "Down", "Vertical_Heli", -1},
                          {game::controls::VehicleType::Car, "Car", "Radio", "Radio", 1}};
    // Goes up by one per case, so no touch can be mistaken for the one before it.
    int finger = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Controls::SetControlsByVehicle(c.vehicle);
        Frames(1);
        // Read only after the panel has opened and a frame has run, so it is the button's place on
        // the screen now.
        const Vec2 at = Centre(root + c.panel + "/" + c.button);
        Keys().TouchDown(finger, at);
        Frames(1);
        EXPECT_EQ(Controls::GetAxis(c.axis), c.pushed);
        // The finger is still down here and is lifted only after the checks, so the axis can
        // return to 0 only because the panel closed.
        Controls::SetControlsByType(ControlsType::Character);
        Frames(1);
        EXPECT_EQ(Controls::GetAxis(c.axis), 0) << "the panel closed under the finger";
        EXPECT_FALSE(open(c.panel));
        Keys().TouchUp(finger, at);
        Frames(1);
        ++finger;
    }
    EXPECT_TRUE(open("Character"));
    // And when the game loses focus under the finger.
    Controls::SetControlsByVehicle(game::controls::VehicleType::Copter);
    Frames(1);
    // The finger number is 23 by now, after the three cases. It is not lifted either: the loss of
    // focus has to clear the axis.
    Keys().TouchDown(finger, Centre(root + "Copter/Up"));
    Frames(1);
    ASSERT_EQ(Controls::GetAxis("Vertical_Heli"), 1);
    Keys().LoseFocus();
    Frames(2);
    EXPECT_EQ(Controls::GetAxis("Vertical_Heli"), 0);
    Controls::SetControlsByType(ControlsType::Character);

    // A get-in that ends before its get-out button shows leaves nothing pending for the next one.
    Controls::SetControlsByVehicle(game::controls::VehicleType::Tank);
    // Leaves the tank after 1 s, before its button is due. If that showing stayed pending, it
    // would come up during the second get-in, 2 s after the first and too early.
    Seconds(1);
    Controls::SetControlsByType(ControlsType::Character);
    Controls::SetControlsByVehicle(game::controls::VehicleType::Tank);
    Seconds(1);
    EXPECT_FALSE(Shown(root + "Tank/GetOutButton")) << "the first get-in's showing was dropped";
    // 1 + 0.6 = 1.6 s since the second get-in, so its own delay has run in full.
    Seconds(0.6);
    EXPECT_TRUE(Shown(root + "Tank/GetOutButton"));

    // The car's get-out button starts hidden like every vehicle's.
    Controls::SetControlsByVehicle(game::controls::VehicleType::Car);
    // Well past the time after which the tank's button shows, and still nothing brings up the
    // car's.
    Seconds(3);
    EXPECT_FALSE(Shown(root + "Car/GetOutButton"));
}

TEST_F(ControlsPlay, TheFirstPanelIsFollowedThroughNestedSwitchersOrRefused) {
    Start();
    // Adds a child with an animator, because a switcher's FirstOpen refers to a panel by its
    // animator. The return type is spelled out so that the lambda hands back the object itself and
    // not a copy.
    auto animated = [&](engine::SceneObject& parent, const char* name) -> engine::SceneObject& {
        auto& object = parent.AddChild(name);
        object.Add<engine::Animator>();
        return object;
    };
    // Owner -> "Group" (a switcher of its own) -> "Walk" (a panel): the panel is the first one.
    auto& owner = World().CreateObject("Owner");
    auto& group = animated(owner, "Group");
    auto& walk = animated(group, "Walk");
    // The panel component that ends the search; Group has only a switcher, so the search has to go
    // one level further.
    walk.Add<game::controls::SubPanelsController>().ControlsType = ControlsType::Character;
    owner.Add<game::core::MenuPanelManager>().FirstOpen = engine::Ref(*group.Get<engine::Animator>());
    group.Add<game::core::MenuPanelManager>().FirstOpen = engine::Ref(*walk.Get<engine::Animator>());
    auto& found = game::controls::ControlsPanelManager::GetControlPanel(*owner.Get<game::core::MenuPanelManager>());
    EXPECT_EQ(&found.Owner(), &walk);
    // A first panel with neither a panel nor a switcher: logged with the object to check, refused.
    auto& bare = animated(owner, "Bare");
    // Points the same owner at an object with an animator and nothing else, so there is neither a
    // panel to return nor a switcher to follow.
    owner.Get<game::core::MenuPanelManager>()->FirstOpen = engine::Ref(*bare.Get<engine::Animator>());
    // Announced before the call, since the error is logged during it, ahead of the throw.
    ExpectError("check Bare for a ControlPanel or MenuPanelManager component");
    EXPECT_THROW(game::controls::ControlsPanelManager::GetControlPanel(*owner.Get<game::core::MenuPanelManager>()),
                 engine::Error);
}

TEST_F(ControlsPlay, TheGetInButtonShowsItsVehicleAndAControllerClicksIt) {
    Start();
    auto& button = At(std::string(Ground) + "GetInButton");
    int clicks = 0;
    // Counts the clicks instead of setting a flag, so a press that clicked once per frame would
    // show as 3.
    button.Get<engine::Button>()->OnClick.Add(*button.Get<engine::Button>(), [&] { ++clicks; });
    // The button is hidden until its owner shows it, so the test has to switch it on before it can
    // be clicked.
    button.SetActive(true);
    ASSERT_NE(button.FindChild("Icon"), nullptr);
    EXPECT_NE(button.FindChild("Icon")->Get<engine::Image>()->GetSprite(), nullptr);
    Keys().ConnectController();
    const int back = engine::ControllerButtonFromName("back");
    Keys().ControllerButton(back, true);
    // Held over three frames on purpose: one press has to give one click, however long it lasts.
    Frames(3);
    Keys().ControllerButton(back, false);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsPlay, TheHubWritesEveryOwnSlotEachFrameAndNeverTheOthers) {
    Start();
    // The slots the hub fills by itself each frame. They must be valid even though nothing has
    // been pressed yet.
    const InputType own[] = {InputType::Rotate, InputType::Reset,    InputType::Move,      InputType::Aim,
                             InputType::Fire,   InputType::Crouch,   InputType::Walk,      InputType::Jump,
                             InputType::Sprint, InputType::MeleeArm, InputType::MeleeFoot, InputType::ShootRope,
                             InputType::Fly,    InputType::Action};
    for (InputType t : own) EXPECT_TRUE(Hub().GetInput(t).Valid) << static_cast<int>(t);
    for (InputType t : {InputType::Pan, InputType::Zoom, InputType::Die, InputType::WaypointPos})
        EXPECT_FALSE(Hub().GetInput(t).Valid) << static_cast<int>(t);
    // An invalid slot would give back the fallback of 9, so the 0 shows that the hub really wrote
    // "no look".
    EXPECT_EQ(Hub().GetInput<Vec2>(InputType::Rotate, Vec2(9)), Vec2(0)) << "no look, pointer free";

    // The move pad decays over the filter's nine weighted frames, not at once.
    Keys().PressKey("W");
    // More than the filter's nine frames, so each frame it weighs already holds the full push and
    // the result is 1.
    Frames(12);
    EXPECT_NEAR(Hub().GetInput<Vec2>(InputType::Move, Vec2(0)).y, 1, 1e-4);
    Keys().ReleaseKey("W");
    Frames(1);
    // One frame after the release the filter weighs one 0 against eight frames of 1, so the value
    // has dropped but is still well above 0.
    const float first = Hub().GetInput<Vec2>(InputType::Move, Vec2(0)).y;
    EXPECT_GT(first, 0.3f);
    EXPECT_LT(first, 1);
    // 1 + 9 = 10 frames since the release, so the last pushed frame has left the filter.
    Frames(9);
    EXPECT_NEAR(Hub().GetInput<Vec2>(InputType::Move, Vec2(0)).y, 0, 1e-6);

    // A disabled group cannot be written, and reads as not valid.
    Hub().EnableInputGroup(game::controls::InputGroup::CameraMove, false);
    Frames(1);
    EXPECT_FALSE(Hub().GetInput(InputType::Rotate).Valid);
    // Aim goes off together with the look because both belong to the camera group; Fire does not
    // and stays valid.
    EXPECT_FALSE(Hub().GetInput(InputType::Aim).Valid);
    EXPECT_TRUE(Hub().GetInput(InputType::Fire).Valid);
    // Enabling None switches no group back on, so the look stays invalid.
    Hub().EnableInputGroup(game::controls::InputGroup::None, true);
    Frames(1);
    EXPECT_FALSE(Hub().GetInput(InputType::Rotate).Valid);
}

}  // namespace
