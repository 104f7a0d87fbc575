#pragma once
// BikeController: pedalling. The rear wheel is pushed while the rider has the breath for it
// (stamina falls by one a second, none under the stamina buff), Space hops when the rear wheel is
// down, Q and E shift the rider's weight, and a hard knock throws the rider off. Inputs stay locked
// until the rider has sat down.

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class WheelCollider;
}

namespace game::vehicles::bikes {

class BikeController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr const char* JumpAxisName = "Jump";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 14.8f;
    static constexpr float ForcePopRagdoll = 400;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float DropFromOffsetRate = 2;
    static constexpr float StaminaPerSecond = 1;
    static constexpr float StaminaPerJump = 3;
    static constexpr float jumpForce = 160000;
    static constexpr float SteerSpeedRate = 0.1f;
    /// Seconds from getting on to sitting: inputs are locked until then.
    static constexpr float TimeToSit = 0.6f;

    bool StaNoCost = false;
    engine::Ref<engine::WheelCollider> FrontWheelCollider;
    engine::Ref<engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;
    float SteerAngle = 40;
    float Speed = 0;  ///< km/h
    float maxSpeed = 180;
    float Brake = 2500;
    float MotorInput = 0;
    bool brakingNow = false;
    float steerInput = 0;
    bool crashed = false;
    bool reversing = false;
    float leanInput = 0;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    void Init(vehicles::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    void StaBuff(bool on) { StaNoCost = on; }

    /// One frame of riding with these inputs and `stamina` (changed by pedalling and jumps).
    void RideFrame(float throttle, float steer, float lean, bool jump, float& stamina, float frameTime);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void Jump(float& stamina);
    void ProceedStamina(float& stamina, float frameTime);
    void Lean();
    void Drive();
    void Braking();
    bool AnyWheelGrounded() const;
    engine::Routine DropRoutine();

    float seatTimer = 0;
    bool dropping = false;
};

}  // namespace game::vehicles::bikes
