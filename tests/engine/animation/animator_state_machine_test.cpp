/*
 * Checks how an Animator moves between states: conditions, triggers, fades, exit times, speeds,
 * behaviours and the errors for wrong names. A test assembles a controller, sets parameters, runs
 * the stage and then reads the current state's name and normalised time, which counts loops of the
 * clip instead of seconds. The three clips of the fixture differ in length and looping, and the
 * expected times are worked out from those lengths. Conditions take effect when frames run, so a
 * parameter change is followed by a Run before the state is read.
 */
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "figure.h"

using namespace engine;
using namespace animation_test;

namespace {

// Counts callbacks through pointers into the test's own variables. An animator works on its own
// instance of the behaviour, so plain members would count out of the test's sight, while copied
// pointers still lead to the same totals. The pointers are followed unchecked and must be set
// before the behaviour is added.
struct Counting : StateBehaviour {
    int* Enters = nullptr;
    int* Updates = nullptr;
    int* MachineEnters = nullptr;
    float* LastTime = nullptr;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++*Enters; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override {
        ++*Updates;
        *LastTime = state.NormalizedTime;
    }
    void OnStateMachineEnter(Animator&, int) override { ++*MachineEnters; }
};

class AnimationStateMachine : public ::testing::Test {
protected:
    Stage stage;
    SceneObject& body = stage.Figure();
    Animator& animator = body.Add<Animator>();
    // The lengths matter to the tests: one second of play is 1.0 in normalised time for idle but
    // 0.5 for walk. The landing clip lasts half a second and does not loop.
    ClipHandle idle = Hold("Idle", Hips, {0, 1, 0}, 1);
    ClipHandle walk = Hold("Walk", Hips, {0, 0.9f, 0}, 2);
    ClipHandle once = Hold("Land", Hips, {0, 0.8f, 0}, 0.5f, false);
};

TEST_F(AnimationStateMachine, TriggerCrossFadesAndStaysSetUntilConsumed) {
    AnimatorController c;
    c.AddTrigger("Die");
    c.AddBool("Allowed");
    auto& base = c.AddLayer("Base");
    base.AddState("Grounded", Motion::Single(idle));
    base.AddState("Death", Motion::Single(once));
    base.AddTransition("", "Death").When("Die").When("Allowed").Fade(0.2f);
    animator.SetController(Finish(std::move(c)));

    animator.SetTrigger("Die");
    stage.Run(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Grounded");  // the bool holds it back; the trigger waits
    animator.SetBool("Allowed", true);
    // Five frames cover about half of the 0.2 s fade, so the checks below see it under way. The
    // next 0.2 s carry it past its end.
    stage.Run(0.1f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "Grounded");  // during a fade "current" is the source
    EXPECT_EQ(animator.NextStateInfo().ShortName, "Death");
    stage.Run(0.2f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "Death");
    // Consumed: setting the bool again does not restart the state.
    const float time = animator.CurrentStateInfo().NormalizedTime;
    // Allowed is still true and Die is not set again, so a rising time shows that Death simply
    // plays on.
    stage.Run(0.1f);
    EXPECT_GT(animator.CurrentStateInfo().NormalizedTime, time);
}

TEST_F(AnimationStateMachine, IntConditionsIncludeNegativesAndInequality) {
    struct Case {
        int Melee;
        const char* Expected;
    };
    // A transition needs all of its conditions. 0 meets Equals and punches; 125 is not 0 and
    // exceeds 100, so it smashes; -1 and -2 are not 0 either but fail Greater, so the state stays
    // Grounded.
    for (auto [melee, expected] : {Case{0, "Punch"}, Case{-1, "Grounded"}, Case{125, "Smash"}, Case{-2, "Grounded"}}) {
        AnimatorController c;
        c.AddInt("Melee", -2);
        c.AddBool("DoMelee");
        auto& base = c.AddLayer("Base");
        base.AddState("Grounded", Motion::Single(idle));
        base.AddState("Punch", Motion::Single(once));
        base.AddState("Smash", Motion::Single(once));
        base.AddTransition("Grounded", "Punch").When("DoMelee").When("Melee", ConditionMode::Equals, 0);
        base.AddTransition("Grounded", "Smash")
            .When("DoMelee")
            .When("Melee", ConditionMode::NotEqual, 0)
            .When("Melee", ConditionMode::Greater, 100);
        // Each case sets a new controller on the same animator, so it starts again from Grounded
        // and from the default parameters, whatever state the case before ended in.
        animator.SetController(Finish(std::move(c)));
        animator.SetBool("DoMelee", true);
        animator.SetInteger("Melee", melee);
        stage.Run(0.04f);
        EXPECT_EQ(animator.CurrentStateName(), expected) << "Melee " << melee;
    }
}

TEST_F(AnimationStateMachine, ExitTimeAndNormalisedTimeCountLoops) {
    AnimatorController c;
    auto& base = c.AddLayer("Base");
    base.AddState("Land", Motion::Single(once));
    base.AddState("Walk", Motion::Single(walk));
    // Exit time is in normalised units: 1 means one full play of the 0.5 s clip. The state is
    // therefore still Land after 0.4 s and has become Walk by 0.6 s.
    base.AddTransition("Land", "Walk").Exit(1);
    animator.SetController(Finish(std::move(c)));
    stage.Run(0.4f);
    EXPECT_EQ(animator.CurrentStateName(), "Land");
    stage.Run(0.2f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    stage.Run(4.5f);  // a 2 s loop, played 2.25 times and a bit
    const auto info = animator.CurrentStateInfo();
    // Walk began at about 0.5 s and has played some 4.6 s by now. Divided by its length of 2 s
    // that is 2.3: whole loops are kept in the count, not wrapped away.
    EXPECT_NEAR(info.NormalizedTime, 2.3f, 0.1f);
    EXPECT_TRUE(info.Loop);
    auto clips = animator.CurrentClips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FLOAT_EQ(clips[0].Clip->Length, 2.0f);
}

TEST_F(AnimationStateMachine, AnyStateMayReenterItsTarget) {
    AnimatorController c;
    c.AddTrigger("Hit");
    auto& base = c.AddLayer("Base");
    base.AddState("Idle", Motion::Single(idle));
    base.AddState("Flinch", Motion::Single(walk));
    base.AddTransition("", "Flinch").When("Hit").ToSelf();
    animator.SetController(Finish(std::move(c)));
    animator.SetTrigger("Hit");
    // One second of the 2 s clip brings Flinch to about 0.5. After the second trigger two frames
    // give only 0.02, so a time under 0.05 can come from nothing but a restart.
    stage.Run(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Flinch");
    EXPECT_GT(animator.CurrentStateInfo().NormalizedTime, 0.4f);
    animator.SetTrigger("Hit");
    stage.Run(0.04f);
    EXPECT_LT(animator.CurrentStateInfo().NormalizedTime, 0.05f);
}

TEST_F(AnimationStateMachine, StateSpeedFromAParameterMayBeNegative) {
    AnimatorController c;
    c.AddFloat("ShootSpeed", 1);
    c.AddLayer("Base").AddState("Shoot", Motion::Single(walk)).SpeedFrom("ShootSpeed");
    animator.SetController(Finish(std::move(c)));
    animator.SetFloat("ShootSpeed", 2);
    // At speed 2 one second covers the whole 2 s clip, giving 1.0. At -1 the next second runs back
    // through half of it, giving 0.5.
    stage.Run(1);
    EXPECT_NEAR(animator.CurrentStateInfo().NormalizedTime, 1.0f, 0.03f);
    animator.SetFloat("ShootSpeed", -1);
    stage.Run(1);
    EXPECT_NEAR(animator.CurrentStateInfo().NormalizedTime, 0.5f, 0.03f);
}

TEST_F(AnimationStateMachine, UnknownNamesAreErrorsThatNameThem) {
    AnimatorController c;
    c.AddFloat("Forward");
    c.AddLayer("Base").AddState("Grounded", Motion::Single(idle));
    animator.SetController(Finish(std::move(c)));
    // Returns the text of the thrown Error, or a fixed text when nothing is thrown. That text
    // contains none of the names searched for, so a call that fails to throw also fails the check.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { animator.SetFloat("Froward", 1); }).find("'Froward'"), std::string::npos);
    EXPECT_NE(message([&] { animator.SetBool("Forward", true); }).find("'Forward' is a float"), std::string::npos);
    EXPECT_NE(message([&] { animator.Play("Swim"); }).find("'Swim'"), std::string::npos);
    // A hash has no spelling to quote, so the message is searched for the name of the object
    // instead.
    EXPECT_NE(message([&] { animator.SetTrigger(AnimatorHash("Nope")); }).find("Body"), std::string::npos);

    AnimatorController bad;
    bad.AddLayer("Base").AddState("A", Motion::Single(idle));
    // Adding the transition is expected to pass although B does not exist yet. The target is
    // looked up in Finish, and so is the blend parameter below, which lets states be declared in
    // any order.
    bad.Layers[0].AddTransition("A", "B");
    EXPECT_NE(message([&] { Finish(bad); }).find("'B'"), std::string::npos);
    AnimatorController badTree;
    badTree.AddLayer("Base").AddState("Move", Motion::Blend1D("Speed", {{idle, 0}, {walk, 1}}));
    EXPECT_NE(message([&] { Finish(badTree); }).find("'Speed'"), std::string::npos);
}

TEST_F(AnimationStateMachine, DisablingFreezesAndRebindResets) {
    AnimatorController c;
    c.AddBool("Crouch");
    // No transition uses this trigger, so nothing can consume it and it must still be set when the
    // animator is enabled again.
    c.AddTrigger("Reset");
    auto& base = c.AddLayer("Base");
    base.AddState("Walk", Motion::Single(walk));
    animator.SetController(Finish(std::move(c)));
    EXPECT_TRUE(animator.IsInitialized());
    stage.Run(0.5f);
    const float time = animator.CurrentStateInfo().NormalizedTime;
    animator.SetEnabled(false);
    animator.SetBool("Crouch", true);  // writable while disabled
    animator.SetTrigger("Reset");
    stage.Run(0.5f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().NormalizedTime, time);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetBool("Crouch"));
    EXPECT_TRUE(animator.GetBool("Reset"));
    animator.Rebind();
    EXPECT_FALSE(animator.GetBool("Crouch"));
    stage.Run(0.02f);
    // The clip had reached about 0.25 before. One frame from the start of a 2 s clip is 0.01, so
    // the bound shows that Rebind rewound the state as well as the parameters.
    EXPECT_LT(animator.CurrentStateInfo().NormalizedTime, 0.02f);
    // Initialised requires both an active object and a controller: the first check takes away the
    // activity, the second, with the object active again, the controller.
    body.SetActive(false);
    EXPECT_FALSE(animator.IsInitialized());
    body.SetActive(true);
    animator.SetController(nullptr);
    EXPECT_FALSE(animator.IsInitialized());
}

TEST_F(AnimationStateMachine, BehavioursEnterAtTransitionStartAndUpdateDuringIt) {
    int enters = 0, updates = 0, machineEnters = 0;
    float lastTime = -1;
    Counting counting;
    counting.Enters = &enters;
    counting.Updates = &updates;
    counting.MachineEnters = &machineEnters;
    counting.LastTime = &lastTime;
    AnimatorController c;
    c.AddTrigger("Shoot");
    auto& base = c.AddLayer("Base");
    base.AddState("Idle", Motion::Single(idle));
    base.AddState("Shoot", Motion::Single(walk)).AddBehaviour(counting);
    base.AddTransition("Idle", "Shoot").When("Shoot").Fade(0.5f);
    auto shared = Finish(std::move(c));
    animator.SetController(shared);
    auto& other = stage.Figure("Other");
    other.Add<Animator>().SetController(shared);  // its own instance: counts separately below

    stage.Run(0.1f);
    // Both animators share the controller and write to the same counters, one machine entry each.
    // Neither has left Idle, so no state has been entered.
    EXPECT_EQ(machineEnters, 2);
    EXPECT_EQ(enters, 0);
    animator.SetTrigger("Shoot");
    stage.Run(0.02f);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(animator.IsInTransition());
    // The count is taken after the entering frame, so the test does not settle whether that frame
    // updates too. The ten frames that follow end 0.22 s into a fade of 0.5 s.
    const int before = updates;
    stage.Run(0.2f);
    EXPECT_EQ(updates - before, 10);  // one per update, while still fading in
    EXPECT_GT(lastTime, 0);
}

TEST_F(AnimationStateMachine, DampedFloatsApproachWithoutOvershoot) {
    AnimatorController c;
    c.AddFloat("Forward");
    c.AddLayer("Base").AddState("Grounded", Motion::Single(idle));
    animator.SetController(Finish(std::move(c)));
    const int forward = AnimatorHash("Forward");
    // The last two arguments are the damping time and the time step. The value moves during the
    // call itself, so this test runs no frames.
    animator.SetFloat(forward, 1, 0.1f, 0.02f);
    const float first = animator.GetFloat(forward);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 0.5f);
    float last = first;
    // Fifty more steps of 0.02 s make about 1 s, ten times the damping time, which is enough to
    // come within 0.01 of the target. Each step must neither fall back nor pass 1.
    for (int i = 0; i < 50; ++i) {
        animator.SetFloat(forward, 1, 0.1f, 0.02f);
        EXPECT_GE(animator.GetFloat(forward), last);
        EXPECT_LE(animator.GetFloat(forward), 1.0f);
        last = animator.GetFloat(forward);
    }
    EXPECT_NEAR(last, 1, 0.01f);
}

}  // namespace
