/*
 * Turns key poses written in code into animation clips. Timeline::At interpolates the keys at a
 * given time, Solve turns that pose into local bone rotations, using two-bone IK for the legs and,
 * where asked, the arms, and Bake samples the two at even steps into the clip's tracks. Blend, Add
 * and Timeline::At treat a pose as a flat row of floats, so KeyPose must stay a plain struct of
 * floats, and the order of its members matters. Solve works from the hips outward, because a local
 * rotation is found by taking the parent's world rotation off the wanted one.
 */
#include "content/people/pose.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace content::people {

using engine::Quat;
using engine::Vec3;

namespace {

// Guards the copies to and from Floats: a member that is not made of floats could leave a
// remainder here, though one of matching size would slip through.
static_assert(sizeof(KeyPose) % sizeof(float) == 0);
constexpr std::size_t PoseFloats = sizeof(KeyPose) / sizeof(float);
// The feet (ankles, foot turns and toes) are eased key to key on their own: a spline through
// neighbouring keys would drift a planted foot.
constexpr std::size_t FeetFirst = offsetof(KeyPose, Ankle) / sizeof(float);
// The range covers Ankle, Foot and Toe because KeyPose declares them in a row with Knee right
// after. With three floats to a Vec3 that is values 42 to 55 of 76; a member put between them
// would be eased like the feet.
constexpr std::size_t FeetEnd = offsetof(KeyPose, Knee) / sizeof(float);
using Floats = std::array<float, PoseFloats>;

Floats ToFloats(const KeyPose& pose) {
    Floats out;
    std::memcpy(out.data(), &pose, sizeof(KeyPose));
    return out;
}
KeyPose FromFloats(const Floats& values) {
    KeyPose pose;
    std::memcpy(&pose, values.data(), sizeof(KeyPose));
    return pose;
}

// A reflection in x = 0 keeps the pitch about x and reverses the turns about y and z.
Vec3 MirrorAngles(Vec3 degrees) { return {degrees.x, -degrees.y, -degrees.z}; }
Vec3 MirrorPoint(Vec3 p) { return {-p.x, p.y, p.z}; }

// The rotation that carries a bone's rest axes (`localAlong`, `localSide`) onto `along` and `side`.
Quat AxesOnto(Vec3 localAlong, Vec3 localSide, Vec3 along, Vec3 side) {
    // Builds a right-angled frame: `u` is kept exactly, `s` only as far as it is perpendicular to
    // `u`. The two must not be zero or parallel, or the normalising fails.
    auto basis = [](Vec3 u, Vec3 s) {
        u = glm::normalize(u);
        s = glm::normalize(s - glm::dot(s, u) * u);
        return glm::mat3(u, s, glm::cross(u, s));
    };
    const glm::mat3 from = basis(localAlong, localSide), to = basis(along, side);
    // Both frames are orthonormal, so the transpose is the inverse: it takes the rest axes to the
    // unit axes, and `to` carries those to the wanted ones.
    return glm::normalize(glm::quat_cast(to * glm::transpose(from)));
}

struct TwoBone {
    Quat UpperWorld, LowerWorld;
};

// Upper bone at `root`; its child joint is `toMiddle` away at rest, the end `toEnd` further. The
// middle joint bends toward `pole`; the hinge is the rest x axis (knees and elbows bend about it).
TwoBone SolveTwoBone(Vec3 root, Vec3 toMiddle, Vec3 toEnd, Vec3 target, Vec3 pole, bool elbow) {
    const float a = glm::length(toMiddle), b = glm::length(toEnd);
    Vec3 toTarget = target - root;
    float d = glm::length(toTarget);
    const Vec3 dir = d > 1e-5f ? toTarget / d : Vec3(0, -1, 0);
    // Keeps the triangle solvable. With two bones of 0.4 m the distance stays within 0.01 and
    // 0.7999 m, so a target too far away gives an almost straight limb pointing at it, not an
    // invalid angle.
    d = std::clamp(d, std::abs(a - b) + 0.01f, a + b - 1e-4f);
    Vec3 perp = pole - glm::dot(pole, dir) * dir;
    // A pole along the limb says nothing about the bend, so a direction square to the limb is used
    // in its place.
    if (glm::length(perp) < 1e-4f) perp = glm::cross(dir, engine::VecRight);
    perp = glm::normalize(perp);
    // Law of cosines for the angle at the root. With a = b = d = 0.4 it is 0.16 / 0.32 = 0.5, so
    // the upper bone leaves the target line by 60 degrees.
    const float cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
    const float sinA = std::sqrt(1 - cosA * cosA);
    const Vec3 middle = root + a * (cosA * dir + sinA * perp);
    const Vec3 end = root + dir * d;
    Vec3 hinge = glm::normalize(glm::cross(perp, dir));
    // A knee bends forward and an elbow backward. For a hanging limb the cross product gives +x
    // with a forward pole and -x with a backward one, so the elbow's is turned to match the rest x
    // axis.
    if (elbow) hinge = -hinge;
    return {AxesOnto(toMiddle, engine::VecRight, middle - root, hinge),
            AxesOnto(toEnd, engine::VecRight, end - middle, hinge)};
}

// Whether the heel or the ball of a foot touches the floor in a pose.
bool OnFloor(const KeyPose& pose, int side) {
    const Quat foot = engine::Euler(pose.Foot[static_cast<std::size_t>(side)]);
    const Vec3 ankle = pose.Ankle[static_cast<std::size_t>(side)];
    const float heel = (ankle + foot * Vec3(0, -0.08f, -0.05f)).y;
    const float ball = (ankle + foot * Vec3(0, -0.06f, 0.135f)).y - 0.02f;
    // The margin of 3 cm allows for eased or slightly lifted feet: a flat foot has heel and ball
    // at 0 with its ankle at 0.08, and counts as down while the ankle is below 0.11.
    return std::min(heel, ball) < 0.03f;
}

Placed Child(const Placed& parent, Vec3 offset, Quat local) {
    return {parent.Position + parent.Rotation * offset, parent.Rotation * local};
}

}  // namespace

