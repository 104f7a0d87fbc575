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
    void Release() {
        if (GetParam() == 0)
            inject.ReleaseKey("Space");
        else
            input.Virtual().SetButtonUp("Jump");
    }
    void RunFrameOf(double seconds) {
        clock.Advance(seconds);
        world.RunFrame(static_cast<float>(seconds));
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

// A routine waiting for the next step resumes inside it, after the step's solve.
class StepWaiter final : public engine::Component {
public:
    std::vector<bool> Downs, Ups;
    void Begin() { StartRoutine(Watch()); }

private:
    engine::Routine Watch() {
        while (true) {
            co_await engine::NextStep{};
            Downs.push_back(engine::InputSystem::Current()->GetButtonDown("Jump"));
            Ups.push_back(engine::InputSystem::Current()->GetButtonUp("Jump"));
        }
    }
};

TEST_P(InputWentDownForSteps, StepWaitsSeeItOnceLikeStepHooks) {
    struct Case {
        const char* Name;
        std::vector<double> Frames;  // seconds of each frame after the press; steps are 0.02 s
        std::vector<bool> Downs;     // what the step waits read, step by step
    };
    const Case cases[] = {
        {"a frame without a step, then one step", {0.015, 0.015}, {true}},
        {"a long frame of two steps", {0.05}, {true, false}},
        {"two frames without a step, then two steps", {0.005, 0.005, 0.035}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& waiter = world.CreateObject("Waiter").Add<StepWaiter>();
        // End a frame exactly on a step, so every case starts alike.
        const auto& clocks = world.Clocks();
        RunFrameOf(clocks.FixedTime + engine::Time::FixedStep - clocks.GameTime);
        waiter.Begin();
        Press();
        for (double seconds : c.Frames) RunFrameOf(seconds);
        EXPECT_EQ(waiter.Downs, c.Downs);

        Release();
        RunFrameOf(0.05);
        ASSERT_GE(waiter.Ups.size(), c.Downs.size() + 2);
        EXPECT_TRUE(waiter.Ups[c.Downs.size()]);
        EXPECT_FALSE(waiter.Ups[c.Downs.size() + 1]);
        world.DestroyImmediate(waiter.Owner());
    }
}

INSTANTIATE_TEST_SUITE_P(InputKeyAndWidget, InputWentDownForSteps, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Key" : "Widget"; });
