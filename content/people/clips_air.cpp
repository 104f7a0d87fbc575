// Clips in the air and on the way up: jumps and falls, landings, vaults, the glide, the rope and
// super-flight.
#include <cmath>

#include "content/people/clip_sets.h"
#include "content/people/pose.h"

namespace content::people {

using engine::Vec3;

namespace {

constexpr float Tau = 6.2831853f;

// A sine with a period of `length` seconds and a result from -1 to 1. `shift` is a fraction of a
// cycle, not seconds: 0.25 starts at the peak. A loop closes without a jump only when `length`
// equals the length given to Bake, as t = 0 and t = length then give the same value.
float Wave(float t, float length, float shift = 0) { return std::sin(Tau * (t / length + shift)); }

// Rising with the left knee up and the right leg trailing; arms counter the legs.
KeyPose RisePose() {
    KeyPose p;
    p.Hips = {0, 0.0f, 0};
    p.Pelvis = {-4, 6, 0};
    p.Spine = {6, -3, 0};
    p.Chest = {6, -6, 0};
    p.Head = {-6, 3, 0};
    p.Ankle[Left] = {-0.1f, 0.42f, 0.2f};
    p.Foot[Left] = {20, -6, 0};
    p.Ankle[Right] = {0.11f, 0.2f, -0.35f};
    p.Foot[Right] = {60, 8, 0};
    p.Toe = {0, -10};
    p.Arm(Right, 60, 18, 0, 60).Arm(Left, -30, 15, 0, 35);
    return p;
}

// Coming down: legs reach for the ground, arms up and out for balance.
KeyPose FallPose() {
    KeyPose p;
    p.Hips = {0, 0.02f, 0};
    p.Pelvis = {2, 3, 0};
    p.Chest = {-4, -2, 0};
    p.Head = {8, 0, 0};
    p.Ankle[Left] = {-0.13f, 0.26f, 0.14f};
    p.Foot[Left] = {12, -8, 0};
    p.Ankle[Right] = {0.13f, 0.16f, -0.1f};
    p.Foot[Right] = {25, 8, 0};
    p.Arm(Right, 30, 55, 0, 35).Arm(Left, 10, 60, 0, 30);
    return p;
}

// Sways a copy of `base`, so offsets never add up from one sample to the next. `flail` is the arm
// swing in degrees and also scales the feet: 10 moves the ankles by 0.03, 6 by 0.018. The shifts
// put the left arm and the right forearm out of step with the rest, so at t = 0 the pose is not
// quite `base`: with a flail of 10 the left upper arm is already about 9.5 degrees off.
engine::AnimationClip AirLoop(const char* name, const KeyPose& base, float length, float flail) {
    return Bake(name, length, true, [=](float t) {
        KeyPose p = base;
        const float w = Wave(t, length);
        p.Chest.x += 2 * w;
        p.UpperArm[Right].z += flail * w;
        p.UpperArm[Left].z -= flail * Wave(t, length, 0.3f);
        p.Forearm[Right].x -= flail * 0.5f * Wave(t, length, 0.15f);
        p.Ankle[Left].y += 0.03f * w * flail / 10;
        p.Ankle[Right].y -= 0.03f * w * flail / 10;
        return p;
    });
}

// Starts from FallPose but replaces the torso, arms and ankles, so of the leg pose only the foot
// angles still follow changes made there.
engine::AnimationClip FallFast() {
    KeyPose p = FallPose();
    p.Pelvis = {-10, 0, 0};
    p.Chest = {-10, 0, 0};
    p.Head = {12, 0, 0};
    p.Arm(Right, 60, 95, 0, 40).Arm(Left, 60, 95, 0, 40);
    p.Ankle[Left] = {-0.16f, 0.3f, -0.1f};
    p.Ankle[Right] = {0.16f, 0.18f, 0.1f};
    return Bake("FallFast", 0.9f, true, [=](float t) {
        KeyPose q = p;
        const float w = Wave(t, 0.9f);
        q.UpperArm[Right].x += 18 * w;
        q.UpperArm[Left].x -= 18 * w;
        q.Ankle[Left].z += 0.12f * w;
        q.Ankle[Right].z -= 0.12f * w;
        // A quarter cycle ahead of the arms: the chest is turned furthest when the arms pass
        // through the middle of their swing.
        q.Chest.y = 5 * Wave(t, 0.9f, 0.25f);
        return q;
    });
}

// Touch-down: the knees take the weight, the arms swing down past the hips and the body settles.
engine::AnimationClip Land() {
    KeyPose air = FallPose();
    KeyPose impact = Stand();
    impact.Plant(Left, -0.13f, 0.06f, -8).Plant(Right, 0.13f, -0.04f, 10);
    impact.Hips = {0, -0.3f, -0.05f};
    impact.Pelvis = {24, 0, 0};
    impact.Spine = {10, 0, 0};
    impact.Chest = {8, 0, 0};
    impact.Head = {-18, 0, 0};
    impact.Arm(Right, 30, 30, 0, 40).Arm(Left, 25, 30, 0, 40);
    KeyPose rebound = Blend(impact, Stand(), 0.7f);
    // Set after the blend, which would otherwise keep part of the deep crouch of `impact` in the
    // hips.
    rebound.Hips.y = -0.03f;
    rebound.Arm(Right, -6, 10, 0, 18).Arm(Left, -8, 10, 0, 18);
    Timeline t(0.5f, false);
    // The feet come down where they will stand, so they touch without skidding.
    KeyPose touch = Blend(air, impact, 0.25f);
    for (int s = 0; s < 2; ++s) touch.Ankle[s] = {impact.Ankle[s].x, touch.Ankle[s].y, impact.Ankle[s].z};
    // The drop to the lowest point takes 0.09 s and the recovery the remaining 0.41 s. The last
    // key falls on the timeline's length and is plain Stand, so the clip ends upright.
    t.Key(0, touch).Key(0.09f, impact).Key(0.3f, rebound).Key(0.5f, Stand());
    engine::AnimationClip clip = Bake("Land", t);
    RootLine(clip, Vec3(0));
    return clip;
}

// One knee and a fist to the ground, a hold, and up.
engine::AnimationClip SuperheroLand() {
    KeyPose down;
    down.Hips = {0, -0.52f, 0.02f};
    down.Pelvis = {30, 0, 0};
    down.Spine = {12, 0, 0};
    down.Chest = {14, 6, 0};
    down.Neck = {-16, 0, 0};
    down.Head = {-20, 0, 0};
    down.Plant(Left, -0.16f, 0.32f, -6);
    down.Tiptoe(Right, 0.14f, -0.5f, 65);
    down.Knee[Right] = {0.2f, -1, 0.3f};
    // The right fist is placed by a target, just above the ground and in front of the body. The
    // left arm has no reach and is posed by its angles alone.
    down.Reach[Right] = 1;
    down.Wrist[Right] = {0.12f, 0.1f, 0.35f};
    down.ElbowPole[Right] = {1, 0, -0.5f};
    down.Arm(Right, 40, 10, 0, 30, {-20, 0, 0});
    down.Arm(Left, 20, 70, 0, 30);
    // `hit` is the lowest point and `down` the pose that is held: the hips sink to -0.6 at 0.08 s
    // and ease up to -0.52 by 0.35 s. Because `hit` is a copy, anything the two should share has
    // to be set on `down` before this line.
    KeyPose hit = down;
    hit.Hips.y = -0.6f;
    hit.Chest.x = 20;
    hit.Arm(Left, 0, 85, 0, 20);
    KeyPose up = Stand();
    up.Chest = {-4, 0, 0};
    Timeline t(1.2f, false);
    KeyPose touch = Blend(FallPose(), hit, 0.3f);
    // As in Land, the feet keep the x and z of the impact and only come down in height; the extra
    // 0.05 starts them a little higher.
    for (int s = 0; s < 2; ++s) touch.Ankle[s] = {hit.Ankle[s].x, touch.Ankle[s].y + 0.05f, hit.Ankle[s].z};
    // The rise covers 80% of the way in the 0.35 s after the hold and leaves the last 20% for 0.2
    // s, so the body slows as it straightens.
    t.Key(0, touch).Key(0.08f, hit).Key(0.35f, down).Hold(0.65f).Key(1.0f, Blend(down, up, 0.8f));
    t.Key(1.2f, up);
    engine::AnimationClip clip = Bake("SuperheroLand", t);
    RootLine(clip, Vec3(0));
    return clip;
}

// Vaults: the motor lifts the body onto the top between ClimbStart and ClimbEnd; the clip plants
// the hands on the top, swings the legs through and lands standing.
engine::AnimationClip VaultLow() {
    KeyPose reach = Stand();
    reach.Hips = {0, -0.12f, 0.05f};
    reach.Pelvis = {20, 0, 0};
    reach.Chest = {12, 0, 0};
    reach.Head = {-20, 0, 0};
    reach.Arm(Right, 70, 15, 0, 20).Arm(Left, 70, 15, 0, 20);
    reach.Plant(Left, -0.12f, -0.1f).Tiptoe(Right, 0.12f, -0.3f, 35);
    KeyPose over;
    over.Hips = {0, -0.05f, 0.05f};
    over.Pelvis = {35, 0, -15};
    over.Chest = {20, 0, 10};
    over.Head = {-30, 0, 0};
    // Pairs in braces are given left first, then right, as the negative x of the first wrist below
    // shows.
    over.Reach = {1, 1};
    over.Wrist = {Vec3(-0.18f, 0.45f, 0.35f), Vec3(0.18f, 0.45f, 0.4f)};
    over.ElbowPole = {Vec3(-1, 0, -1), Vec3(1, 0, -1)};
    over.Arm(Left, 60, 10, 0, 10, {-60, 0, 0}).Arm(Right, 60, 10, 0, 10, {-60, 0, 0});
    // Both legs pass on the right: the ankles are at positive x and the knees point to +x. At 0.55
    // and 0.5 the ankles are higher than the hands at 0.45, so the legs clear the top that the
    // hands rest on.
    over.Ankle[Left] = {0.05f, 0.55f, 0.2f};
    over.Ankle[Right] = {0.25f, 0.5f, 0.1f};
    over.Foot = {Vec3(30, 40, 0), Vec3(30, 40, 0)};
    over.Knee = {Vec3(1, 0, 0.5f), Vec3(1, 0, 0.5f)};
    KeyPose drop = FallPose();
    drop.Arm(Right, 40, 30, 0, 30).Arm(Left, 40, 30, 0, 30);
    KeyPose land = Stand();
    land.Hips = {0, -0.18f, 0};
    land.Pelvis = {15, 0, 0};
    land.Plant(Left, -0.12f, 0.1f).Plant(Right, 0.12f, -0.05f);
    Timeline t(1.0f, false);
    t.Key(0, Stand()).Key(0.15f, reach).Key(0.4f, over).Key(0.62f, drop).Key(0.78f, land).Key(1.0f, Stand());
    engine::AnimationClip clip = Bake("VaultLow", t);
    // The events sit on the keys of `reach` (0.15) and `land` (0.78), so retiming those keys means
    // moving the events too. The motor has 0.63 s between them to move the body.
    clip.Event(0.15f, "ClimbStart").Event(0.78f, "ClimbEnd");
    return clip;
}

engine::AnimationClip VaultMedium() {
    KeyPose crouch = Stand();
    crouch.Hips = {0, -0.2f, 0};
    crouch.Pelvis = {18, 0, 0};
    crouch.Arm(Right, -20, 10, 0, 30).Arm(Left, -20, 10, 0, 30);
    KeyPose grab;
    grab.Hips = {0, -0.1f, 0.05f};
    grab.Pelvis = {5, 0, 0};
    grab.Chest = {5, 0, 0};
    grab.Head = {-25, 0, 0};
    grab.Reach = {1, 1};
    grab.Wrist = {Vec3(-0.22f, 1.75f, 0.38f), Vec3(0.22f, 1.75f, 0.38f)};
    grab.Arm(Left, 160, 10, 0, 20, {-40, 0, 0}).Arm(Right, 160, 10, 0, 20, {-40, 0, 0});
    grab.Ankle[Left] = {-0.12f, 0.25f, 0.2f};
    grab.Ankle[Right] = {0.12f, 0.12f, 0.05f};
    grab.Foot = {Vec3(-10, 0, 0), Vec3(10, 0, 0)};
    KeyPose pull = grab;
    pull.Hips = {0, 0.15f, 0.1f};
    pull.Pelvis = {30, 0, 0};
    pull.Chest = {25, 0, 0};
    // Positions are relative to the body, which the motor is raising. Hands that stay on the edge
    // therefore have to sink in the clip, here from 1.75 to 0.95 between 0.32 s and 0.62 s.
    pull.Wrist = {Vec3(-0.22f, 0.95f, 0.45f), Vec3(0.22f, 0.95f, 0.45f)};
    pull.ElbowPole = {Vec3(-1, 0.5f, -1), Vec3(1, 0.5f, -1)};
    pull.Ankle[Left] = {-0.12f, 0.85f, 0.35f};
    pull.Ankle[Right] = {0.12f, 0.5f, -0.1f};
    KeyPose kneel = Stand();
    kneel.Hips = {0, -0.35f, 0.05f};
    kneel.Pelvis = {25, 0, 0};
    kneel.Chest = {12, 0, 0};
    kneel.Plant(Left, -0.13f, 0.3f).Tiptoe(Right, 0.13f, -0.25f, 40);
    kneel.Arm(Right, 30, 20, 0, 40).Arm(Left, 30, 20, 0, 40);
    Timeline t(1.3f, false);
    t.Key(0, Stand()).Key(0.12f, crouch).Key(0.32f, grab).Key(0.62f, pull).Key(0.92f, kneel).Key(1.3f, Stand());
    engine::AnimationClip clip = Bake("VaultMedium", t);
    // Unlike in VaultLow, the events fall between keys: the lift starts on the way from the crouch
    // to the grab and ends just after the kneel, while the body is straightening.
    clip.Event(0.2f, "ClimbStart").Event(1.0f, "ClimbEnd");
    return clip;
}

// Gliding: prone, arms spread like wings, the scarf's owner banking gently.
engine::AnimationClip Glide() {
    return Bake("Glide", 2.4f, true, [](float t) {
        const float w = Wave(t, 2.4f);
        KeyPose p;
        // The spine and chest roll against the pelvis, so the shoulders bank less than the hips.
        // The negative pitches further up lift the face: 62 - 6 - 10 - 18 - 22 leaves 6 degrees,
        // so the glider looks almost straight ahead.
        p.Pelvis = {62, 0, 8 * w};
        p.Spine = {-6, 0, -2 * w};
        p.Chest = {-10, 0, -3 * w};
        p.Neck = {-18, 0, 0};
        p.Head = {-22, -6 * w, 0};
        p.Arm(Right, 20 + 4 * w, 88, -20, 12, {0, 0, 10}).Arm(Left, 20 - 4 * w, 88, -20, 12, {0, 0, 10});
        // Ankles are positions that do not follow the pelvis by themselves, so each offset from
        // the hip point `at` is turned by the pelvis rotation. At w = 0 the left offset of -0.82
        // down the leg becomes about -0.39 in height and -0.72 in z, which puts the ankle at a
        // height of 0.58 behind the body.
        const engine::Quat hips = engine::Euler(p.Pelvis);
        const Vec3 at(0, 0.97f, 0);
        p.Ankle[Left] = at + hips * Vec3(-0.16f, -0.82f, 0.05f * w);
        p.Ankle[Right] = at + hips * Vec3(0.16f, -0.78f, -0.05f * w);
        // Foot angles do not inherit the pelvis pitch either, so its 62 degrees are added by hand;
        // change both together.
        p.Foot = {Vec3(62 + 70, 0, 0), Vec3(62 + 60, 0, 0)};
        p.Knee = {hips * Vec3(-0.3f, 0, 1), hips * Vec3(0.3f, 0, 1)};
        return p;
    });
}

// The rope: the right wrist fires it forward and up; the body is hauled after it.
KeyPose ShootPose() {
    // Shared by RopeShoot, RopeDrag and RopeFail, so a change here shows in all three. RopeShoot
    // ends in this pose and RopeDrag begins in it, which lets the drag follow the shot without a
    // jump.
    KeyPose p = Stand();
    p.Plant(Left, -0.14f, 0.12f, -10).Plant(Right, 0.13f, -0.1f, 15);
    p.Hips = {0, -0.07f, 0};
    p.Pelvis = {4, -10, 0};
    p.Chest = {-6, -12, 0};
    p.Head = {-14, 10, 0};
    p.Arm(Right, 125, 5, 0, 0, {0, 0, 0}).Arm(Left, 20, 25, 0, 60);
    return p;
}

engine::AnimationClip RopeShoot() {
    KeyPose cock = Stand();
    cock.Arm(Right, 40, 20, 0, 90);
    cock.Chest = {0, 10, 0};
    cock.Hips.y = -0.05f;
    KeyPose recoil = ShootPose();
    // The kick lifts the firing arm from 125 to 135 degrees at 0.2 s, and it is back on aim by the
    // end.
    recoil.UpperArm[Right].x += 10;
    Timeline t(0.3f, false);
    t.Key(0, cock).Key(0.12f, ShootPose()).Key(0.2f, recoil).Key(0.3f, ShootPose());
    engine::AnimationClip clip = Bake("RopeShoot", t);
    RootLine(clip, Vec3(0));
    return clip;
}

engine::AnimationClip RopeFly() {
    return Bake("RopeFly", 1.2f, true, [](float t) {
        const float w = Wave(t, 1.2f);
        KeyPose p;
        p.Pelvis = {30, 0, 4 * w};
        p.Spine = {-6, 0, 0};
        p.Chest = {-12, -8, 0};
        p.Head = {-16, 6, 0};
        // The right arm stays up along the rope and moves only 3 degrees, while the trailing left
        // forearm swings by 8.
        p.Arm(Right, 150 + 3 * w, 8, 0, 0).Arm(Left, -25, 30, 0, 40 + 8 * w);
        const engine::Quat hips = engine::Euler(p.Pelvis);
        const Vec3 at(0, 0.97f, 0);
        // One leg is bent forward and the other trails. The wave has opposite signs in the two, so
        // the feet part and close instead of swinging together.
        p.Ankle[Left] = at + hips * Vec3(-0.1f, -0.62f, 0.25f + 0.04f * w);
        p.Ankle[Right] = at + hips * Vec3(0.12f, -0.8f, -0.12f - 0.04f * w);
        p.Foot = {Vec3(70, 0, 0), Vec3(90, 0, 0)};
        p.Knee = {hips * Vec3(-0.1f, 0, 1), hips * Vec3(0.1f, 0, 1)};
        return p;
    });
}

// Dragging a prop: braced, both hands on the line, a heave back and a step.
engine::AnimationClip RopeDrag() {
    KeyPose brace = ShootPose();
    brace.Reach = {1, 1};
    brace.Wrist = {Vec3(-0.05f, 1.25f, 0.45f), Vec3(0.05f, 1.3f, 0.55f)};
    // Copied from `brace`, so both hands stay on their targets. Those move back from z 0.45 and
    // 0.55 to 0.05 and 0.12 while the hips drop and shift backward, which makes the pull.
    KeyPose heave = brace;
    heave.Hips = {0, -0.18f, -0.1f};
    heave.Pelvis = {-8, -15, 0};
    heave.Chest = {-12, -15, 0};
    heave.Wrist = {Vec3(-0.12f, 1.05f, 0.05f), Vec3(0.1f, 1.1f, 0.12f)};
    heave.Plant(Left, -0.16f, 0.25f, -10).Plant(Right, 0.13f, -0.2f, 15);
    Timeline t(0.9f, false);
    t.Key(0, ShootPose()).Key(0.15f, brace).Key(0.45f, heave).Hold(0.65f).Key(0.9f, Stand());
    engine::AnimationClip clip = Bake("RopeDrag", t);
    RootLine(clip, Vec3(0));
    return clip;
}

// Nothing to catch: the shot, a look up, the arm drops with a shrug.
engine::AnimationClip RopeFail() {
    KeyPose shrug = Stand();
    shrug.Shoulder = {Vec3(0, 0, -12), Vec3(0, 0, 12)};
    shrug.Arm(Right, 20, 25, 0, 60, {0, 0, 20}).Arm(Left, 20, 25, 0, 60, {0, 0, 20});
    shrug.Head = {-8, 10, 8};
    Timeline t(0.8f, false);
    // The raised arm is held from 0.1 s to 0.3 s, long enough to read as a shot before it drops
    // into the shrug.
    t.Key(0, Stand()).Key(0.1f, ShootPose()).Hold(0.3f).Key(0.55f, shrug).Key(0.8f, Stand());
    engine::AnimationClip clip = Bake("RopeFail", t);
    RootLine(clip, Vec3(0));
    return clip;
}

// Super-flight.
engine::AnimationClip FlyHover() {
    return Bake("FlyHover", 2.2f, true, [](float t) {
        const float w = Wave(t, 2.2f);
        KeyPose p;
        p.Hips = {0, 0.04f * w, 0};
        p.Pelvis = {-4, 0, 2 * w};
        p.Chest = {-3 + 2 * w, 0, 0};
        p.Head = {4, 0, 0};
        p.Arm(Right, 10, 25 + 4 * w, 0, 25).Arm(Left, 10, 25 - 4 * w, 0, 25);
        // The left ankle rises and falls with the hips and keeps its bend. The right one moves
        // against them, so its distance to the hips changes by up to 0.08 either way and that leg
        // flexes.
        p.Ankle[Left] = {-0.12f, 0.12f + 0.04f * w, 0.12f};
        p.Ankle[Right] = {0.1f, 0.3f - 0.04f * w, -0.05f};
        p.Foot = {Vec3(45, -5, 0), Vec3(55, 5, 0)};
        return p;
    });
}

// The body and legs shared by FlyMove and FlySprint; `pitch` is the forward lean in degrees and
// `w` a wave value from -1 to 1. The arms are left for the caller to set. Neck and head each take
// back 30% of the lean: at 55 the face is left 55 - 8 - 16.5 - 16.5 = 14 degrees down.
KeyPose FlyForward(float pitch, float w) {
    KeyPose p;
    p.Pelvis = {pitch, 0, 3 * w};
    p.Chest = {-8, 0, -2 * w};
    p.Neck = {-pitch * 0.3f, 0, 0};
    p.Head = {-pitch * 0.3f, 0, 0};
    const engine::Quat hips = engine::Euler(p.Pelvis);
    const Vec3 at(0, 0.97f, 0);
    p.Ankle[Left] = at + hips * Vec3(-0.09f, -0.8f, -0.02f + 0.03f * w);
    p.Ankle[Right] = at + hips * Vec3(0.09f, -0.72f, -0.2f - 0.03f * w);
    p.Foot = {Vec3(pitch + 60, 0, 0), Vec3(pitch + 70, 0, 0)};
    p.Knee = {hips * Vec3(-0.1f, 0, 1), hips * Vec3(0.1f, 0, 1)};
    return p;
}

engine::AnimationClip FlyMove() {
    return Bake("FlyMove", 1.6f, true, [](float t) {
        const float w = Wave(t, 1.6f);
        KeyPose p = FlyForward(55, w);
        p.Arm(Right, 150, 10, 0, 10, {0, 0, 0}).Arm(Left, -10, 25, 0, 30 + 5 * w);
        return p;
    });
}

engine::AnimationClip FlySprint() {
    return Bake("FlySprint", 0.8f, true, [](float t) {
        const float w = Wave(t, 0.8f);
        KeyPose p = FlyForward(82, w);
        p.Arm(Right, 172, 4, 0, 0).Arm(Left, 172, 4, 0, 0);
        // Has to come after FlyForward, which sets -8. Only the pitch is replaced, so the chest
        // keeps its counter-roll.
        p.Chest.x = -12;
        return p;
    });
}

engine::AnimationClip FlyAim() {
    return Bake("FlyAim", 2.0f, true, [](float t) {
        const float w = Wave(t, 2.0f);
        KeyPose p;
        // Only the hips and the right ankle move. The torso and arm angles are constant, so the
        // aim bobs slightly with the body but does not swing.
        p.Hips = {0, 0.03f * w, 0};
        p.Pelvis = {8, 0, 0};
        p.Chest = {-6, 0, 0};
        p.Arm(Right, 85, 5, 0, 10).Arm(Left, 80, 0, 0, 25);
        p.Ankle[Left] = {-0.12f, 0.18f, 0.08f};
        p.Ankle[Right] = {0.12f, 0.3f - 0.03f * w, -0.12f};
        p.Foot = {Vec3(45, 0, 0), Vec3(55, 0, 0)};
        return p;
    });
}

}  // namespace

// Appends in a fixed order, which PeopleClips then keeps. The poses are authored for the left
// side, and Mirror makes the right-hand jump clips from them with the same length and flail, so an
// edit to RisePose or FallPose changes both sides.
void AddAirClips(std::vector<engine::AnimationClip>& out) {
    out.push_back(AirLoop("JumpRiseLeft", RisePose(), 0.8f, 6));
    out.push_back(AirLoop("JumpRiseRight", Mirror(RisePose()), 0.8f, 6));
    out.push_back(AirLoop("JumpFallLeft", FallPose(), 0.7f, 10));
    out.push_back(AirLoop("JumpFallRight", Mirror(FallPose()), 0.7f, 10));
    out.push_back(FallFast());
    out.push_back(Land());
    out.push_back(SuperheroLand());
    out.push_back(VaultLow());
    out.push_back(VaultMedium());
    out.push_back(Glide());
    out.push_back(RopeShoot());
    out.push_back(RopeFly());
    out.push_back(RopeDrag());
    out.push_back(RopeFail());
    out.push_back(FlyHover());
    out.push_back(FlyMove());
    out.push_back(FlySprint());
    out.push_back(FlyAim());
}

}  // namespace content::people