// Mirrors the left side itself, so callers pass the same numbers for both arms: a spread of 6 is
// stored as +6 on the right and -6 on the left.
KeyPose& KeyPose::Arm(Side side, float flex, float spread, float twist, float elbow, Vec3 hand) {
    const float s = side == Right ? 1.0f : -1.0f;
    // The twist turns the forearm about the upper arm's length (a yaw of the upper arm itself
    // would swing a raised arm across the body instead).
    UpperArm[side] = {-flex, 0, spread * s};
    Forearm[side] = {-elbow, twist * s, 0};
    Hand[side] = {hand.x, hand.y * s, hand.z * s};
    return *this;
}

// Takes x and yaw as they are in body space, unlike Arm: the left foot needs its own signs.
KeyPose& KeyPose::Plant(Side side, float x, float z, float yaw) {
    Ankle[side] = {x, 0.08f, z};
    Foot[side] = {0, yaw, 0};
    Toe[side] = 0;
    return *this;
}

KeyPose& KeyPose::Tiptoe(Side side, float x, float z, float heel, float yaw) {
    const Vec3 ball{0, -0.06f, 0.135f};
    const Vec3 flat{x, 0.08f, z};
    // Moves the ankle by as much as the raised foot would have shifted the ball, so the ball stays
    // where the flat foot has it. A heel of 30 degrees lifts the ankle from 0.08 to about 0.14 m
    // and brings it about 5 cm forward.
    Ankle[side] = flat + engine::Euler({0, yaw, 0}) * ball - engine::Euler({heel, yaw, 0}) * ball;
    Foot[side] = {heel, yaw, 0};
    // Cancels the pitch of the foot, so that the toes stay level on the ground.
    Toe[side] = -heel;
    return *this;
}

KeyPose Mirror(const KeyPose& pose) {
    KeyPose m = pose;
    m.Hips = MirrorPoint(pose.Hips);
    m.Pelvis = MirrorAngles(pose.Pelvis);
    m.Spine = MirrorAngles(pose.Spine);
    m.Chest = MirrorAngles(pose.Chest);
    m.Neck = MirrorAngles(pose.Neck);
    m.Head = MirrorAngles(pose.Head);
    for (int s = 0; s < 2; ++s) {
        // Each side is read from the opposite side of `pose`, not of `m`, whose first side is
        // already overwritten when the second is done.
        const int o = 1 - s;
        m.Shoulder[s] = MirrorAngles(pose.Shoulder[o]);
        m.UpperArm[s] = MirrorAngles(pose.UpperArm[o]);
        m.Forearm[s] = MirrorAngles(pose.Forearm[o]);
        m.Hand[s] = MirrorAngles(pose.Hand[o]);
        m.Ankle[s] = MirrorPoint(pose.Ankle[o]);
        m.Foot[s] = MirrorAngles(pose.Foot[o]);
        m.Toe[s] = pose.Toe[o];
        m.Knee[s] = MirrorPoint(pose.Knee[o]);
        m.Reach[s] = pose.Reach[o];
        m.Wrist[s] = MirrorPoint(pose.Wrist[o]);
        m.ElbowPole[s] = MirrorPoint(pose.ElbowPole[o]);
    }
    return m;
}

