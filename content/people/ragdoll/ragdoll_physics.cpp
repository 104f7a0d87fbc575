/*
 * Turns a built skeleton into a jointed ragdoll in one walk over the part table. Each bone that is
 * found gets its layer, capsule and body, then a joint to a body made earlier in the same walk. A
 * bone that is not found is passed over.
 */
#include "content/people/ragdoll/ragdoll_physics.h"

#include <array>
#include <string>

#include "content/people/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace content::people::ragdoll {
namespace {

// "SmallDynamic": every ragdoll part.
constexpr int RagdollLayer = 12;

engine::SceneObject* FindBone(engine::SceneObject& metarig, Bone bone) {
    std::string_view path = Info(bone).Path;
    const std::string_view root = RootName;
    // Table paths start at the metarig's parent but the search starts at the metarig, so
    // "metarig/hips/spine" must become "hips/spine".
    if (path.starts_with(root)) path.remove_prefix(root.size() + 1);
    return metarig.Find(path);
}

}  // namespace

void AddRagdollPhysics(engine::SceneObject& metarig, float mass) {
    std::array<engine::Rigidbody*, BoneCount> bodies{};
    for (const RagdollPart& part : RagdollParts()) {
        engine::SceneObject* bone = FindBone(metarig, part.Part);
        if (!bone) continue;
        bone->SetLayer(RagdollLayer);
        // Length leaves out the round caps: a forearm of 0.18 with radius 0.045 gives a height of
        // 0.27.
        auto& capsule = bone->Add<engine::CapsuleCollider>(part.Radius, part.Length + 2 * part.Radius, 1);
        capsule.SetCenter(part.Axis * (part.Length * 0.5f));
        auto& body = bone->Add<engine::Rigidbody>();
        body.SetMass(mass * part.MassShare);
        body.Drag = 0.1f;
        body.AngularDrag = 0.5f;
        bodies[static_cast<std::size_t>(part.Part)] = &body;
        if (part.JointTo == Bone::Count) continue;
        auto& joint = bone->Add<engine::CharacterJoint>();
        // The parent part must stand earlier in the table, or its slot is still null here.
        joint.ConnectedBody = engine::Ref<engine::Rigidbody>(bodies[static_cast<std::size_t>(part.JointTo)]);
        joint.Axis = part.Axis;
        joint.Swing1 = joint.Swing2 = part.Swing;
        joint.LowTwist = -part.Twist;
        joint.HighTwist = part.Twist;
    }
}

}  // namespace content::people::ragdoll
