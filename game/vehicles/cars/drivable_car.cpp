/*
 * Collects the car's wheel colliders, derives the ground flag and the anti-roll torque from them,
 * and plays the door animation on a part borrowed from the pool. ApplyStabilization relies on the
 * OnGround flag that CheckLocationOnGround leaves behind. OpenVehicleDoor borrows the part and
 * starts DoorCycle, which gives it back; Drive and DeInit give it back earlier. A callback on the
 * part's return restores the parked look, whichever path led there.
 */
#include "game/vehicles/cars/drivable_car.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/car_door_animator.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles {

void DrivableCar::Creation() {
    DrivableVehicle::Creation();
    steeringWheels = Owner().Get<SteeringWheels>();
    if (!steeringWheels) engine::log::Warn("Drivable car without steeringWheels");
    wheels.clear();
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(*wheel);
    if (wheels.empty()) engine::log::Error("Drivable car without wheels");
}

// The lock refuses entry until DoorCycle's midpoint or an earlier return of the part.
bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::CheckLocationOnGround() {
    // Cleared first, or a car that has left the ground would keep the flag from the last check.
    OnGround = false;
    for (auto& wheel : wheels)
        if (wheel && wheel->IsGrounded()) OnGround = true;
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    engine::Rigidbody* body = MainRigidbody();
    if (!body) return;
    const engine::Vec3 com =
        VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : body->Owner().Position();
    const engine::Vec3 right = body->Owner().Right();
    // Wheels left of the centre of mass add and those on the right subtract, so equal extension on
    // mirrored wheels cancels out. With a left wheel 0.8 out at full extension and a right one 0.8
    // out at a quarter, sum is 0.8 - 0.2 = 0.6.
    float sum = 0;
    for (auto& wheel : wheels) {
        if (!wheel || wheel->SuspensionDistance <= 0) continue;
        // The extension (0 compressed .. travel airborne) is what steadies; see the wheel's notes.
        const float compression = wheel->Extension() / wheel->SuspensionDistance;
        sum += compression * glm::dot(com - wheel->Owner().Position(), right);
    }
    body->AddRelativeTorque(engine::VecForward * (sum * force));
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) return;
    // Set just for the loan call and cleared on a throw too, so that no later loan finds this car
    // in it.
    CarSpecific::DoorLender = this;
    engine::SceneObject* lent = nullptr;
    try {
        lent = &pool->GetFromPool(*VehicleSpecificPrefab);
    } catch (...) {
        CarSpecific::DoorLender = nullptr;
        throw;
    }
    CarSpecific::DoorLender = nullptr;
    vehicleSpecific = lent->Get<vehicles::VehicleSpecific>();
    whileDoorOpenLock = true;
    // Unlocks as well, so a part returned before the midpoint does not leave the car locked.
    pool->AddBeforeReturnEvent(
        lent, core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), this, [this](engine::SceneObject&) {
                                               whileDoorOpenLock = false;
                                               vehicleSpecific = nullptr;
                                               if (SimpleModel && !controller) SimpleModel->SetActive(true);
                                           }});
    if (SimpleModel) SimpleModel->SetActive(false);
    engine::SceneObject& parent = MainRigidbody() ? MainRigidbody()->Owner() : Owner();
    lent->SetParent(&parent, false);
    lent->SetLocalPose(engine::Vec3(0), engine::IdentityQuat());
    auto* car = dynamic_cast<CarSpecific*>(vehicleSpecific.Get());
    if (car && car->CarAnimator) {
        car->CarAnimator->SetBool(CarDoorAnimator::EnterInCar, isGettingIn);
        car->CarAnimator->SetTrigger(door == VehicleDoor::LeftDoor ? CarDoorAnimator::LeftOpen
                                                                   : CarDoorAnimator::RightOpen);
    }
    StartRoutine(DoorCycle(car ? car->GetOutAnimationTime : 1.0f));
}

engine::Routine DrivableCar::DoorCycle(float delay) {
    // Kept to check after each wait that the car still holds the part this cycle began with. With
    // a delay of 1 s the lock opens at 0.5 s and the part goes back at 1 s.
    engine::Ref<vehicles::VehicleSpecific> part = vehicleSpecific;
    co_await engine::Seconds{delay / 2};
    if (part && part == vehicleSpecific) whileDoorOpenLock = false;
    co_await engine::Seconds{delay / 2};
    if (part && part == vehicleSpecific)
        if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(*part);
}

void DrivableCar::ReturnDoorPart() {
    if (!vehicleSpecific) return;
    if (auto* pool = core::PoolManager::InstanceOrNull()) pool->ReturnToPool(*vehicleSpecific);
    vehicleSpecific = nullptr;
}

void DrivableCar::Drive(character::damage::HitEntity& driver) {
    ReturnDoorPart();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::DeInit() {
    ReturnDoorPart();
    DrivableVehicle::DeInit();
}

}  // namespace game::vehicles
