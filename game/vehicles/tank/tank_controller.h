#pragma once
// TankController: driving the tank. The stick's forward share drives both rows of wheels, its side
// share drives them against each other, and a yaw torque helps the turn; the road wheels follow the
// ground, the tracks scroll and the engine growls with the throttle.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "game/vehicles/vehicle_controller.h"

namespace engine {
class AudioClip;
class MeshRenderer;
class SceneObject;
class Template;
class WheelCollider;
}  // namespace engine

namespace game::vehicles::tank {

class DrivableTank;

class TankController : public VehicleController {
public:
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr float MaxAngularVelocity = 5;
    static constexpr float RpmMultipler = 6;
    static constexpr float OffsetReducer = 1000;
    static constexpr float MinSpeedToHardBrake = 50;
    static constexpr float AccelerationReducer = 10;
    static constexpr float ToShowSpeedMultipler = 3;
    static constexpr float EngineRpmMultipler = 5;
    static constexpr float DeInitBrakeMultipler = 10;
    static constexpr float MoveDownRpm = -10;

    float TrackScrollSpeedMultipler = 1;
    /// The torque share by speed value: full from standing, half at the top speed.
    std::function<float(float speed)> EngineTorqueCurve;
    float EngineTorque = 250;
    float BrakeTorque = 250;
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float MaxSpeed = 80;
    float SteerTorque = 3;
    engine::Ref<engine::AudioSource> EngineRunningAudioSource;
    std::shared_ptr<engine::AudioClip> EngineRunningAudioClip;
    const engine::Template* WheelSlipPrefab = nullptr;
    bool reversing = false;
    float speed = 0;
    float acceleration = 0;
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    /// The engine's loudness at full throttle (the mixer applies the player's volume).
    float currentVolume = 1;

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    void Init(vehicles::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Drowning() override;
    void DisableEngine() override;
    /// One physics step with these inputs.
    void DriveStep(float throttle, float steer);
    const std::vector<engine::Ref<engine::WheelCollider>>& AllWheels() const { return allWheelColliders; }
    std::size_t WheelEffectsLent() const { return wheelEffects.size(); }

private:
    void OnStep() override;
    void OnFrame() override;
    void Inputs(float throttle, float steer);
    void Engine();
    void Braking();
    void EngineSound();
    void FollowGround();
    void ReturnWheelEffects();
    float Rpm(const std::vector<engine::Ref<engine::WheelCollider>>& side) const;

    engine::Ref<DrivableTank> tank;
    std::vector<engine::Ref<engine::WheelCollider>> allWheelColliders;
    std::vector<engine::Ref<engine::SceneObject>> wheelEffects;
    std::vector<float> rotationValueLeft, rotationValueRight;
    float lastVelocity = 0;
    float trackOffsetLeft = 0, trackOffsetRight = 0;
};

}  // namespace game::vehicles::tank