// `t` is not clamped, and angles are mixed as plain numbers: halfway between 170 and -170 degrees
// lies 0, not 180.
KeyPose Blend(const KeyPose& a, const KeyPose& b, float t) {
    Floats x = ToFloats(a);
    const Floats y = ToFloats(b);
    for (std::size_t i = 0; i < PoseFloats; ++i) x[i] += (y[i] - x[i]) * t;
    return FromFloats(x);
}

KeyPose Add(const KeyPose& pose, const KeyPose& delta, float weight) {
    Floats x = ToFloats(pose);
    const Floats d = ToFloats(delta), zero = ToFloats(KeyPose{});
    // Only the difference from a default KeyPose is added. Ankles, knees, wrists and poles do not
    // start at zero, so a delta that leaves them alone would otherwise shift them, raising each
    // ankle by another 0.08 m.
    for (std::size_t i = 0; i < PoseFloats; ++i) x[i] += (d[i] - zero[i]) * weight;
    return FromFloats(x);
}

KeyPose Stand() {
    KeyPose p;
    p.Hips = {0, -0.015f, 0};
    p.Arm(Left, 4, 6, 0, 12).Arm(Right, 4, 6, 0, 12);
    // The feet turn out by 6 degrees each, so the left one gets the minus sign here.
    p.Plant(Left, -0.11f, 0.01f, -6).Plant(Right, 0.11f, 0.01f, 6);
    return p;
}

// Starts at the rest pose, so a bone that nobody sets keeps its rest rotation.
Frame::Frame() : Hips(Info(Bone::Hips).Offset) { Rotation.fill(engine::IdentityQuat()); }

std::array<Placed, BoneCount> Place(const Frame& frame) {
    std::array<Placed, BoneCount> out{};
    // Relies on Bones() listing a parent before its children, since the parent's place is read
    // from `out`. The bone whose parent is Bone::Count is the root.
    for (const BoneInfo& bone : Bones()) {
        const auto i = static_cast<std::size_t>(bone.Id);
        if (bone.Parent == Bone::Count)
            out[i] = {frame.Hips, frame.Rotation[i]};
        else
            out[i] = Child(out[static_cast<std::size_t>(bone.Parent)], bone.Offset, frame.Rotation[i]);
    }
    return out;
}

Frame Solve(const KeyPose& pose) {
    Frame f;
    auto set = [&](Bone b, Vec3 degrees) { f.Rotation[static_cast<std::size_t>(b)] = engine::Euler(degrees); };
    f.Hips = Info(Bone::Hips).Offset + pose.Hips;
    set(Bone::Hips, pose.Pelvis);
    set(Bone::Spine, pose.Spine);
    set(Bone::Chest, pose.Chest);
    set(Bone::Neck, pose.Neck);
    set(Bone::Head, pose.Head);
    const Bone shoulders[2] = {Bone::ShoulderL, Bone::ShoulderR}, uppers[2] = {Bone::UpperArmL, Bone::UpperArmR},
               forearms[2] = {Bone::ForearmL, Bone::ForearmR}, hands[2] = {Bone::HandL, Bone::HandR},
               thighs[2] = {Bone::ThighL, Bone::ThighR}, shins[2] = {Bone::ShinL, Bone::ShinR},
               feet[2] = {Bone::FootL, Bone::FootR}, toes[2] = {Bone::ToeL, Bone::ToeR};
    for (int s = 0; s < 2; ++s) {
        set(shoulders[s], pose.Shoulder[s]);
        set(uppers[s], pose.UpperArm[s]);
        set(forearms[s], pose.Forearm[s]);
        set(hands[s], pose.Hand[s]);
        set(toes[s], {pose.Toe[s], 0, 0});
    }
    // Index 0 is taken to be the hips, here and for the position track in Bake.
    const Placed hips{f.Hips, f.Rotation[0]};
    for (int s = 0; s < 2; ++s) {
        // The thigh's own rotation is still unknown, but its joint depends only on the hips, so an
        // identity stands in for it.
        const Placed thigh = Child(hips, Info(thighs[s]).Offset, engine::IdentityQuat());
        TwoBone leg = SolveTwoBone(thigh.Position, Info(shins[s]).Offset, Info(feet[s]).Offset, pose.Ankle[s],
                                   pose.Knee[s], false);
        f.Rotation[static_cast<std::size_t>(thighs[s])] = glm::inverse(hips.Rotation) * leg.UpperWorld;
        f.Rotation[static_cast<std::size_t>(shins[s])] = glm::inverse(leg.UpperWorld) * leg.LowerWorld;
        // Foot angles are given in body space; taking off the shin's rotation keeps the foot as
        // told however the leg bends.
        f.Rotation[static_cast<std::size_t>(feet[s])] = glm::inverse(leg.LowerWorld) * engine::Euler(pose.Foot[s]);
    }
    for (int s = 0; s < 2; ++s) {
        if (pose.Reach[s] <= 0) continue;
        // Placed anew for each arm, after the back and shoulders are set, because the arm hangs
        // from them.
        const auto placed = Place(f);
        const Placed& shoulder = placed[static_cast<std::size_t>(shoulders[s])];
        const Placed upper = placed[static_cast<std::size_t>(uppers[s])];
        TwoBone arm = SolveTwoBone(upper.Position, Info(forearms[s]).Offset, Info(hands[s]).Offset, pose.Wrist[s],
                                   pose.ElbowPole[s], true);
        const float w = std::min(pose.Reach[s], 1.0f);
        auto& u = f.Rotation[static_cast<std::size_t>(uppers[s])];
        auto& l = f.Rotation[static_cast<std::size_t>(forearms[s])];
        // The weight mixes rotations, not positions, so at half reach the wrist need not lie
        // halfway to its target. The hand keeps its local angle and turns with the forearm.
        u = engine::Nlerp(u, glm::inverse(shoulder.Rotation) * arm.UpperWorld, w);
        l = engine::Nlerp(l, glm::inverse(arm.UpperWorld) * arm.LowerWorld, w);
    }
    return f;
}

