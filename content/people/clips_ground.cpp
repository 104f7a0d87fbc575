// Ground clips: standing, the gaits, crouching, aiming steps, swimming and the wall climb.
#include <cmath>

#include "content/people/clip_sets.h"
#include "content/people/gait.h"
#include "content/people/pose.h"

namespace content::people {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float Tau = 6.2831853f;

// Weight on the right leg, then the left, with breath in the chest and a glance aside.
engine::AnimationClip Idle() {
    KeyPose a = Stand();
    a.Hips = {0.025f, -0.02f, 0};
    a.Pelvis = {1, -2, 2.5f};
    a.Spine = {0, 1, -1.5f};
    a.Chest = {-1, 1, -1};
    a.Head = {2, -3, 1};
    a.Arm(Right, 2, 7, 2, 14).Arm(Left, 6, 5, -2, 10);
    KeyPose b = a;
    b.Chest = {-2.5f, 1, -1};  // breathing in
    b.Head = {1, 4, 0};
    b.Arm(Right, 3, 8, 2, 15).Arm(Left, 7, 6, -2, 12);
    KeyPose c = Stand();
    c.Hips = {-0.012f, -0.025f, 0};
    c.Pelvis = {1, 2, -1.5f};
    c.Chest = {-0.5f, -1, 0.5f};
    c.Head = {3, 2, -1};
    Timeline t(3.6f, true);
    t.Key(0, a).Key(1.1f, b).Key(1.8f, a).Key(2.6f, c).Key(3.2f, Blend(c, a, 0.5f));
    engine::AnimationClip clip = Bake("Idle", t);
    RootLine(clip, Vec3(0));
    return clip;
}

KeyPose CrouchPose() {
    KeyPose p;
    p.Hips = {0, -0.36f, -0.04f};
    p.Pelvis = {22, 0, 0};
    p.Spine = {8, 0, 0};
    p.Chest = {6, 0, 0};
    p.Neck = {-12, 0, 0};
    p.Head = {-14, 0, 0};
    p.Plant(Left, -0.15f, 0.1f, -10).Plant(Right, 0.15f, -0.06f, 12);
    p.Knee = {Vec3(-0.5f, 0, 1), Vec3(0.5f, 0, 1)};
    p.Arm(Right, 35, 14, 0, 60).Arm(Left, 40, 12, 0, 65);
    return p;
}

engine::AnimationClip CrouchIdle() {
    KeyPose a = CrouchPose(), b = a;
    b.Hips.y -= 0.015f;
    b.Chest.x += 2;
    b.Head = {-12, 8, 0};
    Timeline t(2.8f, true);
    t.Key(0, a).Key(1.4f, b);
    engine::AnimationClip clip = Bake("CrouchIdle", t);
    RootLine(clip, Vec3(0));
    return clip;
}

// Arms up for a weapon held in both hands: the aiming layer replaces them; legs stand ready.
engine::AnimationClip AimIdle() {
    KeyPose a = Stand();
    a.Plant(Left, -0.14f, 0.1f, -15).Plant(Right, 0.13f, -0.08f, 20);
    a.Hips = {0, -0.05f, 0};
    a.Pelvis = {3, 8, 0};
    a.Chest = {2, -8, 0};
    a.Arm(Right, 40, 20, 0, 70).Arm(Left, 45, 15, 0, 75);
    KeyPose b = a;
    b.Chest.x -= 1.5f;
    b.Hips.y -= 0.01f;
    Timeline t(2.4f, true);
    t.Key(0, a).Key(1.2f, b);
    engine::AnimationClip clip = Bake("AimIdle", t);
    RootLine(clip, Vec3(0));
    return clip;
}

// Swimming: a crawl near the surface (the body lies at the height the swim keeps it), and treading
// water upright.
KeyPose SwimPose(float phase) {
    KeyPose p;
    p.Hips = {0, 0.42f, -0.3f};
    p.Pelvis = {78, 4 * std::sin(Tau * phase), 0};
    p.Spine = {-4, -6 * std::sin(Tau * phase), 0};
    p.Chest = {-6, -8 * std::sin(Tau * phase), 0};
    p.Neck = {-22, 0, 0};
    p.Head = {-20, 14 * std::sin(Tau * phase), 0};
    // Arms: the right reaches at phase 0, pulls under the body and recovers over the water.
    for (int s = 0; s < 2; ++s) {
        const Side side = s == 0 ? Left : Right;
        float ph = phase + (s == 0 ? 0.5f : 0);
        ph -= std::floor(ph);
        float flex, spread, elbow;
        if (ph < 0.55f) {  // pull: from ahead to the thigh
            const float u = ph / 0.55f;
            flex = 170 - 165 * u;
            spread = 10;
            elbow = 20 + 50 * std::sin(3.1415927f * u);
        } else {  // recovery: elbow high, over and forward
            const float u = (ph - 0.55f) / 0.45f;
            flex = 5 + 165 * u;
            spread = 25 + 30 * std::sin(3.1415927f * u);
            elbow = 30 + 70 * std::sin(3.1415927f * u);
        }
        p.Arm(side, flex, spread, 0, elbow);
    }
    // Legs: a flutter kick from the hips.
    const engine::Quat hips = engine::Euler(p.Pelvis);
    const Vec3 hipsAt = Vec3(0, 0.97f, 0) + p.Hips;
    for (int s = 0; s < 2; ++s) {
        const float sign = s == Right ? 1.0f : -1.0f;
        const float kick = std::sin(Tau * (phase * 2 + (s == Right ? 0.5f : 0)));
        p.Ankle[s] = hipsAt + hips * Vec3(sign * 0.09f, -0.86f, 0.09f * kick);
        p.Foot[s] = {78 + 85, 0, 0};  // toes pointed along the leg
        p.Knee[s] = hips * Vec3(sign * 0.2f, 0, 1);
    }
    return p;
}

KeyPose TreadPose(float phase) {
    KeyPose p;
    p.Hips = {0, 0.05f, 0};
    p.Pelvis = {10, 0, 0};
    p.Chest = {-6, 3 * std::sin(Tau * phase), 0};
    p.Head = {-4, 0, 0};
    const float scull = std::sin(Tau * phase);
    p.Arm(Right, 35, 40 + 12 * scull, 30 * scull, 55).Arm(Left, 35, 40 - 12 * scull, 30 * scull, 55);
    for (int s = 0; s < 2; ++s) {
        const float sign = s == Right ? 1.0f : -1.0f;
        const float a = Tau * (phase + (s == Right ? 0.5f : 0));
        p.Ankle[s] = {sign * 0.14f, 0.28f + 0.12f * std::sin(a), 0.05f + 0.15f * std::cos(a)};
        p.Foot[s] = {45, sign * 10, 0};
        p.Knee[s] = {sign * 0.6f, 0, 1};
    }
    return p;
}

// The wall climb: the wall is ahead at about 0.35 m. Hands and feet grip in diagonal pairs and
// hold still on the wall while the body moves past them at the root's speed.
KeyPose ClimbPose(Vec2 direction, float speed, float cycle, float phase) {
    KeyPose p;
    const float wall = 0.36f;
    const float stance = std::abs(direction.x) > 0.5f ? 0.74f : 0.62f;
    const Vec3 dir(direction.x, direction.y, 0);
    const float travel = speed * stance * cycle;
    auto limb = [&](float ph, Vec3 base, float lift) {
        ph -= std::floor(ph);
        if (ph < stance) return base + dir * (travel * (0.5f - ph / stance));
        const float v = (ph - stance) / (1 - stance);
        const float u = v * v * (3 - 2 * v);
        const Vec3 carried = dir * (speed * (1 - stance) * cycle);
        Vec3 at = base - dir * (travel * 0.5f) + (dir * travel + carried) * u - carried * v;
        at.z -= lift * std::sin(3.1415927f * v);  // away from the wall while moving
        return at;
    };
    const float bob = std::sin(2 * Tau * phase);
    p.Hips = {0.03f * std::sin(Tau * phase) * (1 - std::abs(direction.x)), -0.06f + 0.02f * bob, 0.16f};
    p.Pelvis = {4, 0, 5 * std::sin(Tau * phase)};
    p.Spine = {6, 0, -3 * std::sin(Tau * phase)};
    p.Chest = {6, 0, -3 * std::sin(Tau * phase)};
    p.Neck = {-20, 0, 0};
    p.Head = {-18 * (direction.y >= 0 ? 1.0f : -0.3f), direction.x * 20, 0};
    for (int s = 0; s < 2; ++s) {
        const float sign = s == Right ? 1.0f : -1.0f;
        // Up and down the limbs go in diagonal pairs; sideways the leading side moves first and
        // the other follows, so arms and legs never cross.
        const float offset = std::abs(direction.x) > 0.5f ? (direction.x > 0 ? 0.25f : 0.75f) : 0.5f;
        const float handPhase = phase + (s == Right ? offset : 0);
        const float footPhase = phase + 0.5f + (s == Right ? offset : 0);
        p.Reach[s] = 1;
        p.Wrist[s] = limb(handPhase, {sign * 0.26f, 1.56f, wall - 0.06f}, 0.08f);
        p.ElbowPole[s] = {sign * 1, -1, -0.6f};
        p.Arm(s == Right ? Right : Left, 150, 20, 0, 40, {-30, 0, 0});
        p.Ankle[s] = limb(footPhase, {sign * 0.2f, 0.36f, wall - 0.1f}, 0.06f);
        p.Foot[s] = {-10, sign * 12, 0};
        p.Toe[s] = 25;
        p.Knee[s] = {sign * 1, 0.2f, 0.5f};  // splayed, so the body stays close to the wall
    }
    return p;
}

// Every climb loop, the idle's too, lasts ClimbLoop: clips of one blend must share a length, or the
// blend plays the moving clip slower (a 2.4 s idle once held the climb under 0.7 m/s).
constexpr float ClimbLoop = 1.0f;

/// A climb loop of two strides of half the loop each.
engine::AnimationClip Climb(const char* name, Vec2 direction, float speed) {
    const float stride = ClimbLoop / 2;
    engine::AnimationClip clip = Bake(name, ClimbLoop, true, [=](float t) {
        const float phase = t / stride;
        return ClimbPose(direction, speed, stride, phase - std::floor(phase));
    });
    RootLine(clip, Vec3(direction.x, direction.y, 0) * speed);
    return clip;
}

engine::AnimationClip ClimbIdle() {
    engine::AnimationClip clip = Bake("ClimbIdle", ClimbLoop, true, [=](float t) {
        const float breath = std::sin(Tau * t / ClimbLoop);
        KeyPose p = ClimbPose({0, 1}, 0, ClimbLoop, 0.3f);
        p.Hips.y += 0.01f * breath;
        p.Chest.x += 1.2f * breath;
        p.Head.y = 4 * breath;
        return p;
    });
    RootLine(clip, Vec3(0));
    return clip;
}

}  // namespace

