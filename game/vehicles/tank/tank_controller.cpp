/*
 * Drives a tank by setting motor and brake torque on two rows of wheel colliders and adding a
 * turning torque to the body. Init gathers the wheels, resets their angles and attaches pooled
 * effects; DeInit brakes the wheels and gives the effects back. Each physics step runs DriveStep,
 * which applies forces, reads the new inputs and adjusts the engine sound. Each frame FollowGround
 * places the wheel models and scrolls the tracks from the same colliders.
 */
#include "game/vehicles/tank/tank_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/stats/stats_list.h"
#include "game/controls/panels/controls.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_gun.h"
#include "game/vehicles/tank/tank_rules.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles::tank {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

void TankController::Init(vehicles::DrivableVehicle& vehicle) {
    EnableEngine();
    VehicleController::Init(vehicle);
    // Null for a vehicle of another kind; the later steps check for that before they touch the
    // rows of wheels.
    tank = dynamic_cast<DrivableTank*>(&vehicle);
    if (EngineRunningAudioSource && EngineRunningAudioClip) {
        EngineRunningAudioSource->SetClip(EngineRunningAudioClip);
        EngineRunningAudioSource->Loop = true;
        EngineRunningAudioSource->Volume = currentVolume;
        EngineRunningAudioSource->Play();
    }
    // The stat's value itself, not one plus it as for cars.
    auto& stat = GameVehiclePorts().PlayerStat;
    // Without a stat source the factor is 1 and the vehicle's own top speed stands.
    MaxSpeed = vehicle.MaxSpeed * (stat ? stat(static_cast<int>(character::stats::StatsList::DrivingMaxSpeed)) : 1.0f);
    // Filled afresh at every loan: the last one's wheels and effects are gone.
    ReturnWheelEffects();
    allWheelColliders.clear();
    if (tank) {
        // The left row goes in first, so with wheels on the left, front() is the first left wheel,
        // whose rpm Inputs and Braking read.
        for (const auto* side : {&tank->WheelCollidersLeft, &tank->WheelCollidersRight})
            for (const auto& wheel : *side) allWheelColliders.push_back(wheel);
        // One angle per collider in the same order, since FollowGround uses one index for both.
        rotationValueLeft.assign(tank->WheelCollidersLeft.size(), 0);
        rotationValueRight.assign(tank->WheelCollidersRight.size(), 0);
    }
    auto* pool = core::PoolManager::InstanceOrNull();
    if (WheelSlipPrefab && pool)
        for (auto& wheel : allWheelColliders) {
            if (!wheel) continue;
            engine::SceneObject& effect =
                pool->GetFromPool(*WheelSlipPrefab, wheel->Owner().Position(),
                                  MainRigidbody ? MainRigidbody->Owner().Rotation() : engine::IdentityQuat());
            // Parented to the wheel so that the effect travels with it.
            effect.SetParent(&wheel->Owner());
            wheelEffects.emplace_back(effect);
        }
    if (MainRigidbody) MainRigidbody->MaxAngularVelocity = MaxAngularVelocity;
    if (auto* gun = Owner().Get<TankGun>(); gun && tank) gun->Init(*tank);
    // Releases the brake that DeInit leaves on a parked tank.
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->BrakeTorque = 0;
    lastVelocity = 0;
}

void TankController::ReturnWheelEffects() {
    auto* pool = core::PoolManager::InstanceOrNull();
    for (auto& effect : wheelEffects)
        if (effect && pool) pool->ReturnToPool(effect.Get());
    wheelEffects.clear();
}

// The first wheel speaks for its whole side; an empty side or a missing first wheel reads as 0.
float TankController::Rpm(const std::vector<engine::Ref<engine::WheelCollider>>& side) const {
    return !side.empty() && side.front() ? side.front()->Rpm() : 0.0f;
}

void TankController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized || !engineEnabled) return;
    DriveStep(controls::Controls::GetAxis(ThrottleAxeName), controls::Controls::GetAxis(SteerAxeName));
}

// Engine and Braking run before Inputs, so they work with the inputs, speed and reversing flag of
// the previous step, while EngineSound already hears the new ones.
void TankController::DriveStep(float throttle, float steer) {
    Engine();
    Braking();
    Inputs(throttle, steer);
    EngineSound();
}