// Keys must come in rising time, and for a loop within one length: At searches them in order and
// does not sort.
Timeline& Timeline::Key(float time, const KeyPose& pose) {
    keys.emplace_back(time, pose);
    return *this;
}

// Needs a key before it, since it copies the last one.
Timeline& Timeline::Hold(float time) { return Key(time, keys.back().second); }

KeyPose Timeline::At(float time) const {
    if (keys.empty()) return {};
    const std::size_t n = keys.size();
    if (n == 1) return keys.front().second;
    // The key pair around `time`, with neighbours for the tangents; loops wrap by one length.
    auto keyTime = [&](long i) {
        const long count = static_cast<long>(n);
        // Handles indices on both sides of the list. With keys at 0.2 and 0.7 in a loop of length
        // 1, index 2 is the first key at 1.2 and index -1 the second at -0.3.
        long wrapped = ((i % count) + count) % count;
        const long loops = (i - wrapped) / count;  // whole loops, exactly
        const float shift = static_cast<float>(loops) * length;
        return std::pair<float, const KeyPose*>(keys[static_cast<std::size_t>(wrapped)].first + shift,
                                                &keys[static_cast<std::size_t>(wrapped)].second);
    };
    long i = 0;
    if (loop) {
        time = std::fmod(time, length);
        if (time < 0) time += length;
        // A time before the first key belongs to the stretch that crosses the seam. With keys at
        // 0.2 and 0.7 and length 1, time 0.1 becomes 1.1 and falls between 0.7 and 1.2.
        if (time < keys.front().first) time += length;
        while (keyTime(i + 1).first <= time) ++i;
    } else {
        if (time <= keys.front().first) return keys.front().second;
        if (time >= keys.back().first) return keys.back().second;
        while (keys[static_cast<std::size_t>(i + 1)].first <= time) ++i;
    }
    const auto [t1, p1] = keyTime(i);
    const auto [t2, p2] = keyTime(i + 1);
    const bool first = !loop && i == 0, last = !loop && i + 2 >= static_cast<long>(n);
    // A clip that does not loop has no neighbour beyond its ends, so the end key stands in for it.
    const auto [t0, p0] = first ? std::pair<float, const KeyPose*>(t1, p1) : keyTime(i - 1);
    const auto [t3, p3] = last ? std::pair<float, const KeyPose*>(t2, p2) : keyTime(i + 2);
    const float span = std::max(t2 - t1, 1e-4f), u = std::clamp((time - t1) / span, 0.0f, 1.0f);
    const Floats a = ToFloats(*p0), b = ToFloats(*p1), c = ToFloats(*p2), d = ToFloats(*p3);
    // Hermite through the keys with Catmull-Rom tangents; the ends of a clip ease in and out.
    const float h00 = 2 * u * u * u - 3 * u * u + 1, h10 = u * u * u - 2 * u * u + u, h01 = -2 * u * u * u + 3 * u * u,
                h11 = u * u * u - u * u;
    const float before = std::max(t2 - t0, 1e-4f), after = std::max(t3 - t1, 1e-4f);
    Floats out;
    const float eased = u * u * (3 - 2 * u);
    for (std::size_t k = 0; k < PoseFloats; ++k) {
        if (k >= FeetFirst && k < FeetEnd) {
            out[k] = b[k] + (c[k] - b[k]) * eased;
            continue;
        }
        // The slope through the neighbours, scaled to this stretch: a rise of 10 over 0.5 s makes
        // a tangent of 6 for a stretch of 0.3 s. A zero tangent at a clip's end starts or stops it
        // gently.
        const float m1 = first ? 0 : (c[k] - a[k]) / before * span;
        const float m2 = last ? 0 : (d[k] - b[k]) / after * span;
        out[k] = h00 * b[k] + h10 * m1 + h01 * c[k] + h11 * m2;
    }
    KeyPose pose = FromFloats(out);
    // A foot leaves the floor before it travels and travels before it lands; from one place on the
    // floor to another it is stepped there, lifted on the way.
    auto smooth = [](float x) {
        x = std::clamp(x, 0.0f, 1.0f);
        return x * x * (3 - 2 * x);
    };
    for (int s = 0; s < 2; ++s) {
        const Vec3 from = p1->Ankle[s], to = p2->Ankle[s];
        const bool wasDown = OnFloor(*p1, s), isDown = OnFloor(*p2, s);
        float along = eased, up = eased;
        // Height is done by three quarters of the stretch, while travel waits for the first
        // quarter: at u = 0.25 the foot has a quarter of its rise and has not moved along.
        if (wasDown && !isDown) along = smooth((u - 0.25f) / 0.75f), up = smooth(u / 0.75f);
        // The reverse for landing: travel ends at three quarters, and the foot starts to sink only
        // after the first quarter.
        if (!wasDown && isDown) along = smooth(u / 0.75f), up = smooth((u - 0.25f) / 0.75f);
        Vec3& ankle = pose.Ankle[s];
        // Replaces the eased ankle from the loop above; the foot and toe angles keep their easing.
        ankle = {from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * up, from.z + (to.z - from.z) * along};
        const float moved = glm::length(Vec3(to.x - from.x, 0, to.z - from.z));
        // Shifts of up to 5 mm slide without a lift. A step of 0.1 m is lifted 0.07 m at its
        // middle, and from 0.16 m on the lift stays at 0.1 m.
        if (wasDown && isDown && moved > 0.005f)
            ankle.y += std::min(0.1f, 0.5f * moved + 0.02f) * std::sin(3.1415927f * u);
    }
    return pose;
}

