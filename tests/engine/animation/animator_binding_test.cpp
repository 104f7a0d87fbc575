/*
 * Checks where an animator's output lands: on bones, or on the fields of a component such as Glow.
 * Each test builds a controller in code, turns it into a handle with Finish, hands that to the
 * animator and runs the stage for a set time before reading the result back.
 */
#include <gtest/gtest.h>

#include "engine/animation/animated_properties.h"
#include "figure.h"

using namespace engine;
using namespace animation_test;

namespace {

struct Swapper : StateBehaviour {
    // Points at the test's handle, so it can be set while that handle is still empty; null or an
    // empty handle means no swap.
    ControllerHandle* Next = nullptr;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        if (Next && *Next) animator.SetController(*Next);
    }
};

class Glow final : public Component, public AnimatedProperties {
public:
    float Alpha = 0;
    // Answers 0 for Alpha and -1 for a name it does not have; with one property, the write can
    // ignore the index and take x.
    int FindAnimatedProperty(std::string_view property) override { return property == "Alpha" ? 0 : -1; }
    void WriteAnimatedProperty(int, Vec4 value) override { Alpha = value.x; }
};

class AnimationBinding : public ::testing::Test {
protected:
    Stage stage;
};

TEST_F(AnimationBinding, BonesAreFollowedAfterReparentingAndFoundByRole) {
    auto& body = stage.Figure();
    auto& animator = body.Add<Animator>();
    AnimatorController c;
    c.AddLayer("Base").AddState("Lean", Motion::Single(Turn("Lean", Spine, 90, 1, false)));
    animator.SetController(Finish(std::move(c)));
    EXPECT_EQ(animator.Bone(HumanBone::LeftToes)->Name(), "toe.L");
    EXPECT_EQ(animator.Bone(HumanBone::Head), body.Find(Head));
    auto& seat = stage.world.CreateObject("Seat");
    SceneObject* spine = body.Find(Spine);
    spine->SetParent(&seat);  // code takes the bone elsewhere; the animator keeps driving it
    stage.Run(1.1f);
    EXPECT_NEAR(glm::degrees(glm::angle(spine->LocalRotation())), 90, 0.5f);
}

TEST_F(AnimationBinding, AnAnimatorCanDriveAnotherSkeletonOfTheSameNames) {
    auto& bike = stage.Figure("Bike");
    auto& player = stage.Figure("Player");
    auto& animator = bike.Add<Animator>();
    AnimatorController c;
    c.AddLayer("Base").AddState("Ride", Motion::Single(Hold("Ride", Hips, {0, 0.6f, 0})));
    animator.SetController(Finish(std::move(c)));
    SceneObject* playerRig = player.Find("metarig");
    playerRig->SetParent(&bike);  // now two "metarig" children: the bike's own comes first
    // Without this, "metarig" would resolve to the bike's own rig, and its hips would go to 0.6
    // instead of staying at 1.0.
    animator.SetSkeletonRoot(playerRig);
    stage.Run(0.02f);
    EXPECT_NEAR(playerRig->Find("hips")->LocalPosition().y, 0.6f, 1e-4f);
    EXPECT_NEAR(bike.Find(Hips)->LocalPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimationBinding, ReplacingTheControllerInsideAnUpdateWaitsForItsEnd) {
    auto& body = stage.Figure();
    auto& animator = body.Add<Animator>();
    ControllerHandle second;
    Swapper swapper;
    swapper.Next = &second;
    AnimatorController a;
    a.AddTrigger("Go");
    auto& base = a.AddLayer("Base");
    base.AddState("Idle", Motion::Single(Hold("Idle", Hips, {0, 1, 0})));
    base.AddState("Swap", Motion::Single(Hold("Swap", Hips, {0, 1, 0}))).AddBehaviour(swapper);
    base.AddTransition("Idle", "Swap").When("Go");
    AnimatorController b;
    b.AddLayer("Base").AddState("Other", Motion::Single(Hold("Other", Hips, {0, 2, 0})));
    second = Finish(std::move(b));
    animator.SetController(Finish(std::move(a)));
    animator.SetTrigger("Go");
    stage.Run(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Other");
    // Both states of the first controller hold the hips at 1, so a height of 2 shows the second
    // one in charge.
    EXPECT_NEAR(body.Find(Hips)->LocalPosition().y, 2, 1e-4f);
}

TEST_F(AnimationBinding, InterfaceStatesDrivePropertiesFromOpenAndBlink) {
    auto& panel = stage.world.CreateObject("Panel");
    auto& glow = panel.AddChild("Glow").Add<Glow>();
    auto& animator = panel.Add<Animator>();
    // The test sets the time scale to 0, where an animator on scaled time would not advance.
    animator.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    // Paths start at the animator's object: "Glow" is its child, and the empty path is the panel
    // itself.
    auto fade = [](const char* name, float from, float to, bool shown) {
        AnimationClip clip(name, 0.2f, false);
        clip.Property("Glow", "Alpha").Key(0, from).Key(0.2f, to);
        clip.Property("", "Active").Key(0, shown ? 1.0f : 0.0f);
        clip.Track("").Scale(0, Vec3(from)).Scale(0.2f, Vec3(to));
        return Share(std::move(clip));
    };
    AnimatorController c;
    c.AddBool("Open");
    c.AddTrigger("Blink");
    auto& base = c.AddLayer("Base");
    base.AddState("Closed", Motion::Single(fade("Closed", 0, 0, true)));
    base.AddState("Open", Motion::Single(fade("Open", 0, 1, true)));
    base.AddState("Blink", Motion::Single(fade("Blink", 1, 0.5f, true)));
    base.AddTransition("Closed", "Open").When("Open");
    base.AddTransition("Open", "Blink").When("Blink");
    base.AddTransition("Blink", "Open").Exit(1);
    animator.SetController(Finish(std::move(c)));
    Time::SetTimeScale(0);  // the game is paused behind the panel
    animator.SetBool("Open", true);
    stage.Run(0.3f);
    EXPECT_NEAR(glow.Alpha, 1, 1e-4f);
    EXPECT_NEAR(panel.LocalScale().x, 1, 1e-4f);
    animator.SetTrigger("Blink");
    stage.Run(0.1f);
    // Blink runs from 1 to 0.5 in 0.2 s, so after 0.1 s Alpha is near 0.75 and the exit back to
    // Open is not yet due.
    EXPECT_LT(glow.Alpha, 0.9f);
    // The scale is global and would stay 0 for later tests; the EXPECT checks above do not abort,
    // so this line is reached even when one fails.
    Time::SetTimeScale(1);
}

}  // namespace
