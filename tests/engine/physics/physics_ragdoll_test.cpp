#include <random>

#include "physics_fixture.h"

namespace physics_test {

namespace {

struct Bone {
    const char* Name;
    int Parent;  // index, -1 for the hips
    Vec3 Local;  // bind position under the parent
    float Radius;
    float Length;  // capsule height along the bone, down (-y) unless up
    bool Up;
    float Mass;
};

// Eleven bones, nested as a skeleton: each bone's object is its joint's pivot.
const Bone bones[] = {
    {"hips", -1, {0, 0, 0}, 0.12f, 0.3f, true, 12},
    {"chest", 0, {0, 0.2f, 0}, 0.15f, 0.45f, true, 14},
    {"head", 1, {0, 0.5f, 0}, 0.11f, 0.28f, true, 5},
    {"upper_arm.L", 1, {-0.27f, 0.38f, 0}, 0.05f, 0.3f, false, 2},
    {"forearm.L", 3, {0, -0.3f, 0}, 0.045f, 0.28f, false, 1.5f},
    {"upper_arm.R", 1, {0.27f, 0.38f, 0}, 0.05f, 0.3f, false, 2},
    {"forearm.R", 5, {0, -0.3f, 0}, 0.045f, 0.28f, false, 1.5f},
    {"thigh.L", 0, {-0.1f, -0.05f, 0}, 0.07f, 0.45f, false, 8},
    {"shin.L", 7, {0, -0.45f, 0}, 0.055f, 0.45f, false, 4},
    {"thigh.R", 0, {0.1f, -0.05f, 0}, 0.07f, 0.45f, false, 8},
    {"shin.R", 9, {0, -0.45f, 0}, 0.055f, 0.45f, false, 4},
};
constexpr int BoneCount = 11;

struct Ragdoll {
    SceneObject* Root = nullptr;
    SceneObject* Parts[BoneCount] = {};
    Rigidbody* Bodies[BoneCount] = {};

    float FastestBone() const {
        float fastest = 0;
        for (auto* b : Bodies) fastest = std::max(fastest, glm::length(b->Velocity()));
        return fastest;
    }
    /// Worst distance between a bone's pivot and where its parent holds it.
    float WorstJointGap(int* which = nullptr) const {
        float worst = 0;
        for (int i = 1; i < BoneCount; ++i) {
            const Vec3 held = Parts[bones[i].Parent]->TransformPoint(bones[i].Local);
            const float gap = glm::distance(held, Parts[i]->Position());
            if (gap > worst && which) *which = i;
            worst = std::max(worst, gap);
        }
        return worst;
    }
    /// Back to the bind pose while inactive, as a pool does before a loan.
    void Reset(Vec3 at, Quat rotation) {
        for (int i = 0; i < BoneCount; ++i) {
            Parts[i]->SetLocalPose(bones[i].Local, IdentityQuat());
            Bodies[i]->SetVelocity(Vec3(0));
            Bodies[i]->SetAngularVelocity(Vec3(0));
        }
        Root->SetPose(at, rotation);
    }
};

Ragdoll MakeRagdoll(PhysicsScene& scene) {
    Ragdoll r;
    r.Root = &scene.world.CreateObject("Ragdoll");
    for (int i = 0; i < BoneCount; ++i) {
        const Bone& b = bones[i];
        SceneObject& parent = b.Parent < 0 ? *r.Root : *r.Parts[b.Parent];
        auto& o = parent.AddChild(b.Name);
        o.SetLayer(12);
        o.SetLocalPosition(b.Local);
        auto& capsule = o.Add<CapsuleCollider>(b.Radius, b.Length);
        capsule.SetCenter(Vec3(0, (b.Up ? 0.5f : -0.5f) * b.Length, 0));
        auto& body = o.Add<Rigidbody>();
        body.SetMass(b.Mass);
        body.Drag = 0.1f;
        body.AngularDrag = 0.5f;
        if (b.Parent >= 0) {
            auto& joint = o.Add<CharacterJoint>();
            joint.ConnectedBody = r.Bodies[b.Parent];
            joint.Axis = b.Up ? VecUp : -VecUp;
        }
        r.Parts[i] = &o;
        r.Bodies[i] = &body;
    }
    return r;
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
    // A light forearm pinned under the chest stays stretched by a couple of centimetres.
    EXPECT_LT(worstRestGap, 0.04f) << "joints hold at rest";
    EXPECT_LT(worstGap, 0.2f) << "a hard landing stretches limbs a little, never off";
    // The last episode still starts from the bind pose: the joints did not drift.
    ragdoll.Root->SetActive(false);
    ragdoll.Reset(Vec3(0, 3, 0), IdentityQuat());
    ragdoll.Root->SetActive(true);
    scene.Step();
    EXPECT_LT(ragdoll.WorstJointGap(), 0.005f);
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
