#pragma once
// CarController: the car's driving model while the player drives. A push on the body and torque on
// the wheels from the throttle, steering by wheel angle and a yaw torque, the anti-roll torque, six
// automatic gears (an up-shift halves the push, which then recovers), engine pitch, brake lights
// and brake squeal. Throttle against the motion brakes; from standstill it drives either way.

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class Template;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {

class CarSpecific;
class VehicleSound;
class VehicleStatus;

class CarController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr float SteerMaxAngle = 30;
    static constexpr float EngineTorque = 30000;
    static constexpr float PullForce = 800000;
    static constexpr float RotateForce = 1000;
    static constexpr float StabilizationForce = 3000000;
    static constexpr float IdleEnginePitch = 0.3f;
    static constexpr int GearsCount = 6;
    static constexpr float BrakeTorque = 100;
    static constexpr float normalizedImpactAngle = 0.7f;
    static constexpr float minScratchVelocity = 3;
    static constexpr float lastGearOverallPercentage = 0.3f;
    static constexpr float StartPitch = 0.7f;
    static constexpr float WheelBrakeTorque = 800000;

    const engine::Template* ScratchParticles = nullptr;
    float speed = 0;  ///< km/h, signed

    void Init(vehicles::DrivableVehicle& vehicle) override;
    void Animate(vehicles::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;
    bool EnabledToExit() override;
    void Particles(const engine::Contact& contact) override;

    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    int CurrentGear() const { return currGear; }
    float GearEffect() const { return gearEffect; }
    bool IsBraking() const { return isBraking; }
    const std::vector<engine::Ref<engine::WheelCollider>>& Wheels() const { return wheels; }

    /// One physics step of driving with these inputs (the step reads them from the controls).
    void DriveStep(float throttle, float steer);

protected:
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();

    void OnFrame() override;
    void OnStep() override;
    bool AllWheelsGrounded() const;

    engine::Ref<CarSpecific> carSpecific;
    engine::Ref<VehicleStatus> vehicleStatus;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    std::vector<engine::Ref<engine::WheelCollider>> steerWheels;
    float hitTimer = 1;
    engine::Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    float speedToNextGear = 0;
    float gearEffect = 0;
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0;
    bool reducePitch = false;
    bool isBraking = false;
    bool inited = false;
};

}  // namespace game::vehicles
