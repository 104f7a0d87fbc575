#include <random>

#include "physics_fixture.h"
#include "ragdoll_rig.h"

namespace physics_test {

using ragdoll_rig::Ragdoll;

namespace {

Ragdoll MakeRagdoll(PhysicsScene& scene) { return ragdoll_rig::MakeRagdoll(scene.world); }

// Bones left under flat ground at y = 0 although what holds them is above it: the hips, or a
// limb whose pivot its parent holds more than the limb's radius up. (A limb hung from a pivot
// that is itself under the surface, like the shoulder of a torso lying on its side, cannot be.)
int BonesLeftUnderground(const Ragdoll& r) {
    int under = 0;
    for (int i = 0; i < ragdoll_rig::BoneCount; ++i) {
        const auto& b = ragdoll_rig::Bones[i];
        const float centre = r.Parts[i]->TransformPoint(Vec3(0, (b.Up ? 0.5f : -0.5f) * b.Length, 0)).y;
        const float held = b.Parent < 0 ? 1.0f : r.Parts[b.Parent]->TransformPoint(b.Local).y;
        if (centre < 0 && held > b.Radius) ++under;
    }
    return under;
}

}  // namespace

TEST(PhysicsRagdoll, ReusedAHundredTimesItKeepsItsJointsAndComesToRest) {
    PhysicsScene scene;
    scene.Ground(Vec3(2.9f, 0, 2.9f), 60);
    scene.Box("Step", Vec3(1.5f, 0.25f, 0), Vec3(1, 0.5f, 3), 10);
    Ragdoll ragdoll = MakeRagdoll(scene);
    scene.Step();  // joints take their frames from the bind pose
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-1, 1);
    float slowestRest = 0, worstGap = 0, worstRestGap = 0;
    int unsettled = 0;
    for (int episode = 0; episode < 100; ++episode) {
        ragdoll.Root->SetActive(false);
        ragdoll.Reset(Vec3(spread(random), 1.4f + 0.3f * spread(random), 0),
                      Euler(Vec3(20 * spread(random), 180 * spread(random), 20 * spread(random))));
        ragdoll.Bodies[0]->SetVelocity(Vec3(2 * spread(random), 0, 2 * spread(random)));
        ragdoll.Root->SetActive(true);
        ragdoll.Bodies[1]->AddForce(Vec3(spread(random), 0, spread(random)) * 3.0f, ForceMode::VelocityChange);
        float t = 0;
        while (t < 4 && (t < 1 || ragdoll.FastestBone() >= 0.1f)) {
            scene.Step();
            t += 0.02f;
            worstGap = std::max(worstGap, ragdoll.WorstJointGap());
        }
        if (ragdoll.FastestBone() >= 0.1f) ++unsettled;
        worstRestGap = std::max(worstRestGap, ragdoll.WorstJointGap());
        slowestRest = std::max(slowestRest, t);
    }
    RecordProperty("slowest_rest_s", std::to_string(slowestRest));
    RecordProperty("worst_joint_gap_in_landing_mm", std::to_string(worstGap * 1000));
    RecordProperty("worst_joint_gap_at_rest_mm", std::to_string(worstRestGap * 1000));
    EXPECT_EQ(unsettled, 0) << "every fall rests below 0.1 m/s within 4 s";
    EXPECT_LT(worstRestGap, 0.015f) << "joints hold at rest";
    EXPECT_LT(worstGap, 0.03f) << "landings never visibly pull a limb off its pivot";
    // The last episode still starts from the bind pose: the joints did not drift.
    ragdoll.Root->SetActive(false);
    ragdoll.Reset(Vec3(0, 3, 0), IdentityQuat());
    ragdoll.Root->SetActive(true);
    scene.Step();
    EXPECT_LT(ragdoll.WorstJointGap(), 0.005f);
}

// Falls from 3 m at 4 m/s more (about 9 m/s at impact) onto a thin triangle ground, in poses
// that land it on its back, front, side, head and feet. The light forearms and shins used to
// stand off their pivots by up to 11 cm on impact, and a limb swung through the ground stayed
// underneath, pulling at its joint.
TEST(PhysicsRagdoll, HardLandingKeepsLimbsOnTheirPivotsAndAboveTheGround) {
    PhysicsScene scene;
    scene.Ground(Vec3(0), 40, 4);
    Ragdoll ragdoll = MakeRagdoll(scene);
    scene.Step();
    const Vec3 poses[] = {{90, 0, 0}, {-90, 0, 0}, {0, 0, 90},   {0, 0, -90},  {180, 0, 0},
                          {0, 0, 0},  {45, 30, 0}, {-60, 0, 30}, {120, 90, 0}, {30, 0, 150}};
    float worstOfAll = 0;
    for (const Vec3& pose : poses) {
        ragdoll.Root->SetActive(false);
        ragdoll.Reset(Vec3(0, 3, 0), Euler(pose));
        for (auto* b : ragdoll.Bodies) b->SetVelocity(Vec3(0, -4, 0));
        ragdoll.Root->SetActive(true);
        float worstGap = 0;
        for (int step = 0; step < 100; ++step) {
            scene.Step();
            worstGap = std::max(worstGap, ragdoll.WorstJointGap());
        }
        worstOfAll = std::max(worstOfAll, worstGap);
        EXPECT_LT(worstGap, 0.03f) << "landing in pose " << pose.x << " " << pose.y << " " << pose.z;
        EXPECT_EQ(BonesLeftUnderground(ragdoll), 0)
            << "after landing in pose " << pose.x << " " << pose.y << " " << pose.z;
    }
    RecordProperty("worst_joint_gap_mm", std::to_string(worstOfAll * 1000));
}

TEST(PhysicsRagdoll, MovingTheRootMovesAllBonesAndChildrenAreNotDragged) {
    PhysicsScene scene;
    Ragdoll ragdoll = MakeRagdoll(scene);
    for (auto* b : ragdoll.Bodies) b->SetUseGravity(false);
    scene.Step();
    ragdoll.Root->SetPosition(Vec3(10, 0, 0));
    scene.Step();
    EXPECT_NEAR(ragdoll.Parts[8]->Position().x, 10 - 0.1f, 1e-3f);
    // A simulated child keeps its own world pose when its parent bone is written back.
    ragdoll.Bodies[8]->SetVelocity(Vec3(0, 0, 1));
    scene.Step(5);
    EXPECT_GT(ragdoll.Parts[8]->Position().z, 0.02f);
    EXPECT_LT(std::abs(ragdoll.Parts[0]->Position().z), 0.05f);
}

}  // namespace physics_test
