// Drawing between steps. Steps come 50 times a second and frames at their own rate, so a body
// drawn where its last step left it stands still in some frames and jumps in others. After the
// steps of a frame, every moving dynamic body's object is put at its pose between the last two
// steps (at the world's interpolation point), so that its children, its skinned figure and the
// camera following it all see one smooth pose in OnFrame, animation, OnAfterFrame and drawing.
// At the end of the frame the simulated pose is put back bit for bit, so that steps, and code
// between frames, see the simulated pose; the solver and queries never take the drawn one.
//
// Game code that moves such an object in the frame wins: a position it set is kept as a
// teleport, a rotation it turned is turned on the simulated rotation.

#include <cmath>

#include "engine/physics/bullet_private.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// What a write of the same pose leaves: a rotation normalised again, a position through a parent.
constexpr float SamePosition = 1e-5f;  // m
constexpr float SameRotation = 1e-6f;  // per quaternion component

bool Same(Quat a, Quat b) {
    const float d = std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z), std::abs(a.w - b.w)});
    return d < SameRotation;
}

}  // namespace

void PhysicsWorld::Impl::ShowDrawnPoses() {
    if (showingDrawn) ShowSimulatedPoses();
    const float alpha = owner->InterpolationAlpha();
    // Which objects are as the last solve left them, before any drawn pose moves their children.
    for (auto* body : bodies) {
        auto& n = *body->Native();
        n.drawn = false;
        n.drawPassClean = n.inWorld && body->Owner().PoseVersion() == n.poseVersion;
    }
    if (alpha < 1) {
        for (auto* body : bodies) {  // parents first
            auto& n = *body->Native();
            if (!n.inWorld || body->IsKinematic()) continue;
            if (n.previousPosition == n.currentPosition && n.previousRotation == n.currentRotation) continue;
            SceneObject& object = body->Owner();
            // Written since the last solve (a frame's turn by nothing leaves it where it was, and
            // frames without a step come before the solve takes it): drawn only if still there.
            if (!n.drawPassClean && !AtLastStep(*body)) continue;
            n.simLocalPosition = object.LocalPosition();
            n.simLocalRotation = object.LocalRotation();
            n.simPosition = object.Position();
            n.simRotation = object.Rotation();
            const Quat rotation = glm::normalize(glm::slerp(n.previousRotation, n.currentRotation, alpha));
            const Vec3 com = glm::mix(n.previousPosition, n.currentPosition, alpha);
            object.SetPose(com - rotation * n.com, rotation);
            n.drawn = true;
        }
    }
    for (auto* body : bodies) {
        auto& n = *body->Native();
        n.drawnVersion = body->Owner().PoseVersion();
        if (!n.drawn) continue;
        n.drawnPosition = body->Owner().Position();
        n.drawnRotation = body->Owner().Rotation();
    }
    showingDrawn = true;
}

bool PhysicsWorld::Impl::AtLastStep(const Rigidbody& body) const {
    const auto& n = *body.Native();
    const Vec3 position = n.currentPosition - n.currentRotation * n.com;
    return glm::distance(body.Owner().Position(), position) < SamePosition &&
           Same(body.Owner().Rotation(), n.currentRotation);
}

bool PhysicsWorld::Impl::StillAsDrawn(const Rigidbody& body) const {
    const auto& n = *body.Native();
    return showingDrawn && n.drawPassClean && body.Owner().PoseVersion() == n.drawnVersion;
}

void PhysicsWorld::Impl::SimulatedPoseOfMoved(const Rigidbody& body, Vec3& position, Quat& rotation) const {
    const auto& n = *body.Native();
    const SceneObject& object = body.Owner();
    position = object.Position();
    rotation = object.Rotation();
    if (glm::distance(position, n.drawnPosition) < SamePosition) position = n.simPosition;
    rotation = Same(rotation, n.drawnRotation)
                   ? n.simRotation
                   : glm::normalize(n.simRotation * glm::inverse(n.drawnRotation) * rotation);
}

void PhysicsWorld::Impl::PutBackSimulatedPose(Rigidbody& body) {
    auto& n = *body.Native();
    if (!n.drawn) return;
    n.drawn = false;
    SceneObject& object = body.Owner();
    if (!n.touched) {
        object.RestoreLocalPose(n.simLocalPosition, n.simLocalRotation);
        return;
    }
    Vec3 position;
    Quat rotation;
    SimulatedPoseOfMoved(body, position, rotation);
    if (position == n.simPosition && rotation == n.simRotation && !object.Parent())
        object.RestoreLocalPose(n.simLocalPosition, n.simLocalRotation);
    else
        object.SetPose(position, rotation);
}

void PhysicsWorld::Impl::ShowSimulatedPoses() {
    if (!showingDrawn) return;
    // Decide before anything moves back: putting a parent back moves its children's versions.
    for (auto* body : bodies) {
        auto& n = *body->Native();
        n.touched = body->Owner().PoseVersion() != n.drawnVersion;
    }
    for (auto* body : bodies) PutBackSimulatedPose(*body);  // parents first
    // Objects that nobody moved are where the solve left them again: the solver need not look.
    for (auto* body : bodies) {
        auto& n = *body->Native();
        if (n.drawPassClean && !n.touched) n.poseVersion = body->Owner().PoseVersion();
    }
    showingDrawn = false;
}

}  // namespace engine
