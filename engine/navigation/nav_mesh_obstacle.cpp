/*
 * Turns the owner's pose into a box on the NavMesh service and checks each frame whether that box
 * still fits. The carved pose changes only in Carve, so slow drift adds up until it passes a
 * threshold. A negative id means nothing is carved; OnFrame then tries again once the service
 * exists.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <cmath>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
float YawOf(const SceneObject& object) {
    const Vec3 forward = object.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}
}  // namespace

void NavMeshObstacle::OnEnable() { Carve(); }
void NavMeshObstacle::OnDisable() { Uncarve(); }

void NavMeshObstacle::Carve() {
    Uncarve();
    auto* mesh = TheWorld().Service<NavMesh>();
    if (!mesh) return;
    const SceneObject& self = Owner();
    carvedAt = self.TransformPoint(Center);
    carvedYaw = YawOf(self);
    carvedSize = glm::abs(Size * self.LossyScale());
    id = mesh->AddBoxObstacle(carvedAt, carvedSize * 0.5f, carvedYaw);
}

void NavMeshObstacle::Uncarve() {
    if (id < 0) return;
    if (auto* mesh = TheWorld().Service<NavMesh>()) mesh->RemoveObstacle(id);
    id = -1;
}

void NavMeshObstacle::OnFrame() {
    const SceneObject& self = Owner();
    if (id < 0) {
        if (TheWorld().Service<NavMesh>()) Carve();  // the mesh came after us
        return;
    }
    const float moved = glm::length(self.TransformPoint(Center) - carvedAt);
    float turned = std::abs(YawOf(self) - carvedYaw);
    // Yaw wraps at 180 degrees: going from 179 to -179 reads as 358, which this folds back to 2.
    if (turned > 180) turned = 360 - turned;
    const bool resized = glm::abs(Size * self.LossyScale()) != carvedSize;
    if (moved > MoveThreshold || turned > TurnThreshold || resized) Carve();
}

}  // namespace engine