engine::AnimationClip Bake(std::string name, float length, bool loop, const std::function<KeyPose(float)>& poseAt,
                           float rate) {
    engine::AnimationClip clip(std::move(name), length, loop);
    // Rounded up, so the spacing never exceeds 1 / rate: 1.01 s at 30 a second gives 31 steps and
    // 32 keys, the last one exactly at the end.
    const int steps = std::max(2, static_cast<int>(std::ceil(length * rate)));
    for (const BoneInfo& bone : Bones()) clip.Track(bone.Path);
    // Pointers only once every track exists: adding one moves the others.
    std::array<engine::PoseTrack*, BoneCount> tracks{};
    for (const BoneInfo& bone : Bones()) tracks[static_cast<std::size_t>(bone.Id)] = &clip.Track(bone.Path);
    for (int i = 0; i <= steps; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(steps);
        // The last key of a loop samples time 0, so that both ends of the clip hold the same pose
        // and the seam does not jump.
        const Frame frame = Solve(poseAt(loop && i == steps ? 0 : t));
        for (std::size_t b = 0; b < tracks.size(); ++b) tracks[b]->Rotation(t, frame.Rotation[b]);
        tracks[0]->Position(t, frame.Hips);
    }
    return clip;
}

engine::AnimationClip Bake(std::string name, const Timeline& timeline, float rate) {
    return Bake(std::move(name), timeline.Length(), timeline.Loops(), [&](float t) { return timeline.At(t); }, rate);
}

void RootLine(engine::AnimationClip& clip, Vec3 velocity) {
    clip.HasRootMotion = true;
    // Replaces any root path the clip already had. At 1.4 m/s forward over 2 s the two keys run
    // from 0 to 2.8 m.
    clip.RootPositions.clear();
    clip.RootPosition(0, Vec3(0)).RootPosition(clip.Length, velocity * clip.Length);
}

}  // namespace content::people
