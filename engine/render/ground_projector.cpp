/*
 * Gives the projector a square view-projection from its drawn pose, and registers it with the
 * world's renderer while enabled.
 */
#include "engine/render/ground_projector.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

Mat4 GroundProjector::ViewProjection() const {
    const SceneObject& self = Owner();
    const Vec3 at = self.DrawnPosition();
    const Quat rotation = self.DrawnRotation();
    Mat4 view = glm::lookAtLH(at, at + rotation * VecForward, rotation * VecUp);
    float nearClip = std::max(NearClip, 0.01f);
    // The angle stays below 180 degrees, where the half-angle's tangent has no finite value. The
    // far plane stays beyond the near one: 0.1 and 0 become 0.1 and 0.11.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(FieldOfView, 1.0f, 170.0f)), 1.0f, nearClip,
                                 std::max(FarClip, nearClip + 0.01f)) *
           view;
}

void GroundProjector::OnEnable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Join(*this);
}

void GroundProjector::OnDisable() {
    if (auto* renderer = TheWorld().Service<Renderer>()) renderer->Leave(*this);
}

}  // namespace engine
