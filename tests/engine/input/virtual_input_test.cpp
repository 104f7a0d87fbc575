/*
 * Checks the registry of named virtual axes and buttons, first alone and then through a
 * ButtonHandler in a running world. Widgets write through the handle they got on registering,
 * while readers ask by name, so the tests look at what happens when handle and name no longer
 * belong together. The handler test reads through the input system and needs a frame after each
 * press or release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/button_handler.h"
#include "engine/input/virtual_input.h"
#include "input_fixture.h"

namespace {

// Collects error log lines while it lives and mutes the console meanwhile. The listener captures
// this, so the object has to stay where it was built, and the destructor removes the listener
// before the lines go away.
struct ErrorLines {
    ErrorLines() {
        engine::log::SetConsole(false);
        id = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) lines.emplace_back(text);
        });
    }
    ~ErrorLines() {
        engine::log::RemoveListener(id);
        engine::log::SetConsole(true);
    }
    std::vector<std::string> lines;
    int id;
};

}  // namespace

TEST(InputRegistry, SecondRegistrationLogsAndKeepsTheFirst) {
    engine::VirtualInput registry;
    ErrorLines errors;
    auto first = registry.RegisterAxis("Horizontal");
    // The loser still gets a usable handle rather than null, so a widget can go on writing to it
    // without a check.
    auto second = registry.RegisterAxis("Horizontal");
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Horizontal"), std::string::npos);
    EXPECT_EQ(registry.Axis("Horizontal"), first);

    first->Update(0.25f);
    second->Update(-1.0f);  // reaches nobody
    EXPECT_FLOAT_EQ(registry.GetAxis("Horizontal"), 0.25f);

    auto button = registry.RegisterButton("Jump");
    auto shadow = registry.RegisterButton("Jump");
    EXPECT_EQ(errors.lines.size(), 2u);
    shadow->Pressed();
    // Begins a frame before reading, so that a press through the second handle would have had its
    // chance to show.
    registry.BeginFrame();
    EXPECT_FALSE(registry.GetButton("Jump"));
    EXPECT_EQ(registry.Button("Jump"), button);
}

TEST(InputRegistry, RemovalIsByNameAndToleratesAbsentNames) {
    engine::VirtualInput registry;
    auto axis = registry.RegisterAxis("Horizontal_R");
    axis->Update(7.5f);  // not clamped
    EXPECT_FLOAT_EQ(registry.GetAxis("Horizontal_R"), 7.5f);
    EXPECT_TRUE(registry.AxisExists("Horizontal_R"));

    registry.RemoveAxis("Horizontal_R");
    // Removing a name twice, or one that was never registered, does nothing.
    registry.RemoveAxis("Horizontal_R");
    registry.RemoveButton("Never");
    EXPECT_FALSE(registry.AxisExists("Horizontal_R"));
    EXPECT_EQ(registry.Axis("Horizontal_R"), nullptr);
    axis->Update(1.0f);  // the widget still holds its handle; nobody reads it
    // An absent axis reads 0, neither the last 7.5 nor the 1 just written to the old handle.
    EXPECT_EQ(registry.GetAxis("Horizontal_R"), 0.0f);

    // The name is free again for the next widget.
    auto next = registry.RegisterAxis("Horizontal_R");
    next->Update(-3.0f);
    EXPECT_FLOAT_EQ(registry.GetAxis("Horizontal_R"), -3.0f);
}

TEST(InputRegistry, UnknownNamesReadZeroAndFalse) {
    engine::VirtualInput registry;
    EXPECT_EQ(registry.GetAxis("Nope"), 0.0f);
    EXPECT_FALSE(registry.GetButton("Nope"));
    EXPECT_FALSE(registry.GetButtonDown("Nope"));
    EXPECT_FALSE(registry.GetButtonUp("Nope"));
    EXPECT_FALSE(registry.ButtonExists("Nope"));
}

using InputButtonHandler = InputFixture;

TEST_F(InputButtonHandler, PressesAndReleasesNamedButtonsAndLetsGoWhenDisabled) {
    auto& object = world.CreateObject("Fire");
    auto& handler = object.Add<engine::ButtonHandler>();
    handler.Press("Aim");
    handler.Press("Fire");
    loop.RunFrame();
    EXPECT_TRUE(input.GetButton("Aim"));
    EXPECT_TRUE(input.GetButtonDown("Fire"));
    EXPECT_TRUE(input.Virtual().ButtonExists("Fire"));  // pressing registers an absent name

    // Only Aim is released here; Fire stays held so that the deactivation below has something to
    // let go of.
    handler.Release("Aim");
    loop.RunFrame();
    EXPECT_FALSE(input.GetButton("Aim"));
    EXPECT_TRUE(input.GetButtonUp("Aim"));
    EXPECT_TRUE(input.GetButton("Fire"));

    // No Release call follows: deactivating the object must itself release what the handler still
    // holds, and readers get an ordinary went-up for it.
    object.SetActive(false);
    loop.RunFrame();
    EXPECT_FALSE(input.GetButton("Fire"));
    EXPECT_TRUE(input.GetButtonUp("Fire"));

    handler.Name = "Lean";
    handler.SetAxisNegativeState();
    // The axis takes the handler's Name and reads -1 at once, with no frame in between.
    EXPECT_FLOAT_EQ(input.GetAxis("Lean"), -1.0f);
}
