// Went-down and went-up by rendered frame, and the latch that keeps a went-down for the physics
// step when a frame runs no step.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/bindings.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "input_fixture.h"

namespace {

engine::Bindings JumpOnSpace() {
    return engine::ParseBindings(R"({"game": {"buttons": {"Jump": {"keys": ["Space"]}}}})", "test.json");
}

// Records what frame and step readers see of "Jump".
class JumpReader final : public engine::Component {
public:
    std::vector<bool> FrameDowns, StepDowns;
    std::vector<std::uint64_t> StepFrames;

private:
    void OnFrame() override { FrameDowns.push_back(engine::InputSystem::Current()->GetButtonDown("Jump")); }
    void OnStep() override {
        StepDowns.push_back(engine::InputSystem::Current()->GetButtonDown("Jump"));
        StepFrames.push_back(engine::Time::FrameCount());
    }
};

class InputWentDown : public InputFixture {
protected:
    InputWentDown() : InputFixture(JumpOnSpace()) {}
};

}  // namespace

TEST_F(InputWentDown, LastsOneFrameAndHeldFollowsTheKey) {
    inject.PressKey("Space");
    loop.RunFrame();
    EXPECT_TRUE(input.Raw().KeyDown(engine::ScancodeFromName("Space")));
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButton("Jump"));
    EXPECT_FALSE(input.Virtual().ButtonExists("Jump"));  // the desktop registers nothing

    loop.RunFrame();
    EXPECT_FALSE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButton("Jump"));

    inject.ReleaseKey("Space");
    loop.RunFrame();
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButton("Jump"));
    loop.RunFrame();
    EXPECT_FALSE(input.GetButtonUp("Jump"));
}

TEST_F(InputWentDown, TapBetweenFramesIsStillSeen) {
    inject.PressKey("Space");
    inject.ReleaseKey("Space");
    loop.RunFrame();
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FALSE(input.GetButton("Jump"));
}

// Both sources of a button: a desktop key (0) and a widget pressing the virtual button (1).
class InputWentDownForSteps : public InputWentDown, public ::testing::WithParamInterface<int> {
protected:
    void Press() {
        if (GetParam() == 0)
            inject.PressKey("Space");
        else
            input.Virtual().SetButtonDown("Jump");
    }
};

TEST_P(InputWentDownForSteps, FrameWithoutStepKeepsItForTheNextStep) {
    auto& reader = world.CreateObject("Reader").Add<JumpReader>();
    // At 60 frames a second and 50 steps, frame 1 runs no step and frame 2 runs one.
    Press();
    loop.RunFrame();
    ASSERT_TRUE(reader.StepDowns.empty());
    loop.RunFrame();
    ASSERT_EQ(reader.StepDowns.size(), 1u);
    EXPECT_TRUE(reader.StepDowns[0]);
    EXPECT_EQ(reader.FrameDowns, (std::vector<bool>{true, false}));

    loop.RunFrames(3);
    for (std::size_t i = 1; i < reader.StepDowns.size(); ++i) EXPECT_FALSE(reader.StepDowns[i]) << i;
}

TEST_P(InputWentDownForSteps, OnlyTheFirstOfSeveralStepsSeesIt) {
    auto& reader = world.CreateObject("Reader").Add<JumpReader>();
    Press();
    clock.Advance(0.05);
    world.RunFrame(0.05f);  // a long frame: two steps
    ASSERT_EQ(reader.StepDowns.size(), 2u);
    EXPECT_TRUE(reader.StepDowns[0]);
    EXPECT_FALSE(reader.StepDowns[1]);
    EXPECT_EQ(reader.FrameDowns, (std::vector<bool>{true}));
}

TEST_P(InputWentDownForSteps, PressWhileStoppedDoesNotActOnResuming) {
    auto& reader = world.CreateObject("Reader").Add<JumpReader>();
    engine::Time::SetTimeScale(0);
    Press();
    loop.RunFrames(3);
    EXPECT_TRUE(reader.StepDowns.empty());
    EXPECT_EQ(reader.FrameDowns.front(), true);  // the menu still sees it
    engine::Time::SetTimeScale(1);
    loop.RunFrames(3);
    ASSERT_FALSE(reader.StepDowns.empty());
    for (bool down : reader.StepDowns) EXPECT_FALSE(down);
}

INSTANTIATE_TEST_SUITE_P(InputKeyAndWidget, InputWentDownForSteps, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Key" : "Widget"; });
