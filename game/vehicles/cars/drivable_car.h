#pragma once
// DrivableCar: the car kind. Its wheel colliders, the ground check (one wheel down is enough), the
// anti-roll torque and the door animation used when the player gets in or out of a parked car.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class WheelCollider;
}

namespace game::vehicles {

class DrivableCar : public DrivableVehicle {
public:
    engine::Ref<SteeringWheels> steeringWheels;
    engine::Ref<vehicles::VehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool IsAbleToEnter() const override;
    void ApplyStabilization(float force) override;
    void CheckLocationOnGround() override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void Drive(character::damage::HitEntity& driver) override;
    void DeInit() override;

protected:
    void Creation() override;

private:
    void ReturnDoorPart();
    engine::Routine DoorCycle(float delay);
};

}  // namespace game::vehicles
