#pragma once
// MotorcycleController: the car's gears, engine note and brake lights on two wheels. The rear wheel
// drives, the front steers less at speed, the body leans into turns after the frame, Q and E pull
// a wheelie or push the nose down, and a hard knock throws the rider off as a ragdoll.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/routine.h"
#include "game/vehicles/cars/car_controller.h"

namespace engine {
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {
class SimpleWheelController;
}

namespace game::vehicles::bikes {

class MotorcycleSpecific;

class MotorcycleController : public CarController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr float BikeMass = 500;
    static constexpr float DropSpeed = 15;  ///< m/s along the contact normal
    static constexpr float ForcePopRagdoll = 4000;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float DropFromOffsetRate = 2;
    static constexpr float StaminaPerSecond = 1;

    engine::Ref<engine::WheelCollider> FrontWheelCollider;
    engine::Ref<engine::WheelCollider> RearWheelCollider;
    float EngineTorque = 1500;
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;
    float SteerAngle = 40;
    float maxSpeed = 180;
    float Brake = 2500;
    float MotorInput = 0;
    float steerInput = 0;
    bool crashed = false;
    bool reversing = false;
    float leanInput = 0;
    float leanAngle = 35;
    float helmAngleMultiplier = 1;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    void Init(vehicles::DrivableVehicle& vehicle) override;
    using CarController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void DropFrom() override;
    /// Throws the rider off for a knock of `relativeSpeed` m/s along the contact normal, or whenever
    /// both wheels are in the air.
    void DropFromSpeed(float relativeSpeed);
    float TopSpeed() const;
    bool AnyWheelGrounded() const;

    /// One frame of riding with these axes (the frame reads them from the controls).
    void RideFrame(float throttle, float steer, float lean, float frameTime);
    /// The body's lean after the frame.
    void LeanBody(float frameTime);

private:
    void OnFrame() override;
    void OnStep() override;
    void OnAfterFrame() override;
    void Inputs(float throttle, float steer, float lean, float frameTime);
    void Drive(float throttle);
    void Braking();
    void Lean();
    void ResetWheelRadii();
    engine::Routine DropRoutine();

    engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    engine::Ref<engine::SceneObject> helm;
    engine::Vec3 helmStartRotation{0};
    engine::Ref<SimpleWheelController> frontWheelController, rearWheelController;
    engine::Ref<engine::SceneObject> hiddenFrontModel;
    bool dropping = false;
};

}  // namespace game::vehicles::bikes
