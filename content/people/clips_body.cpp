// Whole-body moves: the super kick, the ground smash, death and getting up from the ground.
#include "content/people/clip_sets.h"
#include "content/people/pose.h"

namespace content::people {

using engine::Vec3;

namespace {

engine::AnimationClip Finish(engine::AnimationClip clip) {
    RootLine(clip, Vec3(0));
    return clip;
}

// Wind up on the left leg, the right knee chambers, the heel drives forward at 0.5 s, the leg
// snaps back and the foot comes down ahead.
engine::AnimationClip SuperKick() {
    KeyPose ready = Stand();
    ready.Plant(Left, -0.12f, 0.08f, -20).Plant(Right, 0.14f, -0.12f, 15);
    ready.Hips = {0, -0.06f, 0};
    ready.Arm(Right, 50, 15, 0, 100).Arm(Left, 45, 12, 0, 105);
    KeyPose chamber = ready;
    chamber.Hips = {-0.04f, -0.04f, -0.04f};
    chamber.Pelvis = {-12, -15, 0};
    chamber.Chest = {-8, 10, 0};
    chamber.Head = {8, -5, 0};
    chamber.Ankle[Right] = {0.1f, 0.55f, 0.05f};
    chamber.Foot[Right] = {10, 0, 0};
    chamber.Arm(Right, -30, 30, 0, 80).Arm(Left, 60, 20, 0, 90);
    KeyPose strike = chamber;
    strike.Hips = {-0.05f, -0.02f, -0.12f};
    strike.Pelvis = {-22, -20, 0};
    strike.Chest = {-6, 14, 0};
    strike.Ankle[Right] = {0.08f, 0.95f, 0.7f};
    strike.Foot[Right] = {-70, 0, 0};
    strike.Arm(Right, -45, 40, 0, 60).Arm(Left, 70, 25, 0, 70);
    KeyPose snap = Blend(chamber, strike, 0.3f);
    KeyPose down = ready;
    down.Plant(Right, 0.12f, 0.3f, 5);
    Timeline t(1.0f, false);
    t.Key(0, ready).Key(0.3f, chamber).Key(0.5f, strike).Key(0.6f, Blend(strike, chamber, 0.12f)).Key(0.75f, snap);
    t.Key(1.0f, down);
    return Finish(Bake("SuperKick", t));
}

// Leap a little, both fists overhead, slam the ground at 0.5 s (the Smash event), rise.
engine::AnimationClip GroundSmash() {
    KeyPose crouch = Stand();
    crouch.Hips = {0, -0.22f, 0};
    crouch.Pelvis = {20, 0, 0};
    crouch.Arm(Right, -30, 15, 0, 40).Arm(Left, -30, 15, 0, 40);
    KeyPose up = Stand();
    up.Hips = {0, 0.1f, 0};
    up.Chest = {-15, 0, 0};
    up.Head = {-5, 0, 0};
    up.Arm(Right, 175, -10, 0, 50).Arm(Left, 175, -10, 0, 50);
    up.Ankle[Left] = {-0.2f, 0.2f, 0.15f};  // over where they will land
    up.Ankle[Right] = {0.2f, 0.25f, 0.05f};
    up.Foot = {Vec3(30, 0, 0), Vec3(35, 0, 0)};
    KeyPose slam;
    slam.Hips = {0, -0.5f, 0.05f};
    slam.Pelvis = {35, 0, 0};
    slam.Spine = {15, 0, 0};
    slam.Chest = {20, 0, 0};
    slam.Head = {-25, 0, 0};
    slam.Plant(Left, -0.2f, 0.15f, -15).Plant(Right, 0.2f, 0.05f, 15);
    slam.Knee = {Vec3(-0.6f, 0, 1), Vec3(0.6f, 0, 1)};
    slam.Reach = {1, 1};
    slam.Wrist = {Vec3(-0.06f, 0.12f, 0.5f), Vec3(0.06f, 0.12f, 0.5f)};
    slam.Arm(Right, 70, 0, 0, 10, {-30, 0, 0}).Arm(Left, 70, 0, 0, 10, {-30, 0, 0});
    Timeline t(1.1f, false);
    t.Key(0, Stand()).Key(0.18f, crouch).Key(0.36f, up).Key(0.5f, slam).Hold(0.72f).Key(1.1f, Stand());
    engine::AnimationClip clip = Bake("GroundSmash", t);
    clip.Event(0.5f, "Smash");
    return Finish(std::move(clip));
}

// Lying on the back: head toward -z, belly up (the hips' forward points up).
KeyPose OnBack() {
    KeyPose p;
    p.Hips = {0, -0.84f, 0};
    p.Pelvis = {-90, 0, 0};
    p.Spine = {-4, 0, 0};
    p.Chest = {-4, 0, 4};
    p.Neck = {10, 0, 0};
    p.Head = {10, 25, 0};
    // Arms on the ground beside the body; a bent elbow would lift the forearm into the air.
    p.Arm(Right, -4, 45, 0, 12).Arm(Left, 8, 70, 0, 15);
    p.Ankle[Left] = {-0.18f, 0.08f, 0.85f};
    p.Ankle[Right] = {0.1f, 0.1f, 0.75f};
    p.Foot = {Vec3(-80, -20, 0), Vec3(-70, 25, 0)};
    p.Knee = {Vec3(-0.3f, 1, 0), Vec3(0.3f, 1, 0)};
    return p;
}

// Lying face down: head toward +z.
KeyPose OnChest() {
    KeyPose p;
    p.Hips = {0, -0.82f, 0};
    p.Pelvis = {90, 0, 0};
    p.Chest = {-4, 0, 0};
    p.Neck = {-20, 0, 0};
    p.Head = {-10, 60, 0};
    p.Arm(Right, 172, 40, 0, 8).Arm(Left, -8, 22, 0, 8);
    p.Ankle[Left] = {-0.15f, 0.1f, -0.82f};
    p.Ankle[Right] = {0.18f, 0.09f, -0.8f};
    p.Foot = {Vec3(170, 0, 0), Vec3(160, 20, 0)};
    p.Knee = {Vec3(-0.3f, -1, 0), Vec3(0.3f, -1, 0)};
    return p;
}

// Hit, knees give, falling back onto the ground and lying still.
engine::AnimationClip Death() {
    KeyPose hit = Stand();
    hit.Hips = {0, -0.03f, -0.05f};
    hit.Pelvis = {-6, 10, 0};
    hit.Chest = {-18, 15, 0};
    hit.Head = {-20, 10, 0};
    hit.Arm(Right, 40, 40, 0, 50).Arm(Left, 25, 55, 0, 40);
    KeyPose buckle = Stand();
    buckle.Hips = {0, -0.4f, -0.15f};
    buckle.Pelvis = {-20, 15, 0};
    buckle.Chest = {-10, 5, 0};
    buckle.Head = {15, 0, 0};
    buckle.Plant(Left, -0.14f, 0.25f, -20).Plant(Right, 0.12f, 0.15f, 20);
    buckle.Arm(Right, 50, 45, 0, 40).Arm(Left, 35, 50, 0, 30);
    KeyPose sit = OnBack();
    sit.Hips = {0, -0.75f, -0.45f};
    sit.Pelvis = {-55, 10, 0};
    sit.Head = {25, 0, 0};
    // The legs come up as the body goes back, and land out in front.
    sit.Ankle[Left] = {-0.16f, 0.3f, 0.3f};
    sit.Ankle[Right] = {0.12f, 0.34f, 0.22f};
    KeyPose lie = OnBack();
    lie.Hips.z = -0.75f;
    lie.Ankle[Left].z -= 0.75f;
    lie.Ankle[Right].z -= 0.75f;
    KeyPose settle = lie;
    settle.Head = {10, 35, 0};
    Timeline t(1.5f, false);
    t.Key(0, Stand()).Key(0.12f, hit).Key(0.45f, buckle).Key(0.75f, sit).Key(1.0f, lie).Key(1.5f, settle);
    return Finish(Bake("Death", t));
}

// From the back: sit up, fold a leg under, push up from a hand and stand.
engine::AnimationClip GetUpFromBack() {
    KeyPose sit;
    sit.Hips = {0, -0.8f, -0.15f};
    sit.Pelvis = {-40, 0, 0};
    sit.Spine = {25, 0, 0};
    sit.Chest = {25, 0, 0};
    sit.Head = {10, 0, 0};
    sit.Plant(Left, -0.15f, 0.35f, -10);
    sit.Ankle[Right] = {0.3f, 0.1f, 0.55f};
    sit.Foot[Right] = {-40, 10, 0};
    sit.Reach = {1, 0};
    sit.Wrist[Left] = {-0.35f, 0.08f, -0.3f};
    sit.ElbowPole[Left] = {-1, 0, -1};
    sit.Arm(Left, -20, 30, 0, 10, {-60, 0, 0}).Arm(Right, 40, 20, 0, 40);
    KeyPose kneel;
    kneel.Hips = {0, -0.42f, 0.1f};
    kneel.Pelvis = {10, -20, 0};
    kneel.Chest = {20, 10, 0};
    kneel.Head = {-15, 0, 0};
    kneel.Plant(Left, -0.12f, 0.4f, -10);
    kneel.Tiptoe(Right, 0.16f, -0.38f, 65);
    kneel.Knee[Right] = {0.2f, -1, 0.3f};
    kneel.Arm(Left, 45, 10, 0, 50).Arm(Right, 30, 20, 0, 30);
    KeyPose rise = Stand();
    rise.Hips = {0, -0.15f, 0.1f};
    rise.Pelvis = {15, 0, 0};
    rise.Plant(Left, -0.12f, 0.35f, -6).Plant(Right, 0.12f, 0.05f, 8);
    KeyPose stand = Stand();
    stand.Plant(Left, -0.12f, 0.2f, -6).Plant(Right, 0.12f, 0.05f, 8);
    // On the way the right leg folds out to the side, clear of the left.
    KeyPose tuck = Blend(sit, kneel, 0.5f);
    tuck.Ankle[Right] = {0.5f, 0.24f, 0.05f};
    tuck.Foot[Right] = {30, 40, 0};
    tuck.Knee[Right] = {1, 0.3f, 0.4f};
    Timeline t(2.0f, false);
    t.Key(0, OnBack()).Key(0.05f, OnBack()).Key(0.6f, sit).Key(0.85f, tuck).Key(1.1f, kneel).Key(1.55f, rise);
    t.Key(2.0f, stand);
    return Finish(Bake("GetUpFromBack", t));
}

// From the chest: hands under the shoulders, push up, a knee forward, stand.
engine::AnimationClip GetUpFromChest() {
    KeyPose push;
    push.Hips = {0, -0.65f, 0};
    push.Pelvis = {75, 0, 0};
    push.Chest = {-25, 0, 0};
    push.Head = {-25, 0, 0};
    push.Reach = {1, 1};
    push.Wrist = {Vec3(-0.25f, 0.1f, 0.55f), Vec3(0.25f, 0.1f, 0.55f)};
    push.ElbowPole = {Vec3(-1, 0.3f, -0.5f), Vec3(1, 0.3f, -0.5f)};
    push.Arm(Left, 90, 20, 0, 20, {-70, 0, 0}).Arm(Right, 90, 20, 0, 20, {-70, 0, 0});
    push.Tiptoe(Left, -0.15f, -0.9f, 105).Tiptoe(Right, 0.15f, -0.9f, 105);
    push.Knee = {Vec3(-0.2f, -1, 0), Vec3(0.2f, -1, 0)};
    KeyPose knee = push;
    knee.Hips = {0, -0.45f, -0.15f};
    knee.Pelvis = {55, 0, 0};
    knee.Chest = {-10, 0, 0};
    knee.Ankle[Left] = {-0.14f, 0.08f, 0.2f};
    knee.Foot[Left] = {0, -6, 0};
    knee.Knee[Left] = {-0.2f, 0, 1};
    knee.Tiptoe(Right, 0.16f, -0.66f, 90);
    knee.Wrist = {Vec3(-0.25f, 0.1f, 0.5f), Vec3(0.25f, 0.1f, 0.5f)};
    KeyPose rise = Stand();
    rise.Hips = {0, -0.2f, -0.05f};
    rise.Pelvis = {30, 0, 0};
    rise.Plant(Left, -0.13f, 0.2f, -6).Tiptoe(Right, 0.12f, -0.3f, 35, 8);
    rise.Arm(Right, 20, 20, 0, 40).Arm(Left, 20, 20, 0, 40);
    KeyPose stand = Stand();
    stand.Plant(Left, -0.12f, 0.15f, -6).Plant(Right, 0.12f, -0.05f, 8);
    Timeline t(1.8f, false);
    // The left knee swings forward under the body, off the ground.
    KeyPose swing = Blend(push, knee, 0.5f);
    swing.Ankle[Left] = {-0.15f, 0.3f, 0.05f};
    swing.Foot[Left] = {40, 0, 0};
    t.Key(0, OnChest()).Key(0.05f, OnChest()).Key(0.5f, push).Key(0.75f, swing).Key(1.0f, knee).Key(1.4f, rise);
    t.Key(1.8f, stand);
    return Finish(Bake("GetUpFromChest", t));
}

}  // namespace

void AddBodyClips(std::vector<engine::AnimationClip>& out) {
    out.push_back(SuperKick());
    out.push_back(GroundSmash());
    out.push_back(Death());
    out.push_back(GetUpFromBack());
    out.push_back(GetUpFromChest());
}

}  // namespace content::people
