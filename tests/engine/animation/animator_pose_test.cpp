/*
 * Checks the bone poses, root motion and clip events that an Animator produces on a small figure.
 * A test builds an AnimatorController in code, passes it through Finish to SetController, steps
 * the stage by some frames, then reads bone transforms, the body's position or a probe component.
 * Of the two probes, one records the root motion callback and the other the events bound to it by
 * name. Each test gets a fresh stage and figure, but the time scale is static, so the tests that
 * set it to 0 put it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/clip_event_receiver.h"
#include "figure.h"

using namespace engine;
using namespace animation_test;

namespace {

class RootMotionReader final : public Component {
public:
    int Calls = 0;
    RootMotionFrame Last;

private:
    void OnRootMotion() override {
        ++Calls;
        Last = Get<Animator>()->RootMotion();
    }
};

class Tweak final : public Component {
public:
    int Starts = 0;
    float Value = 0;
    void StartTweak() { ++Starts; }
    void Smash(float v) { Value = v; }

private:
    void OnCreate() override {
        // The binding is by name on the owning object, so a clip event called StartTweak or Smash
        // finds this instance. Smash takes a float and receives the value stored with the event,
        // while StartTweak takes none.
        ClipEventReceiver::On(Owner()).Bind(*this, "StartTweak", &Tweak::StartTweak);
        ClipEventReceiver::On(Owner()).Bind(*this, "Smash", &Tweak::Smash);
    }
};

class AnimationPose : public ::testing::Test {
protected:
    Stage stage;
    // Members initialise in declaration order and these lean on the ones above: the stage makes
    // the figure, the figure takes the Animator and resolves the bone paths. The results of Find
    // are dereferenced at once, so the paths must exist in the figure.
    SceneObject& body = stage.Figure();
    Animator& animator = body.Add<Animator>();
    SceneObject& hips = *body.Find(Hips);
    SceneObject& chest = *body.Find(Chest);
    SceneObject& spine = *body.Find(Spine);

    // The root climbs a quarter of the distance it covers forward. Walk(2) over 1 s therefore
    // moves at 2 m/s along z and 0.5 m/s along y, the velocities the handler test expects.
    static ClipHandle Walk(float metresPerLoop, float length = 1) {
        AnimationClip clip("Walk", length, true);
        clip.Track(Hips).Position(0, {0, 1, 0});
        clip.RootPosition(0, {0, 0, 0}).RootPosition(length, {0, metresPerLoop * 0.25f, metresPerLoop});
        return Share(std::move(clip));
    }
};

TEST_F(AnimationPose, OneDimensionalTreeBlendsNeighbours) {
    AnimatorController c;
    c.AddFloat("Forward");
    c.AddLayer("Base").AddState("Grounded", Motion::Blend1D("Forward", {{Hold("Idle", Hips, {0, 1, 0}), 0},
                                                                        {Hold("Walk", Hips, {0, 0.9f, 0}), 0.4f},
                                                                        {Hold("Run", Hips, {0, 0.7f, 0}), 0.8f}}));
    animator.SetController(Finish(std::move(c)));
    struct Case {
        float Forward, Height;
    };
    // Beyond the thresholds the end child plays alone: -1 gives Idle's 1 and 1 gives Run's 0.7.
    // Between them the blend is linear: 0.2 is halfway from 0 to 0.4, so (1 + 0.9) / 2 = 0.95, and
    // 0.6 is halfway from 0.4 to 0.8, so (0.9 + 0.7) / 2 = 0.8.
    for (auto [forward, height] : {Case{-1, 1}, Case{0.2f, 0.95f}, Case{0.6f, 0.8f}, Case{1, 0.7f}}) {
        animator.SetFloat("Forward", forward);
        stage.Run(0.02f);
        EXPECT_NEAR(hips.LocalPosition().y, height, 1e-4f) << "Forward " << forward;
    }
}

TEST_F(AnimationPose, TwoDimensionalTreePlaysAChildAloneAtItsPoint) {
    AnimatorController c;
    c.AddFloat("X");
    c.AddFloat("Y");
    c.AddLayer("Base").AddState("Aim", Motion::Blend2D("X", "Y",
                                                       {{Hold("C", Hips, {0, 1, 0}), {0, 0}},
                                                        {Hold("F", Hips, {0, 1, 1}), {0, 1}},
                                                        {Hold("R", Hips, {1, 1, 0}), {1, 0}},
                                                        {Hold("L", Hips, {-1, 1, 0}), {-1, 0}}}));
    animator.SetController(Finish(std::move(c)));
    // This puts the point on R's own position (1, 0). A share of F would show in z, and a share of
    // C or L would pull x below 1.
    animator.SetFloat("X", 1);
    stage.Run(0.02f);
    EXPECT_NEAR(hips.LocalPosition().x, 1, 1e-4f);
    EXPECT_NEAR(hips.LocalPosition().z, 0, 1e-4f);
    animator.SetFloat("X", 0.5f);
    animator.SetFloat("Y", 0.5f);
    stage.Run(0.02f);
    // At (0.5, 0.5), midway between F and R, both must contribute. The loose bounds leave the
    // exact weights open.
    EXPECT_GT(hips.LocalPosition().x, 0.1f);
    EXPECT_GT(hips.LocalPosition().z, 0.1f);
}

TEST_F(AnimationPose, MaskedLayerDrivesOnlyTheUpperBody) {
    AnimatorController c;
    c.AddLayer("Base").AddState("Walk", Motion::Single(Turn("Sway", Hips, 0, 1)));
    auto& upper = c.AddLayer("Upper");
    upper.Mask = {Spine};
    upper.DefaultWeight = 0.5f;
    AnimationClip aim("Aim", 1, true);
    aim.Track(Spine).Euler(0, {0, 60, 0});
    // The hips track gives the mask something to hold back: the base layer keeps the hips at 0
    // degrees, so any leak of these 90 would show. On the spine the half weight takes 60 degrees
    // to 30.
    aim.Track(Hips).Euler(0, {0, 90, 0});
    upper.AddState("Aim", Motion::Single(Share(std::move(aim))));
    animator.SetController(Finish(std::move(c)));
    stage.Run(0.02f);
    EXPECT_NEAR(glm::degrees(glm::angle(spine.LocalRotation())), 30, 0.5f);  // half the layer
    EXPECT_NEAR(glm::angle(hips.LocalRotation()), 0, 1e-3f);                 // outside the mask
    EXPECT_EQ(chest.LocalRotation(), IdentityQuat());                        // no track: left alone
}

// A layer fading in from a state without motion starts from the pose below it, not the rest pose.
TEST_F(AnimationPose, LayerFadingInFromNothingStartsFromThePoseBelow) {
    AnimatorController c;
    c.AddBool("Aim");
    AnimationClip lean("Lean", 1, true);
    lean.Track(Spine).Euler(0, {0, 80, 0});
    c.AddLayer("Base").AddState("Walk", Motion::Single(Share(std::move(lean))));
    auto& upper = c.AddLayer("Upper");
    upper.Mask = {Spine};
    upper.AddState("Empty");
    AnimationClip aim("Aim", 1, true);
    aim.Track(Spine).Euler(0, {0, 40, 0});
    upper.AddState("Aim", Motion::Single(Share(std::move(aim))));
    upper.AddTransition("Empty", "Aim").When("Aim").Fade(1);
    animator.SetController(Finish(std::move(c)));
    // The upper layer is in its state without motion here, so the base's lean must show through
    // although the mask covers the spine.
    stage.Run(0.1f);
    EXPECT_NEAR(glm::degrees(glm::angle(spine.LocalRotation())), 80, 0.5f);
    animator.SetBool("Aim", true);
    stage.Run(0.5f);
    // Halfway between the base's 80 degrees and the layer's 40: never toward the rest pose.
    const float halfway = glm::degrees(glm::angle(spine.LocalRotation()));
    // Half of the 1 s fade has passed, so the angle should be near 60. A fade that began at the
    // figure's unrotated spine would be near 20, half of 40, and miss the lower bound.
    EXPECT_GT(halfway, 45);
    EXPECT_LT(halfway, 75);
    stage.Run(1);
    EXPECT_NEAR(glm::degrees(glm::angle(spine.LocalRotation())), 40, 0.5f);
}

TEST_F(AnimationPose, NonFinitePoseIsRefusedWithTheObjectNamed) {
    LogCapture log;
    AnimatorController c;
    c.AddFloat("Forward");
    c.AddLayer("Base").AddState("Grounded", Motion::Blend1D("Forward", {{Hold("Idle", Hips, {0, 1, 0}), 0},
                                                                        {Hold("Walk", Hips, {0, 0.5f, 0}), 1}}));
    animator.SetController(Finish(std::move(c)));
    animator.SetFloat("Forward", 0.5f);
    stage.Run(0.02f);
    // The even blend leaves the hips at 0.75. That differs from the rest height of 1 and from the
    // broken clip's other values, so a reset to rest would be noticed as well as a bad write.
    const Vec3 before = hips.LocalPosition();
    AnimationClip broken("Broken", 1);
    broken.Track(Hips).Position(0, {0, 1, 0});
    // The NaN is written straight into the track data after a valid key was added, and the handle
    // is then made with make_shared instead of Share.
    broken.Tracks[0].Positions[0].Value.y = std::nanf("");  // what a bad authoring tool might leave
    AnimatorController d;
    d.AddLayer("Base").AddState("Broken", Motion::Single(std::make_shared<const AnimationClip>(broken)));
    animator.SetController(Finish(std::move(d)));
    stage.Run(0.1f);
    EXPECT_EQ(hips.LocalPosition(), before);
    EXPECT_TRUE(log.Has("'Body'"));
    EXPECT_TRUE(log.Has("not finite"));
    EXPECT_EQ(log.Lines.size(), 1u);  // once, not every frame
}

TEST_F(AnimationPose, RootMotionMovesTheObjectWithoutAHandler) {
    // Tweak does not override OnRootMotion, so its presence must not count as handling the motion.
    body.Add<Tweak>();
    body.Add<RootMotionReader>().SetEnabled(false);  // a disabled handler handles nothing
    AnimatorController c;
    c.AddLayer("Base").AddState("Walk", Motion::Single(Walk(1.2f)));
    animator.SetController(Finish(std::move(c)));
    // The clip travels along its own z, and a quarter turn about y makes that world x, so the test
    // also covers turning root motion into the body's direction.
    body.SetRotation(Euler({0, 90, 0}));  // facing +x
    stage.Run(1);
    EXPECT_NEAR(body.Position().x, 1.2f, 0.03f);  // from the very first update
    animator.ApplyRootMotion = false;
    stage.Run(1);
    EXPECT_NEAR(body.Position().x, 1.2f, 0.03f);
    animator.ApplyRootMotion = true;
    // The first second gave 1.2 m and the second none. At double speed the third adds 2.4 m, which
    // makes 3.6 in total.
    animator.Speed = 2;  // a lasting speed scales the displacement
    stage.Run(1);
    EXPECT_NEAR(body.Position().x, 3.6f, 0.06f);
}

TEST_F(AnimationPose, RootMotionHandlerGetsEveryUpdateAndVerticalVelocity) {
    auto& reader = body.Add<RootMotionReader>();
    AnimatorController c;
    c.AddLayer("Base").AddState("Walk", Motion::Single(Walk(2)));
    animator.SetController(Finish(std::move(c)));
    animator.ApplyRootMotion = false;  // still called
    stage.Run(0.5f);
    // Half a second is 25 frames of 0.02 s, with one call in each.
    EXPECT_EQ(reader.Calls, 25);
    EXPECT_EQ(body.Position(), Vec3(0));  // the handler decides; the engine moves nothing
    EXPECT_NEAR(reader.Last.Velocity.z, 2, 1e-3f);
    EXPECT_NEAR(reader.Last.Velocity.y, 0.5f, 1e-3f);
    EXPECT_NEAR(reader.Last.Interval, 0.02f, 1e-6f);
    Time::SetTimeScale(0);
    stage.Run(0.1f);
    // Last held an interval of 0.02 before the pause, so a zero proves that the callback still
    // runs at time scale 0. The velocity must then be zero too, not the result of dividing by an
    // empty interval.
    EXPECT_EQ(reader.Last.Interval, 0);
    EXPECT_EQ(reader.Last.Velocity, Vec3(0));
    Time::SetTimeScale(1);
}

TEST_F(AnimationPose, UnscaledAnimatorsPlayWhilePaused) {
    AnimatorController c;
    c.AddLayer("Base").AddState("Pulse", Motion::Single(Hold("Pulse", Hips, {0, 1, 0}, 1)));
    animator.SetController(Finish(std::move(c)));
    animator.UpdateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    stage.Run(0.5f);
    // The clip lasts 1 s, so half a second of unscaled time is 0.5. On scaled time it would have
    // stayed at 0.
    EXPECT_NEAR(animator.CurrentStateInfo().NormalizedTime, 0.5f, 0.03f);
    Time::SetTimeScale(1);
}

TEST_F(AnimationPose, ClipEventsReachDisabledComponentsWithTheirValue) {
    auto& tweak = body.Add<Tweak>();
    tweak.SetEnabled(false);
    AnimationClip enter("Enter", 1, false);
    enter.Track(Hips).Position(0, {0, 1, 0});
    // The first run stops at 0.4 s, short of Smash. The second reaches 1.4 s, past the end of a
    // clip that does not loop, so StartTweak must not fire again. Nobody has no binding and has to
    // turn up in the log.
    enter.Event(0, "StartTweak").Event(0.5f, "Smash", 7).Event(0.75f, "Nobody");
    AnimatorController c;
    c.AddLayer("Base").AddState("Enter", Motion::Single(Share(std::move(enter))));
    animator.SetController(Finish(std::move(c)));
    LogCapture log;
    stage.Run(0.4f);
    EXPECT_EQ(tweak.Starts, 1);  // at the very start
    EXPECT_EQ(tweak.Value, 0);
    stage.Run(1);
    EXPECT_EQ(tweak.Value, 7);
    EXPECT_EQ(tweak.Starts, 1);
    EXPECT_TRUE(log.Has("'Nobody'"));
}

TEST_F(AnimationPose, LoopingEventsFireOncePerLoop) {
    auto& tweak = body.Add<Tweak>();
    AnimationClip step("Step", 0.5f, true);
    step.Track(Hips).Position(0, {0, 1, 0});
    step.Event(0.25f, "StartTweak");
    AnimatorController c;
    c.AddLayer("Base").AddState("Walk", Motion::Single(Share(std::move(step))));
    animator.SetController(Finish(std::move(c)));
    stage.Run(2.1f);
    // The event falls at 0.25, 0.75, 1.25 and 1.75 s. The next would come at 2.25, after the 2.1 s
    // that were run.
    EXPECT_EQ(tweak.Starts, 4);
}

}  // namespace
