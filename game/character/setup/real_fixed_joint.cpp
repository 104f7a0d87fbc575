/*
 * Solves a two-bone arm with the law of cosines, from bone lengths measured once at start. OnStart
 * also makes a pair of nested helper objects, which TurnTowardTarget uses to carry a bone's
 * rotation from one direction to another. Solve works in world rotations and remembers the pose it
 * began with, so that it can blend from it and restore the root.
 */
#include "game/character/setup/real_fixed_joint.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

namespace game::character::setup {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {
// A point almost on the object gives no usable direction, so the rotation is left alone.
void LookAt(SceneObject& object, Vec3 point) {
    const Vec3 direction = point - object.Position();
    if (glm::length(direction) < 1e-6f) return;
    object.SetRotation(engine::LookRotation(direction, engine::VecUp));
}
}  // namespace

void RealFixedJoint::OnStart() {
    auto& start = Owner().Root().AddChild("JointStart");
    auto& end = start.AddChild("JointEnd");
    armIK = Bone(start);
    armRotation = Bone(end);
    if (Forearm) upperArmLength = glm::length(Owner().Position() - Forearm->Position());
    if (Forearm && Hand) forearmLength = glm::length(Forearm->Position() - Hand->Position());
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::OnDestroy() {
    // Destroying the outer helper takes the nested one with it.
    if (armIK) armIK->Destroy();
}

// The outer helper looks along the bone while the inner one takes the bone's rotation; turning the
// outer helper to the target then swings the inner one by the same amount. If the line has to turn
// 90 degrees, so does the bone, and its own roll offset is kept.
void RealFixedJoint::TurnTowardTarget(SceneObject& bone, SceneObject& next) {
    SceneObject& ik = *armIK;
    SceneObject& rotation = *armRotation;
    ik.SetPosition(bone.Position());
    LookAt(ik, next.Position());
    rotation.SetPosition(bone.Position());
    rotation.SetRotation(bone.Rotation());
    LookAt(ik, Target->Position());
    bone.SetRotation(rotation.Rotation());
}

void RealFixedJoint::Solve() {
    if (!Forearm || !Hand || !Target || !RooTransform || !armIK || !armRotation) return;
    SceneObject& upper = Owner();
    SceneObject& forearm = *Forearm;
    SceneObject& root = *RooTransform;
    const Quat upperBefore = upper.Rotation();
    const Quat forearmBefore = forearm.Rotation();
    const Quat rootBefore = root.Rotation();
    root.SetRotation(engine::IdentityQuat());
    root.SetEulerAngles(OfsetRotation);

    TurnTowardTarget(upper, forearm);
    const float a = upperArmLength;
    const float b = forearmLength;
    // The distance is capped just short of full reach so the elbow stays bent. Two bones of 0.3
    // and a target 2 away give 0.5, and the angle below comes to about 34 degrees.
    const float d = std::min(glm::length(upper.Position() - Target->Position()), armLength - 0.1f);
    const float angle = glm::degrees(std::acos((d * d + (a * a - b * b)) / (2 * d) / a));
    if (std::isnan(angle)) {
        root.SetRotation(rootBefore);
        return;
    }
    upper.SetRotation(upper.Rotation() * engine::AngleAxis(-angle, engine::VecForward));
    TurnTowardTarget(forearm, *Hand);
    const Vec3 axis = Target->Position() - upper.Position();
    if (glm::length(axis) > 1e-6f)
        upper.SetRotation(engine::AngleAxis(elbowAngle, glm::normalize(axis)) * upper.Rotation());

    Transition = std::clamp(Transition, 0.0f, 1.0f);
    // Both solved rotations are read before either bone is blended, since turning the upper arm
    // can move a forearm parented below it.
    const Quat upperSolved = upper.Rotation();
    const Quat forearmSolved = forearm.Rotation();
    upper.SetRotation(engine::Slerp(upperBefore, upperSolved, Transition));
    forearm.SetRotation(engine::Slerp(forearmBefore, forearmSolved, Transition));

    forearm.SetEulerAngles(forearm.EulerAngles() + ForearmOfsetRotation);
    upper.SetEulerAngles(upper.EulerAngles() + HandOfsetRotation);
    root.SetRotation(rootBefore);
}

}  // namespace game::character::setup
