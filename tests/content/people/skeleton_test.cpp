/*
 * Checks the skeleton in two forms. The first test builds it as scene objects under a body, which
 * takes a world, and resolves the paths in it. The second reads the rest positions and ragdoll
 * shares straight from their tables and needs no world.
 */
#include "content/people/skeleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

using namespace content::people;

namespace {

TEST(PeopleSkeleton, PathsAreTheOnesBodiesAndModelSwitchesLookFor) {
    engine::SimulatedClock clock;
    engine::World world(clock);
    auto& body = world.CreateObject("Body");
    BuildSkeleton(body);
    for (const char* path :
         {"metarig/hips", "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/WeaponsPlaceholder",
          "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/HookPlaceholder",
          "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/LeftWeaponsPlaceholder",
          "metarig/hips/spine/chest/neck/head", "metarig/hips/thigh.L/shin.L/foot.L/toe.L",
          "metarig/hips/thigh.R/shin.R/foot.R/toe.R"})
        EXPECT_NE(body.Find(path), nullptr) << path;
    for (const BoneInfo& bone : Bones()) {
        auto* object = body.Find(bone.Path);
        ASSERT_NE(object, nullptr) << bone.Path;
        // A bone has no turn of its own at rest, so the body's axes hold for each bone's local
        // frame.
        EXPECT_EQ(object->LocalRotation(), engine::IdentityQuat()) << bone.Path;
        // The name is what follows the last slash: "metarig/hips/spine" gives "spine". For a path
        // without a slash, rfind returns npos, and adding 1 wraps to 0, so the whole path is
        // compared.
        EXPECT_EQ(std::string(bone.Path).substr(std::string(bone.Path).rfind('/') + 1), bone.Name);
    }
    // Every humanoid role names a bone of this skeleton.
    for (const std::string& name : PeopleSkeleton()->Bones) {
        bool found = false;
        for (const BoneInfo& bone : Bones()) found = found || bone.Name == name;
        EXPECT_TRUE(found) << name;
    }
}

TEST(PeopleSkeleton, ProportionsStandOnTheGround) {
    EXPECT_NEAR(RestPosition(Bone::ThighL).y, 0.92f, 0.01f);
    EXPECT_NEAR(RestPosition(Bone::UpperArmR).y, 1.41f, 0.02f);
    EXPECT_NEAR(RestPosition(Bone::FootR).y, 0.08f, 0.01f);
    // Right is +x, the hips face +z.
    EXPECT_GT(RestPosition(Bone::HandR).x, 0.1f);
    EXPECT_LT(RestPosition(Bone::HandL).x, -0.1f);
    EXPECT_GT(RestPosition(Bone::ToeR).z, 0.1f);
    // The shares are fractions of one body, so a part added or made heavier has to be paid for by
    // the others.
    float mass = 0;
    for (const RagdollPart& part : RagdollParts()) mass += part.MassShare;
    EXPECT_NEAR(mass, 1.0f, 1e-4f);
}

}  // namespace
