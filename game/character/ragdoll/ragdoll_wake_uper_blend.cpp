// RagdollWakeUper: from the pose the ragdoll lies in to the first frame of the get-up clip.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/ragdoll/ragdoll_wake_uper.h"

namespace game::character::ragdoll {
namespace {

constexpr float NoGroundHeight = -1000;

engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vec3(0);
}

}  // namespace

void RagdollWakeUper::OnAfterFrame() {
    if (CurrentState != RagdollState::BlendToAnim || !rootTransform) return;
    const float since = static_cast<float>(engine::Time::GameTime()) - rdEndTime;
    if (since <= getUpTransTime) PlaceRootUnderRagdoll();
    const float amount = std::clamp(1 - (since - getUpTransTime) / BlendTime, 0.0f, 1.0f);
    BlendBones(amount);
    if (amount > 0) return;
    const engine::Vec3 euler = rootTransform->EulerAngles();
    rootTransform->SetEulerAngles(engine::Vec3(0, euler.y, 0));
    if (anim && anim->IsInitialized()) {
        anim->SetBool("GetUpFromBack", false);
        anim->SetBool("GetUpFromChest", false);
    }
    CurrentState = RagdollState::Animated;
    StartRoutine(ReplaceOnNpcWithDelay(currentReplaceTime));
}

void RagdollWakeUper::PlaceRootUnderRagdoll() {
    engine::SceneObject& root = *rootTransform;
    auto* hips = RagdollHips();
    if (!hips) return;
    // The clip stands on the ground: the root keeps only its heading (a body knocked down while
    // tilted, by a ramp or a flight, left it tilted).
    root.SetEulerAngles(engine::Vec3(0, root.EulerAngles().y, 0));
    engine::Vec3 at = root.Position() + (rdHipPosition - hips->Position());

    // The highest ground below that is not part of the ragdoll itself.
    float ground = NoGroundHeight;
    if (auto* physics = TheWorld().Service<engine::PhysicsWorld>())
        for (const auto& hit : physics->RaycastAll(at + engine::VecUp, -engine::VecUp, engine::PhysicsWorld::Unlimited,
                                                   RayLayerMask, engine::QueryTriggers::Ignore))
            if (hit.Object && !hit.Object->IsDescendantOf(root) && hit.Object != &root)
                ground = std::max(ground, hit.Point.y);
    at.y = ground;
    root.SetPosition(at);

    // Turn the clip's body onto the line from the ragdoll's feet to its head.
    auto* head = anim ? anim->Bone(engine::HumanBone::Head) : nullptr;
    if (!head) return;
    const engine::Vec3 animated = Flat(head->Position() - AnimatedFeet());
    const engine::Vec3 lying = Flat(rdHeadPosition - rdFeetPosition);
    if (glm::length(animated) < 0.5f || glm::length(lying) < 0.5f) return;
    // A turn about the vertical only: opposite directions must not flip the body over.
    const float degrees = glm::degrees(std::atan2(glm::cross(animated, lying).y, glm::dot(animated, lying)));
    root.SetRotation(engine::AngleAxis(degrees, engine::VecUp) * root.Rotation());
}

void RagdollWakeUper::BlendBones(float amount) {
    auto* hips = RagdollHips();
    for (auto& part : bodyParts) {
        engine::SceneObject* bone = part.Transform.Get();
        if (!bone || bone == rootTransform.Get()) continue;
        if (bone == hips) bone->SetPosition(glm::mix(bone->Position(), part.StoredPosition, amount));
        bone->SetRotation(engine::Slerp(bone->Rotation(), part.StoredRotation, amount));
    }
}

}  // namespace game::character::ragdoll