void AddGroundClips(std::vector<engine::AnimationClip>& out) {
    out.push_back(Idle());
    out.push_back(GaitClip("Walk", WalkGait()));
    out.push_back(GaitClip("Run", RunGait()));
    out.push_back(GaitClip("Sprint", SprintGait()));
    out.push_back(CrouchIdle());
    out.push_back(GaitClip("CrouchWalk", CrouchWalkGait()));
    out.push_back(GaitClip("StrafeForward", StrafeGait({0, 1})));
    out.push_back(GaitClip("StrafeBack", StrafeGait({0, -1})));
    out.push_back(GaitClip("StrafeLeft", StrafeGait({-1, 0})));
    out.push_back(GaitClip("StrafeRight", StrafeGait({1, 0})));
    out.push_back(AimIdle());
    {
        const float cycle = 2.0f;
        engine::AnimationClip tread = Bake("SwimIdle", cycle, true, [=](float t) { return TreadPose(t / cycle); });
        RootLine(tread, Vec3(0));
        out.push_back(std::move(tread));
        const float stroke = 1.5f;
        engine::AnimationClip swim = Bake("Swim", stroke, true, [=](float t) { return SwimPose(t / stroke); });
        RootLine(swim, Vec3(0, 0, 2.2f));
        out.push_back(std::move(swim));
    }
    out.push_back(ClimbIdle());
    // With the stick pressed (80 % of the demand) the hero climbs 2 m/s, sprinting 2.5.
    out.push_back(Climb("ClimbUp", {0, 1}, 2.5f));
    out.push_back(Climb("ClimbDown", {0, -1}, 2.5f));
    out.push_back(Climb("ClimbLeft", {-1, 0}, 1.5f));
    out.push_back(Climb("ClimbRight", {1, 0}, 1.5f));
}

}  // namespace content::people
