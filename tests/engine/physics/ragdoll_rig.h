#pragma once
// The eleven-bone ragdoll the physics tests and the street benchmark share: capsules nested as a
// skeleton under one root, each bone's object its joint's pivot, limbs on CharacterJoints.

#include <algorithm>

#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace ragdoll_rig {

using namespace engine;

struct Bone {
    const char* Name;
    int Parent;  // index, -1 for the hips
    Vec3 Local;  // bind position under the parent
    float Radius;
    float Length;  // capsule height along the bone, down (-y) unless up
    bool Up;
    float Mass;
};

inline constexpr int BoneCount = 11;
inline const Bone Bones[BoneCount] = {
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

struct Ragdoll {
    SceneObject* Root = nullptr;
    SceneObject* Parts[BoneCount] = {};
    Rigidbody* Bodies[BoneCount] = {};

    float FastestBone() const {
        float fastest = 0;
        for (auto* b : Bodies) fastest = std::max(fastest, glm::length(b->Velocity()));
        return fastest;
    }
    /// Worst distance (m) between a bone's pivot and where its parent holds it; `which` gets the bone.
    float WorstJointGap(int* which = nullptr) const {
        float worst = 0;
        for (int i = 1; i < BoneCount; ++i) {
            const Vec3 held = Parts[Bones[i].Parent]->TransformPoint(Bones[i].Local);
            const float gap = glm::distance(held, Parts[i]->Position());
            if (gap > worst && which) *which = i;
            worst = std::max(worst, gap);
        }
        return worst;
    }
    /// Back to the bind pose while inactive, as a pool does before a loan.
    void Reset(Vec3 at, Quat rotation) {
        for (int i = 0; i < BoneCount; ++i) {
            Parts[i]->SetLocalPose(Bones[i].Local, IdentityQuat());
            Bodies[i]->SetVelocity(Vec3(0));
            Bodies[i]->SetAngularVelocity(Vec3(0));
        }
        Root->SetPose(at, rotation);
    }
};

/// Builds the ragdoll in its bind pose with its root at `at`; joints take their frames at the
/// next solve.
inline Ragdoll MakeRagdoll(World& world, Vec3 at = Vec3(0)) {
    Ragdoll r;
    r.Root = &world.CreateObject("Ragdoll");
    r.Root->SetPosition(at);
    for (int i = 0; i < BoneCount; ++i) {
        const Bone& b = Bones[i];
        SceneObject& parent = b.Parent < 0 ? *r.Root : *r.Parts[b.Parent];
        auto& o = parent.AddChild(b.Name);
        o.SetLayer(12);
        o.SetLocalPosition(b.Local);
        o.Add<CapsuleCollider>(b.Radius, b.Length).SetCenter(Vec3(0, (b.Up ? 0.5f : -0.5f) * b.Length, 0));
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

}  // namespace ragdoll_rig
