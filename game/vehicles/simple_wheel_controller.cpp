/*
 * Keeps a wheel's visible model on its collider's pose and adjusts the collider's radius by
 * whether it touches the ground. The model follows every frame, while the radius changes on a
 * slower timer driven from the physics step.
 */
#include "game/vehicles/simple_wheel_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"

namespace game::vehicles {

void SimpleWheelController::OnCreate() {
    if (!Wheel) Wheel = Owner().Get<engine::WheelCollider>();
    if (!WheelModel && Owner().ChildCount() > 0) WheelModel = Owner().Child(0);
    if (Wheel) {
        // Taken once at creation; both limits of the radius derive from it.
        startWheelRadius = Wheel->Radius;
        maxWheelRadius = startWheelRadius * 1.5f;
    }
}

void SimpleWheelController::OnFrame() {
    if (!Wheel || !WheelModel) return;
    engine::Vec3 position;
    engine::Quat rotation;
    Wheel->GetWorldPose(position, rotation);
    if (IsBikeWheel && WheelPoint) {
        engine::Vec3 point = WheelPoint->Position();
        // Sideways and forward position come from WheelPoint, and the model's rotation is left
        // alone.
        WheelModel->SetPosition(engine::Vec3(point.x, position.y, point.z));
    } else {
        WheelModel->SetPose(position, rotation);
    }
}

void SimpleWheelController::OnStep() { slowUpdate.ProceedOnFixedUpdate(); }

// Grows by 0.02 and shrinks by 0.04 per call. A start radius of 0.4 has a limit of 0.6, reached in
// ten calls, about 1 s, and lost again in five.
void SimpleWheelController::UpdateRadius() {
    if (!Wheel) return;
    const float dt = 0.02f;
    if (Wheel->IsGrounded()) {
        if (Wheel->Radius > startWheelRadius) Wheel->Radius = std::max(startWheelRadius, Wheel->Radius - 2 * dt);
    } else {
        Wheel->Radius = std::min(maxWheelRadius, Wheel->Radius + dt);
    }
}

void SimpleWheelController::ResetWheelCollider() {
    if (Wheel) Wheel->Radius = startWheelRadius;
}

}  // namespace game::vehicles