void TankController::Inputs(float throttle, float steer) {
    motorInput = throttle;
    steerInput = steer;
    if (!tank || !MainRigidbody) return;
    const float first = allWheelColliders.empty() || !allWheelColliders.front() ? 0 : allWheelColliders.front()->Rpm();
    // Backward throttle alone is not enough: the first wheel must also turn slower than
    // SpeedToReversing, so a tank still rolling forward faster than that is not yet reversing.
    reversing = motorInput < 0 && first < TankRules::SpeedToReversing;
    const float left = Rpm(tank->WheelCollidersLeft), right = Rpm(tank->WheelCollidersRight);
    // Flips the steering only when both sides turn below MoveDownRpm without reversing. One side
    // alone, as when the tracks turn against each other, does not count.
    if (left < MoveDownRpm && right < MoveDownRpm && !reversing) steerInput = -steerInput;
    speed = glm::length(MainRigidbody->Velocity()) * ToShowSpeedMultipler;
    const float forward = glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward());
    const float dt = engine::Time::FixedStep;
    // Change of forward speed over one step: going from 5 to 5.1 in 0.02 s gives 5. Slowing down
    // gives a negative value, which the clamp below turns into no drag.
    acceleration = (forward - lastVelocity) / dt;
    lastVelocity = forward;
    MainRigidbody->Drag = std::clamp(acceleration / AccelerationReducer, 0.0f, 1.0f);
    // The sides are added before the absolute value, so tracks turning against each other cancel
    // out: 100 and -100 leave the engine at MinEngineRPM.
    engineRPM = std::clamp(MinEngineRPM + std::abs(left + right) * EngineRpmMultipler, MinEngineRPM, MaxEngineRPM);
}

void TankController::Engine() {
    if (!tank) return;
    // Above the limit only the motor torque is cut; the turning torque further down still applies,
    // so the tank can be steered.
    if (speed > MaxSpeed) {
        for (auto& wheel : allWheelColliders)
            if (wheel) wheel->MotorTorque = 0;
    } else {
        const float factor = EngineTorqueCurve ? EngineTorqueCurve(speed) : 1.0f;
        auto drive = [&](const std::vector<engine::Ref<engine::WheelCollider>>& side, float sign) {
            for (const auto& wheel : side)
                if (wheel)
                    wheel->MotorTorque = TankRules::WheelTorque(EngineTorque, motorInput, steerInput, sign, reversing,
                                                                speed, wheel->IsGrounded(), wheel->Rpm(), factor);
        };
        // Opposite signs let the same steer input act on the two sides in opposite ways.
        drive(tank->WheelCollidersLeft, 1);
        drive(tank->WheelCollidersRight, -1);
    }
    // Only the third wheel of a side is asked; a side with fewer than three wheels never counts as
    // down.
    auto thirdDown = [](const std::vector<engine::Ref<engine::WheelCollider>>& side) {
        return side.size() > 2 && side[2] && side[2]->IsGrounded();
    };
    // Turning needs ground under at least one side. The torque also pauses once the spin about the
    // body's up axis reaches 1, which limits how fast the steering can turn the tank.
    if (MainRigidbody && (thirdDown(tank->WheelCollidersLeft) || thirdDown(tank->WheelCollidersRight)) &&
        std::abs(glm::dot(MainRigidbody->AngularVelocity(), MainRigidbody->Owner().Up())) < 1) {
        // The axis is turned over in reverse, so the same steer input swings the hull the other
        // way.
        const engine::Vec3 up = reversing ? -engine::VecUp : engine::VecUp;
        MainRigidbody->AddRelativeTorque(up * (steerInput * SteerTorque), engine::ForceMode::Acceleration);
    }
}

void TankController::Braking() {
    const float first = allWheelColliders.empty() || !allWheelColliders.front() ? 0 : allWheelColliders.front()->Rpm();
    // One value for every wheel, worked out from the first wheel's rpm.
    const float brake = TankRules::WheelBrake(BrakeTorque, motorInput, steerInput, speed, first);
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->BrakeTorque = brake;
}

void TankController::EngineSound() {
    if (!EngineRunningAudioSource) return;
    const float dt = engine::Time::FixedStep;
    // Raises the pitch for forward throttle only, whereas the loudness below takes throttle in
    // both directions. Full reverse without steering gives 0.35 here but 0.85 there.
    const float c =
        std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::clamp(std::abs(steerInput), 0.0f, 0.5f), 0.35f, 0.85f);
    const float loud = std::clamp(
        std::clamp(std::abs(motorInput), 0.0f, 1.0f) + std::clamp(std::abs(steerInput), 0.0f, 1.0f), 0.35f, 0.85f);
    // With limits of 1000 and 5000, for example, an idling engine gives about 0.06 plus 0.35,
    // hence a target pitch near 0.64.
    const float rpmShare = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + c;
    // Eased rather than set: with a 0.02 s step, 4% of the remaining gap closes each time, so
    // sudden stick changes do not make the sound jump.
    EngineRunningAudioSource->Pitch = Lerp(EngineRunningAudioSource->Pitch, Lerp(0.4f, 1, rpmShare), 2 * dt);
    EngineRunningAudioSource->Volume = Lerp(EngineRunningAudioSource->Volume, loud * currentVolume, 2 * dt);
}

