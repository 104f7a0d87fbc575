/*
 * Adapts the shared vehicle for a bicycle: it gathers the wheels, freezes the roll and reports
 * ground contact if any wheel touches. Contacts go to the BikeController, which decides whether
 * the rider falls.
 */
#include "game/vehicles/bikes/drivable_bike.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles::bikes {

void DrivableBike::Creation() {
    DrivableVehicle::Creation();
    wheels.clear();
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(*wheel);
}

void DrivableBike::Init() {
    DrivableVehicle::Init();
    if (engine::Rigidbody* body = MainRigidbody())
        body->SetConstraints(static_cast<std::uint8_t>(body->Constraints() | engine::Freeze::RotationZ));
}

void DrivableBike::CheckLocationOnGround() {
    OnGround = false;
    for (auto& wheel : wheels)
        if (wheel && wheel->IsGrounded()) OnGround = true;
}

void DrivableBike::HandleContact(const engine::Contact& contact) {
    if (contact.PointCount() == 0) return;
    auto& inVehicle = GameVehiclePorts().PlayerInVehicle;
    // An unset port lets the contact through.
    if (inVehicle && !inVehicle()) return;
    // Only the speed along the first contact's normal counts, so a glancing scrape weighs little.
    // Another kind of controller ignores it.
    if (auto* rider = dynamic_cast<BikeController*>(controller.Get()))
        rider->DropFromSpeed(glm::dot(contact.RelativeVelocity, contact.Points()[0].Normal));
}

}  // namespace game::vehicles::bikes
