/*
 * Drives an arm and a head through the animator's IK callback and measures the bones afterwards. A
 * test fills in the fields of Grip, runs the stage for one short step, and Grip passes those
 * values to the animator from inside OnIk.
 */
#include <gtest/gtest.h>

#include "figure.h"

using namespace engine;
using namespace animation_test;

namespace {

class Grip final : public Component {
public:
    Vec3 Goal{0};
    Vec3 Hint{0};
    Vec3 LookAt{0};
    float Weight = 1;
    bool Look = false;
    int Passes = 0;

private:
    // Sets goals and weights anew on each call, since weights last for one pass only; the hint
    // keeps weight 1 even when Weight is 0.
    void OnIk(int layer) override {
        ++Passes;
        auto* animator = Get<Animator>();
        animator->SetIkPosition(IkGoal::LeftHand, Goal);
        animator->SetIkPositionWeight(IkGoal::LeftHand, Weight);
        animator->SetIkHintPosition(IkHint::LeftElbow, Hint);
        animator->SetIkHintPositionWeight(IkHint::LeftElbow, 1);
        if (Look) {
            animator->SetLookAtPosition(LookAt);
            animator->SetLookAtWeight(1, 0.2f, 2.5f, 0, 0.5f);  // head weight clamps to 1
        }
    }
};

class AnimationIk : public ::testing::Test {
protected:
    Stage stage;
    // The members below are initialised in order of declaration, each from earlier ones, so the
    // stage must stay first and body before the rest.
    SceneObject& body = stage.Figure();
    Animator& animator = body.Add<Animator>();
    Grip& grip = body.Add<Grip>();
    SceneObject& hand = *body.Find(UpperArmL + "/forearm.L/hand.L");
    SceneObject& shoulder = *body.Find(UpperArmL);

    void SetUp() override {
        AnimatorController c;
        auto& base = c.AddLayer("Base");
        // OnIk is called only for layers with this flag; without it Grip would never run.
        base.IkPass = true;
        base.AddState("Idle", Motion::Single(Hold("Idle", Hips, {0, 1, 0})));
        animator.SetController(Finish(std::move(c)));
    }
};

TEST_F(AnimationIk, HandReachesAReachableGoalWithTheElbowTowardTheHint) {
    const Vec3 a = shoulder.Position();
    // This goal is about 0.41 m from the shoulder, within the arm's 0.55 m, so the elbow has to
    // bend.
    grip.Goal = a + Vec3(-0.2f, -0.3f, 0.2f);
    grip.Hint = a + Vec3(-0.3f, -0.5f, -0.3f);
    stage.Run(0.02f);
    EXPECT_LT(glm::length(hand.Position() - grip.Goal), 1e-3f);
    const Vec3 elbow = body.Find(UpperArmL + "/forearm.L")->Position();
    EXPECT_LT(elbow.z, a.z);                           // bent toward the hint behind
    EXPECT_NEAR(glm::length(elbow - a), 0.3f, 1e-4f);  // bones keep their lengths
}

TEST_F(AnimationIk, FarGoalLeavesTheArmStraightTowardIt) {
    const Vec3 a = shoulder.Position();
    grip.Goal = a + Vec3(0, 0, 2);
    stage.Run(0.02f);
    const Vec3 reach = hand.Position() - a;
    // The goal is 2 m away, so the hand stops at full reach: 0.3 m of upper arm plus 0.25 m of
    // forearm.
    EXPECT_NEAR(glm::length(reach), 0.55f, 1e-3f);
    EXPECT_GT(glm::normalize(reach).z, 0.999f);
}

TEST_F(AnimationIk, WeightsLastOnePassAndLookAtTurnsTheHead) {
    grip.Goal = shoulder.Position() + Vec3(0, -0.3f, 0.3f);
    grip.Look = true;
    grip.LookAt = body.Find(Head)->Position() + Vec3(5, 0, 0);
    stage.Run(0.02f);
    EXPECT_EQ(grip.Passes, 1);
    EXPECT_GT((body.Find(Head)->Rotation() * VecForward).x, 0.5f);
    // With weight 0 the pose animates freely again: the bones return to their rest.
    grip.Weight = 0;
    grip.Look = false;
    // Idle is built for the hips alone, so the arm is put to rest by hand; the exact comparison
    // then catches any turn made by a zero-weight pass.
    body.Find(UpperArmL)->SetLocalRotation(IdentityQuat());
    body.Find(UpperArmL + "/forearm.L")->SetLocalRotation(IdentityQuat());
    stage.Run(0.02f);
    EXPECT_EQ(body.Find(UpperArmL)->LocalRotation(), IdentityQuat());
}

TEST_F(AnimationIk, NonFiniteGoalIsIgnored) {
    LogCapture log;
    // One non-finite component is enough for the goal to be dropped, with a log message naming the
    // object.
    grip.Goal = Vec3(std::nanf(""), 0, 0);
    stage.Run(0.02f);
    EXPECT_TRUE(std::isfinite(hand.Position().x));
    EXPECT_TRUE(log.Has("'Body'"));
}

TEST_F(AnimationIk, EveryIkLayerReachesTheExtraReceivers) {
    class Counter final : public Component {
    public:
        std::vector<int> Layers;

    private:
        void OnIk(int layer) override { Layers.push_back(layer); }
    };
    auto& model = body.AddChild("Model");
    auto& counter = model.Add<Counter>();
    AnimatorController c;
    auto& base = c.AddLayer("Base");
    base.IkPass = true;
    base.AddState("Idle", Motion::Single(Hold("Idle", Hips, {0, 1, 0})));
    auto& upper = c.AddLayer("Upper");
    upper.IkPass = true;
    upper.Mask = {Spine};
    upper.AddState("Aim", Motion::Single(Hold("Aim", Spine, {0, 0.1f, 0})));
    c.AddLayer("NoIk").AddState("Still", Motion::Single(Hold("Still", Hips, {0, 1, 0})));
    animator.SetController(Finish(std::move(c)));
    // Counter sits on a child, so it has to be registered, while Grip on the animator's own object
    // does not. Layers 0 and 1 have the IK pass and layer 2 has not, hence two calls each.
    animator.AddIkReceiver(model);
    stage.Run(0.02f);
    EXPECT_EQ(counter.Layers, (std::vector<int>{0, 1}));
    EXPECT_EQ(grip.Passes, 2);
}

}  // namespace
