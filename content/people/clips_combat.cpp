// Fighting clips: the melee moves by the animator's "Melee" value, and aiming, shooting and
// reloading for each way of holding a ranged weapon.
#include <array>
#include <cmath>
#include <string>

#include "content/people/clip_library.h"
#include "content/people/clip_sets.h"
#include "content/people/pose.h"

namespace content::people {

using engine::Vec3;

namespace {

// The stance that every strike starts from and returns to: Melee keys it at time 0 and at the full
// length, and the Wind and Hit poses are edits of it. A change here therefore shifts every blow,
// as well as the MeleeReady loop.
KeyPose Guard() {
    KeyPose p = Stand();
    p.Plant(Left, -0.13f, 0.15f, -15).Plant(Right, 0.14f, -0.12f, 25);
    p.Hips = {0, -0.07f, 0};
    p.Pelvis = {4, -12, 0};
    p.Chest = {4, 8, 0};
    p.Head = {-4, 4, 0};
    p.Arm(Right, 55, 18, -10, 125, {0, 0, 0}).Arm(Left, 65, 12, -10, 120);
    return p;
}

// One blow as data: the Punch, Stab, TwoHanded and Kick builders fill it and Melee turns it into a
// clip. Impact counts from the start of the clip and must lie well before Length, because the
// recovery is fitted between the two.
struct Strike {
    const char* Name;
    float Length;
    float Impact;  // seconds
    KeyPose Wind, Hit;
    float Spin = 0;  // degrees the whole body turns (root motion), done by the impact
};

// Plays guard, windup, hit, a short hold, a half-recovered pose and guard again. The root stays in
// place, so any travel during a blow has to come from elsewhere; only Spin adds root motion.
engine::AnimationClip Melee(const Strike& s) {
    KeyPose recover = Blend(s.Hit, Guard(), 0.55f);
    Timeline t(s.Length, false);
    // The hit pose is keyed twice, 0.08 s apart, so the blow rests for a moment before it is drawn
    // back. A jab (length 0.55, impact 0.22) gets keys at 0, 0.121, 0.22, 0.30, 0.40 and 0.55 s.
    // The keys stay in time order only while 55 % of the time after the impact exceeds 0.08 s.
    t.Key(0, Guard()).Key(s.Impact * 0.55f, s.Wind).Key(s.Impact, s.Hit).Key(s.Impact + 0.08f, s.Hit);
    t.Key(s.Impact + (s.Length - s.Impact) * 0.55f, recover).Key(s.Length, Guard());
    engine::AnimationClip clip = Bake(s.Name, t);
    RootLine(clip, Vec3(0));
    if (s.Spin != 0) {
        // The body turns round on the standing foot: eased, done at the impact.
        for (int i = 0; i <= 30; ++i) {
            // Many small steps are needed because a rotation of 360 degrees is the same
            // orientation as none: two end keys alone would show no turn. Easing makes the middle
            // fastest, about 18 degrees a step for a full turn, and u = 0.5 gives exactly half the
            // spin.
            const float u = static_cast<float>(i) / 30, e = u * u * (3 - 2 * u);
            clip.RootRotation(u * s.Impact, engine::Euler({0, s.Spin * e, 0}));
        }
        // Holds the final angle through the recovery, so the body doesn't turn any further after
        // the impact.
        clip.RootRotation(s.Length, engine::Euler({0, s.Spin, 0}));
    }
    return clip;
}

// Punches by the right arm; left ones are their mirror with the stance kept.
Strike Punch(const char* name, int kind, bool left) {
    // Both poses begin as the guard, so each case sets only what differs, and the other arm keeps
    // guarding.
    KeyPose wind = Guard(), hit = Guard();
    switch (kind) {
        case 0:  // jab
            wind.Chest.y = 14;
            wind.Arm(Right, 55, 20, -10, 135);
            hit.Chest.y = -12;
            hit.Pelvis.y = -4;
            hit.Arm(Right, 88, -4, -80, 4, {0, 0, 0});
            break;
        case 1:  // cross with the hips
            // The windup leaves the arm in its guard; the force comes from the trunk, with the
            // chest swinging from 24 to -26 degrees while the pelvis turns the other way, from -20
            // to 10.
            wind.Chest.y = 24;
            wind.Pelvis.y = -20;
            wind.Hips.y = -0.1f;
            hit.Chest.y = -26;
            hit.Pelvis.y = 10;
            hit.Hips = {0.02f, -0.1f, 0.05f};
            hit.Arm(Right, 90, -10, -85, 2);
            break;
        case 2:  // hook
            wind.Chest.y = 28;
            wind.Arm(Right, 50, 60, 0, 95);
            hit.Chest.y = -30;
            hit.Arm(Right, 85, 55, -20, 90);
            break;
        default:  // uppercut
            wind.Hips.y = -0.16f;
            wind.Chest = {12, 20, 0};
            wind.Arm(Right, 20, 15, 0, 110);
            hit.Hips.y = -0.02f;
            hit.Chest = {-10, -20, 0};
            hit.Arm(Right, 120, 10, -20, 100);
            break;
    }
    // The cross takes longer than the other punches, both to land and overall, to leave room for
    // its larger turn of the body.
    Strike s{name, kind == 1 ? 0.65f : 0.55f, kind == 1 ? 0.3f : 0.22f, wind, hit};
    if (left) {
        // The left arm leads: the same swing, mirrored, from the same feet.
        for (KeyPose* p : {&s.Wind, &s.Hit}) {
            // Mirroring swaps the feet too, but the clip starts and ends in the unmirrored guard.
            // Without restoring the ankles, feet and sideways hip shift, the feet would trade
            // places during the punch.
            KeyPose m = Mirror(*p);
            m.Ankle = p->Ankle;
            m.Foot = p->Foot;
            m.Hips.x = p->Hips.x;
            *p = m;
        }
    }
    return s;
}

// Every kind shares one timing and leaves Spin at 0; any kind other than 0 or 1 gives the overhand
// stab.
Strike Stab(const char* name, int kind) {
    KeyPose wind = Guard(), hit = Guard();
    // Only the thrust keeps this windup; the slash and the overhand replace the arm below.
    wind.Arm(Right, 30, 25, 0, 110, {0, 0, 30});
    if (kind == 0) {  // thrust
        hit.Chest.y = -20;
        hit.Arm(Right, 85, 0, -60, 10, {-10, 0, 0});
    } else if (kind == 1) {  // slash across
        wind.Chest.y = 25;
        wind.Arm(Right, 70, 70, 0, 40);
        hit.Chest.y = -30;
        hit.Arm(Right, 80, -30, 0, 20, {0, 40, 0});
    } else {  // overhand
        wind.Arm(Right, 160, 20, 0, 90, {40, 0, 0});
        hit.Chest.x = 15;
        hit.Arm(Right, 60, 5, 0, 30, {60, 0, 0});
    }
    return {name, 0.6f, 0.26f, wind, hit};
}

// Two hands on one handle: a bat or pipe (DoubleArm) or a battle axe (heavier, slower).
Strike TwoHanded(const char* name, int kind, bool axe) {
    KeyPose wind = Guard(), hit = Guard();
    // Places the hands by wrist targets rather than arm angles. The left wrist is derived from the
    // right at a fixed offset, so both stay on the handle in each key: a right wrist at (0.28,
    // 1.45, -0.1) puts the left at (0.22, 1.37, -0.08).
    auto grip = [](KeyPose& p, Vec3 right) {
        p.Reach = {1, 1};
        p.Wrist = {right + Vec3(-0.06f, -0.08f, 0.02f), right};
    };
    if (kind == 0) {  // swing from over the right shoulder across
        wind.Chest.y = 35;
        wind.Pelvis.y = -15;
        grip(wind, {0.28f, 1.45f, -0.1f});
        hit.Chest.y = -35;
        hit.Pelvis.y = 5;
        grip(hit, {-0.2f, 1.1f, 0.5f});
    } else if (kind == 1) {  // overhead chop
        wind.Chest.x = -12;
        grip(wind, {0.05f, 1.85f, -0.05f});
        hit.Chest.x = 25;
        hit.Hips.y = -0.16f;
        grip(hit, {0.05f, 0.8f, 0.55f});
    } else {  // backhand from the left
        wind.Chest.y = -35;
        grip(wind, {-0.3f, 1.35f, -0.05f});
        hit.Chest.y = 30;
        grip(hit, {0.35f, 1.15f, 0.45f});
    }
    // Length and impact scale together, so the axe keeps the rhythm of the bat: 1.125 s with the
    // impact at 0.525 s, against 0.9 s and 0.42 s.
    const float slow = axe ? 1.25f : 1.0f;
    return {name, 0.9f * slow, 0.42f * slow, wind, hit};
}

// Built for the right leg and mirrored at the end for the left. Kind 1 is the roundhouse; kinds 0
// and 2 share the straight kick's pose, and 2 adds the spin.
Strike Kick(const char* name, bool left, bool high, int kind) {
    KeyPose wind = Guard(), hit = Guard();
    const Side leg = Right;
    wind.Pelvis = {-8, -15, 0};
    wind.Ankle[leg] = {0.12f, high ? 0.6f : 0.4f, 0.1f};
    wind.Foot[leg] = {20, 0, 0};
    wind.Arm(Right, 20, 35, 0, 90).Arm(Left, 70, 20, 0, 100);
    const bool round = kind == 1;
    hit.Pelvis = {high ? -25.0f : -12.0f, round ? -60.0f : -25.0f, 0};
    hit.Hips = {-0.04f, -0.04f, -0.08f};
    hit.Chest = {-6, round ? 40.0f : 15.0f, 0};
    hit.Ankle[leg] =
        round ? Vec3(-0.25f, high ? 1.2f : 0.6f, 0.55f) : Vec3(0.1f, high ? 1.25f : 0.55f, high ? 0.7f : 0.75f);
    hit.Foot[leg] = {round ? 0.0f : -60.0f, round ? -70.0f : 0.0f, round ? -70.0f : 0.0f};
    hit.Knee[leg] = round ? Vec3(0, 1, 0.3f) : Vec3(0.1f, 0, 1);
    hit.Arm(Right, -20, 45, 0, 70).Arm(Left, 60, 30, 0, 80);
    Strike s{name, high ? 0.85f : 0.7f, high ? 0.38f : 0.3f, wind, hit};
    if (kind == 2) {
        // The spin kick: the standing foot under the body, a whole turn into the kick.
        s.Length = 1.0f;
        s.Impact = 0.5f;
        s.Spin = 360;
        // The root turns about its own origin, so a planted foot sweeps a circle round it. In the
        // guard the left foot is about 0.2 m out; here it is under 0.05 m, so it seems to pivot on
        // the spot.
        s.Wind.Plant(Left, -0.04f, 0.02f, -10);
        s.Hit.Plant(Left, -0.04f, 0.02f, -10);
    }
    // Unlike a punch, the whole pose is mirrored, feet included, because the standing leg has to
    // change sides with the kicking one.
    if (left)
        for (KeyPose* p : {&s.Wind, &s.Hit}) *p = Mirror(*p);
    return s;
}

// Ranged families: where the hands hold the weapon, in the body's space.
struct Hold {
    const char* Family;
    Vec3 RightWrist, LeftWrist;
    float ChestYaw;
    float ShotLength;  // seconds, one shot a loop
    float Kick;        // degrees of recoil
    float ReloadLength;
};

// The family names must match those in RangedFamilies, since they become the second half of the
// clip names, as in "Aim.Rifle".
constexpr std::array<Hold, 5> Holds{{
    {"Pistol", {0.07f, 1.4f, 0.52f}, {0.02f, 1.37f, 0.47f}, 0, 0.35f, 14, 1.2f},
    {"Rifle", {0.15f, 1.3f, 0.22f}, {0.0f, 1.28f, 0.55f}, -15, 0.14f, 5, 1.6f},
    {"Heavy", {0.2f, 1.0f, 0.18f}, {-0.02f, 1.05f, 0.5f}, -10, 0.08f, 3, 2.0f},
    {"Shoulder", {0.16f, 1.33f, 0.12f}, {0.04f, 1.28f, 0.42f}, -10, 0.9f, 12, 1.8f},
    {"Eyes", {0.22f, 0.95f, 0.1f}, {-0.22f, 0.95f, 0.1f}, 0, 0.5f, 4, 1.0f},
}};

// The base pose of a family; its aiming, shooting and reloading clips are all edits of it.
KeyPose Aim(const Hold& h) {
    KeyPose p = Stand();
    p.Plant(Left, -0.14f, 0.1f, -15).Plant(Right, 0.13f, -0.08f, 20);
    p.Hips = {0, -0.05f, 0};
    // The yaw is split between pelvis and chest, and the head turns back by the whole of it to
    // keep facing ahead. For the rifle that is -7.5 and -7.5, then +15.
    p.Pelvis = {2, h.ChestYaw * 0.5f, 0};
    p.Chest = {0, h.ChestYaw * 0.5f, 0};
    p.Head = {2, -h.ChestYaw, 0};
    p.Reach = {1, 1};
    // Pairs run left then right, the reverse of the order in which Hold lists its wrists.
    p.Wrist = {h.LeftWrist, h.RightWrist};
    p.ElbowPole = {Vec3(-1, -1, -0.2f), Vec3(1, -1, -0.3f)};
    p.Hand = {Vec3(-10, 0, 0), Vec3(-10, 0, 0)};
    // No weapon is held here, so the wrist targets are switched off and the arms hang by angles
    // instead. The text is compared as a std::string because comparing the bare pointers would not
    // compare the letters.
    if (std::string(h.Family) == "Eyes") {
        p.Reach = {0, 0};
        p.Arm(Right, 15, 22, 0, 70, {0, 0, 10}).Arm(Left, 15, 22, 0, 70, {0, 0, 10});
        p.Head = {-6, 0, 0};
        p.Chest = {6, 0, 0};
    }
    return p;
}

void AddRanged(std::vector<engine::AnimationClip>& out, const Hold& h) {
    const std::string family = h.Family;
    const KeyPose aim = Aim(h);
    {
        KeyPose breathe = aim;
        breathe.Chest.x -= 1.2f;
        breathe.Hips.y -= 0.008f;
        Timeline t(2.0f, true);
        t.Key(0, aim).Key(1.0f, breathe);
        out.push_back(Bake("Aim." + family, t));
    }
    {
        KeyPose kick = aim;
        kick.Chest.x -= h.Kick * 0.4f;
        kick.Head.x -= h.Kick * 0.3f;
        // Both wrists move by the same amount, so the grip keeps its spacing. A pistol's kick of
        // 14 lifts them 2.8 cm and pushes them back 7 cm.
        kick.Wrist[Right] += Vec3(0, 0.02f, -0.05f) * (h.Kick / 10);
        kick.Wrist[Left] += Vec3(0, 0.02f, -0.05f) * (h.Kick / 10);
        kick.Hand[Right].x -= h.Kick;
        Timeline t(h.ShotLength, true);
        // The recoil peaks at a fifth of the shot and is gone by three quarters, so the loop
        // restarts from a steady aim. A pistol peaks at 0.07 s and settles at about 0.26 s.
        t.Key(0, aim).Key(h.ShotLength * 0.2f, kick).Key(h.ShotLength * 0.75f, aim);
        out.push_back(Bake("Shoot." + family, t, 60));
    }
    {
        // Weapon down and turned in, the free hand to the belt and back, a slap home.
        KeyPose low = aim;
        low.Wrist[Right] = Vec3(0.12f, 1.12f, 0.3f);
        low.Wrist[Left] = Vec3(-0.02f, 1.1f, 0.32f);
        low.Head = {18, 0, 0};
        KeyPose fetch = low;
        fetch.Wrist[Left] = Vec3(-0.2f, 0.98f, -0.02f);
        KeyPose slap = low;
        slap.Wrist[Left] = Vec3(0.08f, 1.18f, 0.33f);
        Timeline t(h.ReloadLength, false);
        const float l = h.ReloadLength;
        // The right hand keeps the weapon low from the second key to the fifth while only the left
        // one moves. Starting and ending on the aim lets the clip join the aiming loop without a
        // jump.
        t.Key(0, aim).Key(0.18f * l, low).Key(0.42f * l, fetch).Key(0.66f * l, slap).Key(0.78f * l, low).Key(l, aim);
        out.push_back(Bake("Reload." + family, t));
    }
}

}  // namespace

std::span<const MeleeMove> MeleeMoves() {
    // Static because the returned span only points at the array. The numbers have gaps, so a move
    // must be found by its value and not by its index: 20 sits at index 7.
    static constexpr std::array<MeleeMove, 22> moves{{
        {0, "PunchLeft1"},          {1, "PunchLeft2"},      {2, "PunchLeft3"},       {3, "PunchRight1"},
        {4, "PunchRight2"},         {5, "PunchRight3"},     {6, "PunchRight4"},      {20, "StabRight1"},
        {21, "StabRight2"},         {22, "StabRight3"},     {30, "DoubleArmHit1"},   {31, "DoubleArmHit2"},
        {32, "DoubleArmHit3"},      {40, "BattleAxeHit1"},  {41, "BattleAxeHit2"},   {100, "LowKickLeft1"},
        {101, "LowKickRight1"},     {102, "HighKickLeft1"}, {103, "HighKickRight1"}, {104, "HighKickRight2"},
        {105, "HighKick360Right1"}, {125, "GroundSmash"},
    }};
    return moves;
}

std::span<const RangedFamily> RangedFamilies() {
    // Each type from 0 to 9 belongs to exactly one family; -1 fills the unused places.
    static constexpr std::array<RangedFamily, 5> families{{
        {"Pistol", {0, 1, -1, -1, -1}},
        {"Rifle", {2, 3, 4, 6, -1}},
        {"Heavy", {5, 8, -1, -1, -1}},
        {"Shoulder", {7, -1, -1, -1, -1}},
        {"Eyes", {9, -1, -1, -1, -1}},
    }};
    return families;
}

std::string_view RangedFamilyOf(int rangedWeaponType) {
    // Without this, -1 would match the padding in the first row and come back as "Pistol". An
    // unlisted type, such as 10, falls through both loops to an empty name.
    if (rangedWeaponType < 0) return {};  // -1 pads the tables
    for (const RangedFamily& family : RangedFamilies())
        for (int type : family.Types)
            if (type == rangedWeaponType) return family.Name;
    return {};
}

// Appends to the list without clearing it: 21 strikes, the ready loop, then three clips for each
// of the five holds, 37 in all.
void AddCombatClips(std::vector<engine::AnimationClip>& out) {
    const Strike strikes[] = {
        Punch("PunchLeft1", 0, true),
        Punch("PunchLeft2", 2, true),
        Punch("PunchLeft3", 3, true),
        Punch("PunchRight1", 0, false),
        Punch("PunchRight2", 1, false),
        Punch("PunchRight3", 2, false),
        Punch("PunchRight4", 3, false),
        Stab("StabRight1", 0),
        Stab("StabRight2", 1),
        Stab("StabRight3", 2),
        TwoHanded("DoubleArmHit1", 0, false),
        TwoHanded("DoubleArmHit2", 1, false),
        TwoHanded("DoubleArmHit3", 2, false),
        TwoHanded("BattleAxeHit1", 1, true),
        TwoHanded("BattleAxeHit2", 0, true),
        Kick("LowKickLeft1", true, false, 0),
        Kick("LowKickRight1", false, false, 0),
        Kick("HighKickLeft1", true, true, 0),
        Kick("HighKickRight1", false, true, 0),
        Kick("HighKickRight2", false, true, 1),
        Kick("HighKick360Right1", false, true, 2),
    };
    for (const Strike& s : strikes) out.push_back(Melee(s));
    // The waiting loop starts on the same guard as the strikes, so a blow can begin from it and
    // return to it smoothly.
    out.push_back([] {
        KeyPose a = Guard(), b = Guard();
        b.Hips.y -= 0.02f;
        b.Chest.x += 2;
        b.Head.y = -6;
        Timeline t(1.2f, true);
        t.Key(0, a).Key(0.6f, b);
        engine::AnimationClip clip = Bake("MeleeReady", t);
        RootLine(clip, Vec3(0));
        return clip;
    }());
    for (const Hold& h : Holds) AddRanged(out, h);
}

}  // namespace content::people