void TankController::OnFrame() {
    if (IsInitialized && tank) FollowGround();
}

void TankController::FollowGround() {
    auto* physics = tank->Owner().TheWorld().Service<engine::PhysicsWorld>();
    const float dt = engine::Time::DeltaTime();
    auto follow = [&](const std::vector<engine::Ref<engine::WheelCollider>>& colliders,
                      const std::vector<engine::Ref<engine::SceneObject>>& models, std::vector<float>& rotation) {
        // Stops at the shorter list, so a collider without a model, or a model without a collider,
        // is passed over.
        for (std::size_t i = 0; i < colliders.size() && i < models.size(); ++i) {
            engine::WheelCollider* wheel = colliders[i].Get();
            engine::SceneObject* model = models[i].Get();
            if (!wheel || !model) continue;
            engine::SceneObject& hub = wheel->Owner();
            const engine::Vec3 down = -hub.Up();
            engine::RaycastHit hit;
            const float reach = wheel->SuspensionDistance + wheel->Radius;
            // The lowest place of the wheel's centre, kept when the ray finds no ground. With a
            // suspension of 0.3 and a radius of 0.5 that is 0.3 below the hub; ground found 0.6
            // below puts the centre at 0.1 instead.
            engine::Vec3 at = hub.Position() + down * wheel->SuspensionDistance;
            if (physics && physics->Raycast(hub.Position(), down, hit, reach, engine::Layers::Scenery(),
                                            engine::QueryTriggers::Ignore))
                at = hit.Point - down * wheel->Radius;
            model->SetPosition(at);
            if (i < rotation.size()) {
                // Wrapped at a full turn so the angle does not grow without end and lose
                // precision; it stays negative for a wheel turning backward.
                rotation[i] = std::fmod(rotation[i] + wheel->Rpm() * RpmMultipler * dt, 360.0f);
                model->SetLocalRotation(engine::Euler({rotation[i], 0, 0}));
            }
        }
    };
    follow(tank->WheelCollidersLeft, tank->WheelTransformLeft, rotationValueLeft);
    follow(tank->WheelCollidersRight, tank->WheelTransformsRight, rotationValueRight);
    auto scroll = [&](engine::MeshRenderer* track, const std::vector<float>& rotation) {
        if (!track || rotation.empty() || track->Materials.empty() || !track->Materials.front()) return;
        // The middle wheel's angle moves the whole track: with seven wheels that is index 3. Both
        // textures get the same offset so the relief stays aligned with the picture.
        const float offset = rotation[rotation.size() / 2] / OffsetReducer * TrackScrollSpeedMultipler;
        track->Materials.front()->SetTextureOffset("_MainTex", engine::Vec2(0, offset));
        track->Materials.front()->SetTextureOffset("_BumpMap", engine::Vec2(0, offset));
    };
    scroll(tank->TrackObjectLeft.Get(), rotationValueLeft);
    scroll(tank->TrackObjectRight.Get(), rotationValueRight);
}

void TankController::Drowning() {
    VehicleController::Drowning();
    // Brakes every wheel at full BrakeTorque.
    for (auto& wheel : allWheelColliders)
        if (wheel) wheel->BrakeTorque = BrakeTorque;
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
}

void TankController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Makes OnStep skip DriveStep, which could otherwise overwrite the torques set below.
    engineEnabled = false;
    for (auto& wheel : allWheelColliders)
        if (wheel) {
            wheel->MotorTorque = 0;
            // Stays on after the driver has left and holds the empty tank until the next Init.
            wheel->BrakeTorque = BrakeTorque * DeInitBrakeMultipler;
        }
    if (EngineRunningAudioSource) EngineRunningAudioSource->Stop();
    // The effects hang on the tank's wheels, so they return to the pool before the tank is let go.
    ReturnWheelEffects();
    allWheelColliders.clear();
    if (auto* gun = Owner().Get<TankGun>()) gun->DeInit();
    tank = nullptr;
    // Runs last, after this class has released its own wheels, gun and effects, and takes the
    // callback along.
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game::vehicles::tank
