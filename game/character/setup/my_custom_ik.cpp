/*
 * Bends two-bone limbs so that the hand goes to a target and the elbow leans toward a second one.
 * Start-up records the bones' rotations and builds a chain of helper objects for each limb. Each
 * solve puts the bones into that recorded pose, hangs them on the helpers, turns the helpers, and
 * returns the bones to their own parents. The helpers make up for bones whose own axes do not run
 * along their length.
 */
#include "game/character/setup/my_custom_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

namespace game::character::setup {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {
/// Turns `object` so its forward points at `point`, its up as near `up` as the forward allows.
void LookAt(SceneObject& object, Vec3 point, Vec3 up = engine::VecUp) {
    const Vec3 direction = point - object.Position();
    // Points this close give no usable direction, so the object keeps its rotation.
    if (glm::length(direction) < 1e-6f) return;
    object.SetRotation(engine::LookRotation(direction, up));
}

// What hanging a bone on a helper disturbs and Restore puts back. Rotation is left out because it
// carries the solved pose.
struct Kept {
    SceneObject* Parent = nullptr;
    Vec3 Scale{1};
    Vec3 Position{0};
};

Kept Keep(SceneObject& bone) { return {bone.Parent(), bone.LocalScale(), bone.LocalPosition()}; }

void Restore(SceneObject& bone, const Kept& kept) {
    // The parent comes first, since the local scale and position are relative to it.
    bone.SetParent(kept.Parent, true);
    bone.SetLocalScale(kept.Scale);
    bone.SetLocalPosition(kept.Position);
}
}  // namespace

// Records the reference pose that each solve starts from, so it has to run before the first one.
// The helpers are nested, so turning one carries those below it.
void MyCustomIK::Limb::Initialialization(SceneObject& owner) {
    if (upperArm) upperArmStartRotation = upperArm->Rotation();
    if (forearm) forearmStartRotation = forearm->Rotation();
    if (hand) handStartRotation = hand->Rotation();
    if (elbowTarget && upperArm) elbowTargetRelativeStartPosition = elbowTarget->Position() - upperArm->Position();
    auto& axis = owner.AddChild("IK_" + LimbName);
    auto& first = axis.AddChild("upperArmAxisCorrection_" + LimbName);
    auto& second = first.AddChild("forearmAxisCorrection_" + LimbName);
    auto& third = second.AddChild("handAxisCorrection_" + LimbName);
    parentForAxis = Bone(axis);
    upperArmAxisCorrection = Bone(first);
    forearmAxisCorrection = Bone(second);
    handAxisCorrection = Bone(third);
    LastFrameTargetPosition = LastFrameElbowTargetPosition = Vec3(0);
    LastFrameTargetRotation = engine::IdentityQuat();
}

void MyCustomIK::Limb::CalculateIK(SceneObject& owner) {
    if (!target) {
        // A target given again later is measured afresh at its first solve.
        targetRelativeStartPosition = Vec3(0);
        targetTaken = false;
        return;
    }
    if (!upperArm || !forearm || !hand || !elbowTarget || !parentForAxis) return;
    SceneObject& first = *upperArm;
    SceneObject& middle = *forearm;
    SceneObject& end = *hand;
    // The offset is measured once per target; clearing the target above is what allows a new
    // measurement.
    if (!targetTaken) {
        targetRelativeStartPosition = target->Position() - first.Position();
        targetTaken = true;
    }
    const float a = glm::length(first.Position() - middle.Position());
    const float b = glm::length(middle.Position() - end.Position());
    // Keeps the triangle from going flat when the target is out of reach: bones of 0.3 each and a
    // target 1 m away give 0.5999, an almost straight limb.
    const float d = std::min(glm::length(first.Position() - target->Position()), a + b - 0.0001f);
    // Law of cosines for the angle between the upper bone and the line to the target: a, b and d
    // all 0.3 give a cosine of 0.5, so 60 degrees.
    const float shoulderAngle = std::acos(((a * a - b * b) + d * d) / (2 * d) / a);

    // The real positions are saved because both targets are moved to their starting offsets below.
    const Vec3 targetPosition = target->Position();
    const Vec3 elbowTargetPosition = elbowTarget->Position();
    const Kept keptFirst = Keep(first), keptMiddle = Keep(middle), keptEnd = Keep(end);

    target->SetPosition(first.Position() + targetRelativeStartPosition);
    elbowTarget->SetPosition(first.Position() + elbowTargetRelativeStartPosition);
    // Starting from the recorded pose each time keeps the last solve's result out of this one.
    first.SetRotation(upperArmStartRotation);
    middle.SetRotation(forearmStartRotation);
    end.SetRotation(handStartRotation);

    SceneObject& axis = *parentForAxis;
    axis.SetPosition(first.Position());
    // Forward to the target and up toward the elbow target set the plane in which the limb bends.
    LookAt(axis, targetPosition, elbowTargetPosition - axis.Position());
    SceneObject& one = *upperArmAxisCorrection;
    SceneObject& two = *forearmAxisCorrection;
    SceneObject& three = *handAxisCorrection;
    one.SetPosition(first.Position());
    // Each helper is aimed along its bone before the bone is hung on it, so aiming the helper
    // later aims the bone. The hand's helper is only placed, as it takes its rotation from the
    // target.
    LookAt(one, middle.Position());
    first.SetParent(&one, true);
    two.SetPosition(middle.Position());
    LookAt(two, end.Position());
    middle.SetParent(&two, true);
    three.SetPosition(end.Position());
    end.SetParent(&three, true);

    // Put back before the aiming below, which needs the real positions.
    target->SetPosition(targetPosition);
    elbowTarget->SetPosition(elbowTargetPosition);

    LookAt(one, target->Position());
    // Tilts the upper bone off the target line to make room for the elbow. A target too near for
    // the bone lengths gives no finite angle: with 0.4 and 0.2 at a distance of 0.1 the cosine
    // would be 1.625, and the bone stays aimed at the target.
    if (std::isfinite(shoulderAngle))
        one.SetLocalRotation(
            engine::Euler(engine::ToEuler(one.LocalRotation()) - Vec3(glm::degrees(shoulderAngle), 0, 0)));
    LookAt(one, two.Position());
    // The forearm is aimed after the upper bone's tilt, because the tilt moves the elbow it starts
    // from.
    LookAt(two, target->Position());
    three.SetRotation(target->Rotation());
    LookAt(one, two.Position());

    Weight = std::clamp(Weight, 0.0f, 1.0f);
    Restore(first, keptFirst);
    Restore(middle, keptMiddle);
    Restore(end, keptEnd);
    // Set once the bones are back under their own parents, so the hand ends with the target's
    // rotation.
    end.SetRotation(target->Rotation());

    LastFrameTargetPosition = owner.InverseTransformPoint(target->Position());
    LastFrameElbowTargetPosition = owner.InverseTransformPoint(elbowTarget->Position());
    LastFrameTargetRotation = target->LocalRotation();
}

void MyCustomIK::OnStart() {
    // Disabled limbs are prepared too, so one enabled later already has its reference pose and
    // helpers.
    for (auto& limb : Limbs) limb.Initialialization(Owner());
}

void MyCustomIK::OnAfterFrame() {
    for (auto& limb : Limbs)
        if (limb.IsEnabled) limb.CalculateIK(Owner());
}

}  // namespace game::character::setup
