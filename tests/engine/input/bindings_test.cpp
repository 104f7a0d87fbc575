/*
 * Checks the shipped bindings file, the parser's error messages, and how keys, mouse, controller
 * and widgets come together in the values the game reads. The fixture loads the real file, so an
 * edit to it can change results here. Tests inject device events, run a frame so that the input
 * system takes them in, then read axes and buttons. The expected numbers therefore describe the
 * state of the last frame run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/error.h"
#include "engine/input/bindings.h"
#include "engine/input/input.h"
#include "input_fixture.h"

namespace {

// The build copies resources/ beside the test program, so the test reads what the game reads.
std::filesystem::path ShippedBindings() {
    // On Linux this link names the running program, so the file is found whatever the working
    // directory is.
    auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path() / ".." / "resources" / "input" / "bindings.json";
}

class InputDesktop : public InputFixture {
protected:
    InputDesktop() : InputFixture(engine::LoadBindingsFile(ShippedBindings())) {}
};

}  // namespace

TEST(InputBindingsFile, ShippedFileBindsEveryPlayNameButReset) {
    engine::Bindings b = engine::LoadBindingsFile(ShippedBindings());
    // Each is reachable from the keyboard or the mouse, not only from a controller.
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal_R", "Vertical_R", "Mouse X", "Mouse Y", "Lean",
                             "Vertical_Heli", "Radio", "MapZoom", "Horizontal_Map", "Vertical_Map"}) {
        auto it = b.Game.Axes.find(axis);
        // Ends the test on a missing name, because the iterator is read next.
        ASSERT_NE(it, b.Game.Axes.end()) << axis;
        const engine::AxisBinding& a = it->second;
        EXPECT_TRUE(!a.Positive.empty() || !a.Negative.empty() || a.Mouse != engine::PlaneAxis::None ||
                    a.Look != engine::PlaneAxis::None || a.Wheel != engine::PlaneAxis::None)
            << axis;
    }
    for (const char* button : {"Aim", "Fire", "Fire2", "Crouch", "Walk", "Jump", "Sprint", "Jab", "Cross", "ShootRope",
                               "Fly", "Action", "TurnLeft", "TurnRight", "SuperKick"}) {
        auto it = b.Game.Buttons.find(button);
        ASSERT_NE(it, b.Game.Buttons.end()) << button;
        EXPECT_TRUE(!it->second.Keys.empty() || !it->second.MouseButtons.empty()) << button;
    }
    EXPECT_FALSE(b.Game.Buttons.contains("Reset"));
    EXPECT_EQ(b.Developer.Hold, engine::ScancodeFromName("M"));
    // An exact count: adding or removing a combination in the shipped file means changing it here
    // too.
    EXPECT_EQ(b.Developer.WithHold.size(), 15u);
}

TEST(InputBindingsFile, MistakesNameFileEntryAndField) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // In order: an unknown key name, a misspelt field, a look direction that does not exist, a key
    // claimed by both developer and game, a widget on the developer's hold key, and JSON that
    // breaks off.
    const Case cases[] = {
        {R"({"game": {"buttons": {"Jump": {"keys": ["Spacebar"]}}}})", R"(game button "Jump", field "keys")"},
        {R"({"game": {"axes": {"Lean": {"positive": ["E"], "mose": "x"}}}})", R"(game axis "Lean", field "mose")"},
        {R"({"game": {"axes": {"Lean": {"look": "z"}}}})", R"(field "look")"},
        {R"({"developer": {"hold": "M", "alone": ["O"]}, "game": {"buttons": {"Fly": {"keys": ["O"]}}}})",
         "\"O\" is a developer key"},
        {R"({"developer": {"hold": "M", "alone": []}, "widgets": {"Map": ["M"]}})", R"(widget "Map")"},
        {R"({"game": )", "not JSON"},
    };
    for (const Case& c : cases) {
        try {
            engine::ParseBindings(c.Text, "bindings.json");
            // Reached only if the parser threw nothing; it records the failure and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.Text;
        } catch (const engine::Error& error) {
            std::string what = error.what();
            // Every message has to name the file, and then the place inside it that the case
            // expects.
            EXPECT_NE(what.find("bindings.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.Expected), std::string::npos) << what;
        }
    }
}

TEST_F(InputDesktop, KeysMergeIntoRegistryReadsWithoutRegistering) {
    inject.PressKey("W");
    inject.PressKey("A");
    loop.RunFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), -1.0f);  // game code's way in
    // The key is heard on the axis without an entry appearing in the virtual registry, which
    // leaves the name free for the widget below.
    EXPECT_FALSE(input.Virtual().AxisExists("Vertical"));

    // A widget's value adds to the key's, unclamped.
    auto stick = input.Virtual().RegisterAxis("Vertical");
    stick->Update(0.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.5f);

    // The stick adds beyond its dead zone, stretched back to the full range.
    inject.ConnectController();
    // With a linear stretch, 0.6 becoming 0.5 means a dead zone of 0.2: (0.6 - 0.2) / (1 - 0.2).
    // Added to the A key's -1 that gives -0.5. The 0.1 on the other axis lies inside the zone and
    // adds nothing.
    inject.ControllerAxis(engine::ControllerAxisFromName("leftx"), 0.6f);
    inject.ControllerAxis(engine::ControllerAxisFromName("lefty"), 0.1f);
    loop.RunFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.5f);

    // Takes away keys and controller together, so only the widget's 0.5 is left on the vertical
    // axis.
    input.SetDesktopInput(false);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputDesktop, MouseLooksOnlyWhileTheCursorIsLocked) {
    inject.MoveMouseBy({64, -32});
    loop.RunFrame();
    // With a free cursor the look axis stays at zero, while the plain mouse axis still reports 64
    // pixels times 0.1.
    EXPECT_EQ(input.GetAxis("Horizontal_R"), 0.0f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 6.4f);

    input.SetCursorLocked(true);
    inject.MoveMouseBy({64, -32});
    loop.RunFrame();
    // Pixels this frame over the larger screen side (1280).
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal_R"), 0.05f);
    // -32 / 1280: the vertical movement is divided by the larger side too, so both directions turn
    // at the same rate.
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical_R"), -0.025f);
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -3.2f);

    loop.RunFrame();  // no movement this frame
    // Movement belongs to a single frame and must not carry over into the next.
    EXPECT_EQ(input.GetAxis("Horizontal_R"), 0.0f);
}

TEST_F(InputDesktop, FreeMouseIsAFingerAndCaughtMouseFires) {
    inject.MoveMouseTo({100, 200});
    inject.PressMouse(engine::MouseButton::Left);
    loop.RunFrame();
    // While the cursor is free, the left button acts as a touch and does not fire.
    EXPECT_FALSE(input.GetButton("Fire"));
    ASSERT_EQ(input.Raw().Touches().size(), 1u);
    EXPECT_EQ(input.Raw().Touches()[0].FingerId, 0);
    EXPECT_EQ(input.Raw().Touches()[0].Position, (engine::Vec2{100, 200}));

    // Catching the pointer cancels the finger and hands the button to the game.
    input.SetCursorLocked(true);
    loop.RunFrame();
    // The cancelled touch stays listed for this one frame, so its users can see it end; after the
    // next frame the list is empty.
    EXPECT_EQ(input.Raw().Touches()[0].Phase, engine::TouchPhase::Cancelled);
    // The button was pressed before the lock and is still held, so it counts without a new press.
    EXPECT_TRUE(input.GetButton("Fire"));
    inject.PressMouse(engine::MouseButton::Right);
    loop.RunFrame();
    EXPECT_TRUE(input.Raw().Touches().empty());
    // One mouse button feeds two game buttons, and both must report the press in the same frame.
    EXPECT_TRUE(input.GetButtonDown("Aim"));
    EXPECT_TRUE(input.GetButtonDown("Fire2"));
}

TEST_F(InputDesktop, DeveloperKeysAreRecognisedAndBoundToNothingElse) {
    std::vector<std::string> heard;
    engine::Object listener;
    input.DeveloperKey.Add(listener, [&](const std::string& combo) { heard.push_back(combo); });

    // The hold key goes down a frame before C, so it is heard first by itself and then as part of
    // the combination.
    inject.PressKey("M");
    loop.RunFrame();
    inject.PressKey("C");
    loop.RunFrame();
    EXPECT_TRUE(input.DeveloperKeyDown("M+C"));
    // Once M is released, P is reported as a plain key and not as M+P.
    inject.ReleaseKey("M");
    inject.ReleaseKey("C");
    inject.PressKey("P");
    inject.PressKey("Keypad -");
    loop.RunFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"M", "M+C", "P", "Keypad -"}));

    // Goes through the loaded tables, so names added to the file later are covered as well. P and
    // the keypad minus are still down at this point.
    for (const auto& [name, b] : input.CurrentBindings().Game.Buttons) EXPECT_FALSE(input.GetButton(name)) << name;
    for (const auto& [name, b] : input.CurrentBindings().Game.Axes) EXPECT_EQ(input.GetAxis(name), 0.0f) << name;
}

TEST_F(InputDesktop, WrapperTableAndWidgetKeysAreReadApart) {
    inject.Scroll({0, 2});
    inject.PressMouse(engine::MouseButton::Middle);
    inject.PressKey("F");
    loop.RunFrame();
    // Two wheel steps at 0.1 each.
    EXPECT_FLOAT_EQ(input.WrapperAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(input.WrapperButton("Pan"));
    // The name exists for the wrapper only; asking the game's own table gives false rather than an
    // error.
    EXPECT_FALSE(input.GetButton("Pan"));
    EXPECT_TRUE(input.WidgetKeyDown("GetIn"));
    EXPECT_EQ(input.KeyLabel("GetIn"), "F");
    EXPECT_EQ(input.KeyLabel("Jump"), "Space");
    // A name without a key gives an empty label, so a caller can show it without checking first.
    EXPECT_EQ(input.KeyLabel("Reset"), "");
}

TEST(InputWithoutSystem, ReadsZeroAndFalse) {
    engine::SimulatedClock clock;
    // The world has no input system here, so the static reads have to fall back to neutral values,
    // with the cursor reported as visible.
    engine::World world(clock);
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(engine::Input::GetButtonDown("Jump"));
    EXPECT_TRUE(engine::Input::Touches().empty());
    EXPECT_TRUE(engine::Input::CursorVisible());
}
