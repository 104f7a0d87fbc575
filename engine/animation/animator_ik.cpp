// Animator: look-at and limb goals, solved on the bones after they were written.

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/animation/internal/animator_runtime.h"
#include "engine/animation/internal/paths.h"
#include "engine/base/log.h"

namespace engine::internal {
namespace {

/// The shortest rotation taking direction `from` to `to` (both non-zero).
Quat FromTo(Vec3 from, Vec3 to) {
    // Both directions are normalised here, so callers can pass plain differences between points.
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float d = glm::dot(from, to);
    // Within about a quarter of a degree the directions count as equal, which avoids deriving an
    // axis from a nearly zero cross product.
    if (d > 0.99999f) return IdentityQuat();
    if (d < -0.99999f) {
        // Opposite directions have no single shortest arc, so any axis at right angles to `from`
        // will do. The second candidate serves when `from` lies along the up axis and the first
        // cross product vanishes.
        Vec3 axis = glm::cross(VecUp, from);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(VecRight, from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::rotation(from, to);
}

/// Turns `bone` so that its forward axis moves toward `target` by `weight`, at most `maxAngle`.
void TurnToward(SceneObject& bone, Vec3 target, float weight, float maxAngle) {
    if (weight <= 0) return;
    const Vec3 toTarget = target - bone.Position();
    if (glm::dot(toTarget, toTarget) < 1e-8f) return;
    const Quat rotation = bone.Rotation();
    Quat turn = FromTo(rotation * VecForward, toTarget);
    const float angle = glm::angle(turn);
    // The limit applies before the weight: a turn of 120 degrees with a limit of 90 is scaled by
    // 0.75, and a weight of 0.5 then leaves 45.
    if (angle > maxAngle && angle > 0) turn = glm::slerp(IdentityQuat(), turn, maxAngle / angle);
    bone.SetRotation(glm::slerp(IdentityQuat(), turn, weight) * rotation);
}

void SolveLookAt(AnimatorRuntime& rt) {
    const auto& ik = rt.Ik;
    if (ik.LookWeight <= 0) return;
    // Clamp 0 lets a bone turn freely, 1 not at all.
    const float maxAngle = (1 - ik.LookClamp) * glm::pi<float>();
    SceneObject* spine = rt.Human[static_cast<int>(HumanBone::Spine)].Get();
    SceneObject* chest = rt.Human[static_cast<int>(HumanBone::Chest)].Get();
    SceneObject* head = rt.Human[static_cast<int>(HumanBone::Head)].Get();
    // With LookWeight 1 and LookBody 0.4, spine and chest get 0.2 each; without a spine the chest
    // takes the whole 0.4. Each bone is measured after the previous one has turned.
    const float body = ik.LookWeight * ik.LookBody;
    if (spine) TurnToward(*spine, ik.LookAt, body * 0.5f, maxAngle);
    if (chest) TurnToward(*chest, ik.LookAt, body * (spine ? 0.5f : 1.0f), maxAngle);
    if (head) TurnToward(*head, ik.LookAt, ik.LookWeight * ik.LookHead, maxAngle);
}

void SolveLimb(SceneObject& upper, SceneObject& lower, SceneObject& end, Vec3 goal, float weight, bool hasHint,
               Vec3 hint, float hintWeight) {
    const Vec3 a = upper.Position();
    const Vec3 b = lower.Position();
    const Vec3 c = end.Position();
    const float ab = glm::length(b - a);
    const float bc = glm::length(c - b);
    Vec3 toGoal = goal - a;
    const float reach = glm::length(toGoal);
    if (ab < 1e-5f || bc < 1e-5f || reach < 1e-5f) return;
    const Vec3 dir = toGoal / reach;
    // Keeps the three lengths a real triangle. Bones of 3 and 4 hold the distance between 1.0001
    // and 6.9999, so a goal out of reach gives a nearly straight limb aimed at it.
    const float d = std::clamp(reach, std::abs(ab - bc) + 1e-4f, ab + bc - 1e-4f);

    // The bend plane holds the goal and the pole: the hint where given, the current elbow otherwise.
    Vec3 pole = b;
    if (hasHint && hintWeight > 0) pole = glm::mix(b, hint, hintWeight);
    // Only the part of the pole at right angles to the goal direction bends the limb. It vanishes
    // when the pole lies on that line, hence the fallbacks: the current elbow, then two fixed axes
    // that `dir` cannot both be parallel to.
    Vec3 side = (pole - a) - dir * glm::dot(pole - a, dir);
    if (glm::dot(side, side) < 1e-8f) side = (b - a) - dir * glm::dot(b - a, dir);
    if (glm::dot(side, side) < 1e-8f) side = glm::cross(dir, VecRight);
    if (glm::dot(side, side) < 1e-8f) side = glm::cross(dir, VecForward);
    side = glm::normalize(side);

    // Law of cosines for the angle at the upper joint. With ab 3, bc 4 and d 5 the cosine is 0.6,
    // which puts the elbow 1.8 along `dir` and 2.4 to the side.
    const float cosA = std::clamp((ab * ab + d * d - bc * bc) / (2 * ab * d), -1.0f, 1.0f);
    const Vec3 elbow = a + dir * (ab * cosA) + side * (ab * std::sqrt(std::max(0.0f, 1 - cosA * cosA)));

    const Quat upperBefore = upper.LocalRotation();
    const Quat lowerBefore = lower.LocalRotation();
    upper.SetRotation(FromTo(b - a, elbow - a) * upper.Rotation());
    // Read again because turning the upper bone has carried the lower joints along. The second
    // turn aims at the clamped point, not at the raw goal.
    const Vec3 b2 = lower.Position();
    const Vec3 c2 = end.Position();
    const Vec3 reached = a + dir * d;
    lower.SetRotation(FromTo(c2 - b2, reached - b2) * lower.Rotation());
    if (weight < 1) {
        // Blend in local space, so the forearm follows the partly turned upper arm.
        const Quat upperSolved = upper.LocalRotation();
        const Quat lowerSolved = lower.LocalRotation();
        upper.SetLocalRotation(glm::slerp(upperBefore, upperSolved, weight));
        lower.SetLocalRotation(glm::slerp(lowerBefore, lowerSolved, weight));
    }
}

}  // namespace

void AnimatorRuntime::SolveIk(Animator& animator) {
    auto& rt = *animator.runtime;
    auto& ik = rt.Ik;
    // Only goals with a positive weight are checked, so stale values behind a zero weight do no
    // harm. One bad active value refuses the whole solve, before any bone has been touched.
    bool finite = Finite(ik.LookAt) || ik.LookWeight <= 0;
    for (int g = 0; g < static_cast<int>(IkGoal::Count); ++g)
        finite = finite && (ik.GoalPositionWeight[g] <= 0 || Finite(ik.GoalPosition[g])) &&
                 (ik.GoalRotationWeight[g] <= 0 || Finite(ik.GoalRotation[g]));
    for (int h = 0; h < static_cast<int>(IkHint::Count); ++h)
        finite = finite && (ik.HintWeight[h] <= 0 || Finite(ik.HintPosition[h]));
    if (!finite) {
        log::ErrorFolded("animator on '" + PathOf(animator.Owner()) + "': refused IK goals that are not finite");
        return;
    }

    // Looking comes first: turning the spine or chest moves the arms, and would pull hands off
    // goals that were already solved.
    SolveLookAt(rt);
    struct Limb {
        HumanBone Upper, Lower, End;
    };
    // Indexed by IkGoal, and the hints are read with the same index, so the order here must match
    // both enums.
    static constexpr Limb limbs[] = {
        {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
        {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
        {HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, HumanBone::LeftFoot},
        {HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, HumanBone::RightFoot},
    };
    for (int g = 0; g < static_cast<int>(IkGoal::Count); ++g) {
        const float positionWeight = ik.GoalPositionWeight[g];
        const float rotationWeight = ik.GoalRotationWeight[g];
        if (positionWeight <= 0 && rotationWeight <= 0) continue;
        SceneObject* upper = rt.Human[static_cast<int>(limbs[g].Upper)].Get();
        SceneObject* lower = rt.Human[static_cast<int>(limbs[g].Lower)].Get();
        SceneObject* end = rt.Human[static_cast<int>(limbs[g].End)].Get();
        if (!upper || !lower || !end) continue;
        if (positionWeight > 0)
            SolveLimb(*upper, *lower, *end, ik.GoalPosition[g], positionWeight, true, ik.HintPosition[g],
                      ik.HintWeight[g]);
        // Set after the limb is solved, since turning the lower bone also turns the end bone.
        if (rotationWeight > 0) end->SetRotation(glm::slerp(end->Rotation(), ik.GoalRotation[g], rotationWeight));
    }
}

}  // namespace engine::internal
