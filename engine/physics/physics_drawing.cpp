// Drawing between steps. Steps come 50 times a second and frames at their own rate, so a body
// drawn where its last step left it stands still in some frames and jumps in others. Once a frame,
// after its steps, every dynamic body's object gets a drawing shift: from the pose its last step
// left it at to its pose between its last two steps, at the world's interpolation point. Renderers
// and the camera draw the object and everything below it moved by that shift; game code, the
// solver and queries only ever see the simulated pose, which nothing here writes.

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/bullet_private.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

Mat4 PoseMatrix(Vec3 position, Quat rotation) {
    Mat4 pose = glm::mat4_cast(rotation);
    pose[3] = Vec4(position, 1);
    return pose;
}

}  // namespace

void PhysicsWorld::Impl::ShiftDrawnPoses() {
    const float alpha = owner->InterpolationAlpha();
    for (auto* body : bodies) {
        auto& n = *body->Native();
        SceneObject& object = body->Owner();
        // Kinematic bodies are drawn where the game puts them, with whatever carries them.
        if (!n.inWorld || body->IsKinematic()) {
            object.ClearDrawShift();
            continue;
        }
        if (alpha >= 1 || (n.previousPosition == n.currentPosition && n.previousRotation == n.currentRotation)) {
            object.SetDrawShift(Mat4(1));  // at rest: drawn where it is, also under a moving parent
            continue;
        }
        // Where the last step left the body, and where it is drawn; the shift between the two
        // also carries any move the game makes in the frame (a turn, a step aside) into the drawing.
        const Quat rotation = glm::normalize(glm::slerp(n.previousRotation, n.currentRotation, alpha));
        const Vec3 com = glm::mix(n.previousPosition, n.currentPosition, alpha);
        // drawn × stepped⁻¹, both about the centre of mass.
        const Quat turn = rotation * glm::conjugate(n.currentRotation);
        object.SetDrawShift(PoseMatrix(com - turn * n.currentPosition, turn));
    }
}

}  // namespace engine
