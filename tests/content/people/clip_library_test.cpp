/*
 * Checks the whole set of people clips by sampling them, rather than comparing stored keys.
 * SampleFrame gives a clip's pose, Place turns it into bone positions, SampleWorld adds the root's
 * travel, and MeasureSlide follows the feet through time. Some tests walk through every clip from
 * PeopleClips, while others fetch clips by name and check the speeds, events and lengths expected
 * of them. Failure messages carry the clip's name, and often the time, so that a bad pose can be
 * found.
 */
#include "content/people/clip_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/base/error.h"
#include "tests/content/people/clip_sampling.h"

using namespace content::people;
using engine::Vec3;

namespace {

// Takes the first event of that name; `at` is left untouched when there is none.
bool HasEvent(const engine::AnimationClip& clip, const std::string& name, float* at = nullptr) {
    for (const auto& e : clip.Events)
        if (e.Function == name) {
            if (at) *at = e.Time;
            return true;
        }
    return false;
}

float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    // Clamping keeps the nearest point between a and b: for a (0,0,0), b (0,1,0) and p (1,2,0), t
    // falls from 2 to 1 and the distance is about 1.41. The 1e-6 floor avoids dividing by zero
    // when a and b coincide.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

TEST(PeopleClips, NoClipEverShowsTheRestPose) {
    // A default Frame is also what SampleFrame starts from, so a clip whose tracks match no bone
    // path comes out as this pose and fails here.
    const Frame rest;
    for (const auto& clip : PeopleClips())
        for (int i = 0; i <= 8; ++i) {
            const float t = clip->Length * static_cast<float>(i) / 8;
            EXPECT_FALSE(SameFrame(SampleFrame(*clip, t), rest, 5)) << clip->Name << " at " << t;
        }
}

TEST(PeopleClips, GroundSpeedsComeFromRootMotion) {
    struct Speed {
        const char* Clip;
        Vec3 Velocity;
    };
    // Forward is +z, left is -x and up is +y, in units per second.
    const Speed speeds[] = {{"Walk", {0, 0, 2}},           {"Run", {0, 0, 5}},        {"Sprint", {0, 0, 8}},
                            {"CrouchWalk", {0, 0, 1.5f}},  {"Swim", {0, 0, 2.2f}},    {"StrafeLeft", {-1.6f, 0, 0}},
                            {"StrafeBack", {0, 0, -1.8f}}, {"ClimbUp", {0, 2.5f, 0}}, {"ClimbDown", {0, -2.5f, 0}},
                            {"ClimbRight", {1.5f, 0, 0}},  {"Idle", {0, 0, 0}},       {"SwimIdle", {0, 0, 0}}};
    for (const Speed& s : speeds) {
        auto clip = PeopleClip(s.Clip);
        ASSERT_TRUE(clip->HasRootMotion) << s.Clip;
        // An average from the first key to the last: 2.4 units along z in 1.2 s gives 2. Uneven
        // speed within the clip does not show.
        const Vec3 v = (clip->RootPositions.back().Value - clip->RootPositions.front().Value) / clip->Length;
        EXPECT_LT(glm::length(v - s.Velocity), 0.01f) << s.Clip;
    }
    // Flight, gliding and the air carry none: the motor moves the body there.
    for (const char* name : {"Glide", "FlyMove", "JumpFallLeft", "RopeFly"})
        EXPECT_FALSE(PeopleClip(name)->HasRootMotion) << name;
}

TEST(PeopleClips, EventsThatTheBodyWaitsFor) {
    for (const char* kind : {"Car", "Motorbike", "Copter"})
        for (const char* entry : {".EnterLeft", ".EnterRight", ".EnterForced"}) {
            auto clip = PeopleClip(std::string(kind) + entry);
            EXPECT_TRUE(HasEvent(*clip, "StartTweak")) << clip->Name;
        }
    for (const char* vault : {"VaultLow", "VaultMedium"}) {
        float start = 0, end = 0;
        auto clip = PeopleClip(vault);
        // Asserted, because the order checks below mean nothing if either time is still its
        // initial 0.
        ASSERT_TRUE(HasEvent(*clip, "ClimbStart", &start) && HasEvent(*clip, "ClimbEnd", &end)) << vault;
        EXPECT_LT(start, end) << vault;
        EXPECT_LT(end, clip->Length) << vault;
    }
    float smash = 0;
    EXPECT_TRUE(HasEvent(*PeopleClip("GroundSmash"), "Smash", &smash));
    // The kick's foot is furthest out at its impact, 0.5 s in.
    auto kick = PeopleClip("SuperKick");
    // Starting at 0 counts only a foot in front of the body; the strict comparison below keeps the
    // earliest of equal peaks.
    float furthest = 0, when = 0;
    for (int i = 0; i <= 100; ++i) {
        const float t = kick->Length * static_cast<float>(i) / 100;
        const float z = SampleWorld(*kick, t)[static_cast<int>(Bone::ToeR)].Position.z;
        if (z > furthest) furthest = z, when = t;
    }
    EXPECT_NEAR(when, 0.5f, 0.06f);
    EXPECT_GT(furthest, 0.6f);
    // The exits and the jump-outs last what the body waits for before it lets go.
    EXPECT_FLOAT_EQ(PeopleClip("Car.JumpOut")->Length, 1.05f);
    EXPECT_FLOAT_EQ(PeopleClip("Motorbike.JumpOut")->Length, 0.2f);
    EXPECT_FLOAT_EQ(PeopleClip("Copter.JumpOut")->Length, 2.7f);
    // An unknown name throws instead of returning null, which is why clips are used unchecked
    // above and why EXPECT_NO_THROW is enough to prove that a clip exists.
    EXPECT_THROW(PeopleClip("Moonwalk"), engine::Error);
}

TEST(PeopleClips, EveryMeleeMoveAndWeaponHasItsClips) {
    EXPECT_EQ(MeleeMoves().size(), 22u);
    for (const MeleeMove& move : MeleeMoves()) EXPECT_NO_THROW(PeopleClip(move.Clip)) << move.Value;
    for (int type = 0; type <= 9; ++type) {
        const std::string family(RangedFamilyOf(type));
        // Stops before an empty family would turn the lookups into bare names such as "Aim.".
        ASSERT_FALSE(family.empty()) << type;
        for (const char* kind : {"Aim.", "Shoot.", "Reload."}) EXPECT_NO_THROW(PeopleClip(kind + family));
    }
    EXPECT_TRUE(RangedFamilyOf(-1).empty());
}

// Hands stay out of the chest and belly, knees out of each other, feet out of the floor.
TEST(PeopleClips, LimbsStayOutOfTheBodyAndTheGround) {
    auto at = [](const std::array<Placed, BoneCount>& w, Bone b) { return w[static_cast<std::size_t>(b)].Position; };
    for (const auto& clip : PeopleClips()) {
        // These hold the smallest values found so far, each with the time it occurred for the
        // failure message.
        float worstHand = 1, worstShin = 1, lowestToe = 1;
        float handAt = 0, shinAt = 0, toeAt = 0;
        for (int i = 0; i <= 30; ++i) {
            const float t = clip->Length * static_cast<float>(i) / 30;
            // Placed without root motion, so toe heights are measured in the clip's own space.
            const auto w = Place(SampleFrame(*clip, t));
            const Vec3 belly = at(w, Bone::Spine), neck = at(w, Bone::Neck);
            for (Bone hand : {Bone::HandL, Bone::HandR}) {
                const float d = SegmentDistance(at(w, hand), belly, neck);
                if (d < worstHand) worstHand = d, handAt = t;
            }
            // Shins: the distance between the two knee-to-ankle segments, sampled.
            for (int k = 0; k <= 4; ++k) {
                const float u = static_cast<float>(k) / 4;
                // Five points from the left knee to the ankle are each measured against the whole
                // right shin.
                const Vec3 left = glm::mix(at(w, Bone::ShinL), at(w, Bone::FootL), u);
                const float d = SegmentDistance(left, at(w, Bone::ShinR), at(w, Bone::FootR));
                if (d < worstShin) worstShin = d, shinAt = t;
            }
            for (Bone toe : {Bone::ToeL, Bone::ToeR})
                if (at(w, toe).y < lowestToe) lowestToe = at(w, toe).y, toeAt = t;
        }
        EXPECT_GT(worstHand, 0.12f) << clip->Name << " hand at " << handAt;
        EXPECT_GT(worstShin, 0.09f) << clip->Name << " shins at " << shinAt;
        // Only clips on the ground: the air, flight, vehicles and the wall have no floor there.
        const bool grounded =
            clip->HasRootMotion && clip->Name.rfind("Climb", 0) != 0 && clip->Name.rfind("Swim", 0) != 0;
        // The 0.02 leaves room for a toe that dips slightly. `rfind(prefix, 0) != 0` above means
        // that the name does not start with the prefix.
        if (grounded) EXPECT_GT(lowestToe, -0.02f) << clip->Name << " toe at " << toeAt;
    }
}

}  // namespace

// Feet that stay on the floor stay put: a foot moves only when it is lifted.
TEST(PeopleClips, FeetOnTheFloorDoNotSlide) {
    for (const auto& clip : PeopleClips()) {
        const std::string& name = clip->Name;
        if (!clip->HasRootMotion || name.rfind("Climb", 0) == 0 || name.rfind("Swim", 0) == 0) continue;
        // Looping clips run twice, so the step from the last pose back to the first is measured
        // too.
        const SlideReport report = MeasureSlide(*clip, clip->Loop ? 2 : 1);
        // The limit is for one step of 1/60 s, not a total: 0.012 per step is a slide of 0.72
        // units per second.
        EXPECT_LT(report.WorstSlide, 0.012f) << name << " at " << report.WorstTime;
    }
}
