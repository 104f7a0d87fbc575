/*
 * Drives a car from the throttle and steer axes: OnFrame turns the steering wheels, and OnStep
 * passes the axes to DriveStep, which updates speed, braking, gear and engine pitch before
 * applying forces. Those steps communicate through speed, isBraking, currGear and gearEffect, so
 * their order matters. Init collects the wheels and derives the gear span that shifting, pitch and
 * brake sound rely on. DeInit brakes the wheels, forgets them and finishes at once or after the
 * door animation.
 */
#include "game/vehicles/cars/car_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/controls/panels/controls.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/car_door_animator.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void CarController::Init(vehicles::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    // Clearing first keeps a second Init from listing the same wheels twice.
    wheels.clear();
    steerWheels.clear();
    engine::SceneObject& body = MainRigidbody ? MainRigidbody->Owner() : vehicle.Owner();
    for (auto* wheel : body.GetAllInChildren<engine::WheelCollider>(true)) {
        // Releases the brakes that StopVehicle left on when the car was last vacated.
        wheel->BrakeTorque = 0;
        wheels.emplace_back(*wheel);
    }
    if (auto* steering = body.GetInChildren<SteeringWheels>(true)) steerWheels = steering->Wheels;
    carSpecific = dynamic_cast<CarSpecific*>(VehicleSpecific.Get());
    vehicleStatus = vehicle.GetVehicleStatus();
    if (carSpecific) {
        vehicleSound = vehicle.SoundsPrefab;
        if (vehicleSound) {
            // The part's sounds replace the vehicle's own only where the part has some.
            if (!carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
            if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
        }
        if (carSpecific->BrakeSound && BrakeAudioSource) {
            BrakeAudioSource->SetClip(carSpecific->BrakeSound);
            BrakeAudioSource->Loop = true;
        }
        if (EngineAudioSource) EngineAudioSource->Pitch = StartPitch;
    }
    const float top = CalcMaxSpeed(false);
    // Five equal spans cover what the last gear's share leaves of the top speed. With a share of
    // 0.3, a 200 km/h car shifts every 28 km/h. A top speed of 0 gives a span of 0, which stops
    // ShiftGears from shifting.
    speedToNextGear = (top - lastGearOverallPercentage * top) / 5;
    shiftGearTimeOut = speedToNextGear > 0 ? top / (speedToNextGear * GearsCount) : 0.9f;
    inited = true;
}

float CarController::CalcMaxSpeed(bool isReverse) const {
    if (!DrivableVehicle) return 0;
    return DrivableVehicle->MaxSpeed * (isReverse ? 0.5f : 1.0f) * DrivableVehicle->playerMaxSpeedStatMultiplyer;
}

float CarController::CalcSpeedKmh() const {
    if (!MainRigidbody) return 0;
    // Only motion along the nose counts: a sideways slide reads 0 and backing up is negative. 10
    // m/s gives 36 km/h.
    return glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward()) * 3.6f;
}

void CarController::Animate(vehicles::DrivableVehicle& vehicle) {
    if (carSpecific && carSpecific->CarAnimator && vehicle.AnimateGetInOut) {
        carSpecific->CarAnimator->SetBool(CarDoorAnimator::EnterInCar, true);
        carSpecific->CarAnimator->SetTrigger(CarDoorAnimator::LeftOpen);
    }
}

bool CarController::AllWheelsGrounded() const {
    for (const auto& wheel : wheels)
        if (!wheel || !wheel->IsGrounded()) return false;
    // A car without wheels is reported as not grounded, although the loop found nothing wrong.
    return !wheels.empty();
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    const float steer = controls::Controls::GetAxis(SteerAxeName);
    for (auto& wheel : steerWheels)
        if (wheel) wheel->SteerAngle = steer * SteerMaxAngle;
    if (hitTimer > -1) hitTimer -= 2 * engine::Time::DeltaTime();
}

void CarController::OnStep() {
    VehicleController::OnStep();
    auto& seatedPort = GameVehiclePorts().PlayerSitInVehicle;
    // Without the port, being initialized stands in for being seated.
    const bool seated = seatedPort ? seatedPort() : IsInitialized;
    if (!seated || !IsInitialized) return;
    DriveStep(controls::Controls::GetAxis(ThrottleAxeName), controls::Controls::GetAxis(SteerAxeName));
}

void CarController::DriveStep(float throttle, float steer) {
    const float dt = engine::Time::FixedStep;
    speed = CalcSpeedKmh();
    // Truncating gives a dead zone below 1 km/h: at -0.8 km/h full throttle drives off at once,
    // while at -5 it brakes first. The flag uses the raw throttle, so it still works when the
    // engine is disabled just below.
    isBraking = throttle * std::trunc(speed) < 0;
    BrakeEffect();
    if (!engineEnabled) throttle = 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (!MainRigidbody || !DrivableVehicle) return;
    const bool reversing = speed < 0;
    // Throttle against the motion must pass even above the limit, or a car rolling downhill at 210
    // of 200 km/h could not brake.
    const bool opposing = (throttle < 0 && speed > 0) || (throttle > 0 && speed < 0);
    if (std::abs(speed) < CalcMaxSpeed(reversing) || opposing) {
        // The main pull needs every wheel on the ground, while the wheel torque below is set
        // regardless.
        if (AllWheelsGrounded())
            MainRigidbody->AddRelativeForce(
                engine::VecForward * (throttle * 0.75f * PullForce * dt * gearEffect * DrivableVehicle->Acceleration *
                                      DrivableVehicle->playerAccelerationStatMultiplyer));
        const float torque = wheels.empty() ? 0 : dt * throttle * EngineTorque / static_cast<float>(wheels.size());
        for (auto& wheel : wheels) {
            if (!wheel) continue;
            // Motor and brake torque exclude each other, and both are rewritten each time so that
            // no earlier value lingers.
            wheel->MotorTorque = isBraking ? 0 : torque;
            wheel->BrakeTorque = isBraking ? WheelBrakeTorque : 0;
        }
    } else {
        // Past the top speed nothing drives: the last torque must not stay on the wheels.
        for (auto& wheel : wheels)
            if (wheel) wheel->MotorTorque = 0;
    }
    // The turning torque flips when backing up, so the car swings the way its steered wheels
    // point.
    const float sign = speed < 0 ? -1.0f : 1.0f;
    MainRigidbody->AddRelativeTorque(engine::VecUp * (sign * steer * RotateForce * dt));
    DrivableVehicle->ApplyStabilization(dt * StabilizationForce);
}

void CarController::ShiftGears(float throttle) {
    const float dt = engine::Time::FixedStep;
    shiftGearTimer -= dt;
    // Returning here also skips the recovery at the end, so after an upshift gearEffect stays at
    // 0.5 until the timeout has passed.
    if (shiftGearTimer > 0) return;
    if (std::abs(speed) < 0.1f || std::abs(throttle) < 0.2f) return;
    const int g = currGear;
    const float s = speedToNextGear, v = speed;
    if (s <= 0) return;
    // Within a gear, factor shrinks as the gear and the position in its span rise, so pull comes
    // back more slowly higher up.
    float factor = 1 - 0.5f * (static_cast<float>(g) / GearsCount + (v - s * static_cast<float>(g - 1)) / s);
    // Gear 0 is reverse, entered from any other gear as soon as the car rolls backwards.
    if (g != 0 && v <= 0) {
        currGear = 0;
        factor = 1;
        shiftGearTimer = shiftGearTimeOut;
    } else if (v > s && g <= 5 && v > s * static_cast<float>(g)) {
        currGear = g + 1;
        gearEffect = 0.5f;
        shiftGearTimer = shiftGearTimeOut;
    } else if (g >= 2 || (v > s && g == 6)) {
        // Shifting down waits for half a span below the gear's lower edge: with a span of 28, gear
        // 3 drops to 2 under 42 km/h, though it was entered at 56. The gap prevents hunting
        // between two gears.
        if (v + 0.5f * s < s * static_cast<float>(g - 1)) {
            currGear = g - 1;
            shiftGearTimer = shiftGearTimeOut;
        }
    }
    gearEffect = Lerp(gearEffect, 1, std::abs(factor) * dt);
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!MainRigidbody || !EngineAudioSource) return;
    const float dt = engine::Time::FixedStep;
    averageSpeed = Lerp(averageSpeed, speed, dt);
    const float offset = carSpecific ? carSpecific->PitchOffset : 0;
    float low, high, target;
    // The gear span is 0.14 of the top speed; the floor of 1 km/h only keeps a car with a top speed
    // of (nearly) 0 from dividing by zero, and changes nothing for any real car.
    if (currGear <= 1) {
        low = offset + 0.4f;
        high = offset + 1.5f;
        // With no offset, a span of 28 and an average of 14 km/h, the target is 0.4 * 1.5 = 0.6.
        target = low * (1 + std::abs(averageSpeed) / std::max(1.0f, speedToNextGear) + offset);
    } else {
        low = offset + 0.45f;
        high = offset + 2;
        // Dividing by the gear makes the note fall on an upshift: at 56 km/h with a span of 28 it
        // goes from 1.0 in gear 2 to 0.67 in gear 3.
        target = averageSpeed / (std::max(1.0f, speedToNextGear) * static_cast<float>(currGear)) + offset;
    }
    // A reference, so each assignment below changes the playing source directly.
    float& pitch = EngineAudioSource->Pitch;
    auto direct = [&] {
        if (AllWheelsGrounded())
            pitch = std::clamp(target, low, high);
        else
            pitch = Lerp(pitch, 0.5f * high, high * dt);
    };
    if (std::abs(throttle) < 0.1f) {
        // Coasting and braking set this flag so that the next throttle eases the pitch toward its
        // target instead of jumping; it clears once they are within 0.01.
        reducePitch = true;
        direct();
    } else if (isBraking) {
        reducePitch = true;
        pitch = Lerp(pitch, low, 5 * dt);
    } else if (reducePitch) {
        pitch = std::clamp(Lerp(pitch, target, 5 * dt), low, high);
        if (std::abs(pitch - target) < 0.01f) reducePitch = false;
    } else {
        direct();
    }
}

void CarController::BrakeEffect() {
    // A part without taillights leaves here, so it gets no brake sound handling either.
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    // Acts only when sound and braking disagree, so a running clip is not restarted. Braking at or
    // below one gear span stays silent.
    if (BrakeAudioSource && BrakeAudioSource->IsPlaying() != isBraking) {
        if (isBraking && std::abs(speed) > speedToNextGear)
            BrakeAudioSource->Play();
        else
            BrakeAudioSource->Stop();
    }
    if (BrakeAudioSource && !AllWheelsGrounded()) BrakeAudioSource->Stop();
    // The first light speaks for all of them, which holds as long as they are switched together,
    // as here.
    auto& first = carSpecific->Taillights.front();
    if (first && first->ActiveSelf() != isBraking)
        for (auto& light : carSpecific->Taillights)
            if (light) light->SetActive(isBraking);
}

void CarController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Must precede clearing the lists, since it brakes through them.
    StopVehicle(false);
    if (EngineAudioSource) EngineAudioSource->Stop();
    if (BrakeAudioSource) BrakeAudioSource->Stop();
    IsInitialized = false;
    wheels.clear();
    steerWheels.clear();
    engineEnabled = true;
    if (carSpecific && carSpecific->CarAnimator && DrivableVehicle && DrivableVehicle->AnimateGetInOut) {
        // The bool is set before the trigger so that it already marks a getting-out cycle when the
        // door starts. The base DeInit is then deferred by the animation time, carrying the
        // callback along.
        carSpecific->CarAnimator->SetBool(CarDoorAnimator::EnterInCar, false);
        carSpecific->CarAnimator->SetTrigger(CarDoorAnimator::LeftOpen);
        DeferDeInit(carSpecific->GetOutAnimationTime, std::move(callbackAfterDeInit));
    } else {
        VehicleController::DeInit(std::move(callbackAfterDeInit));
    }
    inited = false;
}

void CarController::StopVehicle(bool inMoment) {
    // Without inMoment the car keeps its velocity and the brakes bring it to rest.
    if (inMoment && MainRigidbody) MainRigidbody->SetVelocity(engine::Vec3(0));
    for (auto& wheel : wheels)
        if (wheel) {
            wheel->BrakeTorque = BrakeTorque;
            wheel->MotorTorque = 0;
        }
}

void CarController::Drowning() {
    // Before Init or after DeInit this does nothing.
    if (!inited) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    for (auto& wheel : wheels)
        if (wheel) wheel->BrakeTorque = BrakeTorque;
}

bool CarController::EnabledToExit() {
    // One wheel on the ground is enough; in mid-air, or with no wheels listed, exit is refused.
    for (auto& wheel : wheels)
        if (wheel && wheel->IsGrounded()) return true;
    return false;
}

void CarController::Particles(const engine::Contact& contact) {
    if (contact.PointCount() == 0 || !ScratchParticles) return;
    const engine::Vec3 n = contact.Points()[0].Normal, v = contact.RelativeVelocity;
    // The double cross product leaves the sliding part of the velocity, reversed. For a normal of
    // (0, 1, 0) and a velocity of (3, -4, 0) it gives (-3, 0, 0).
    const engine::Vec3 across = glm::cross(n, glm::cross(n, v));
    // A head-on hit has no sliding part, and normalizing a zero vector would produce invalid
    // numbers.
    if (glm::length(across) < 1e-4f || glm::length(v) < 1e-4f) return;
    const engine::Vec3 d = glm::normalize(across);
    if (std::abs(glm::dot(d, v)) <= minScratchVelocity || glm::dot(d, glm::normalize(v)) <= normalizedImpactAngle)
        return;
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool) return;
    engine::SceneObject& sparks =
        pool->GetFromPool(*ScratchParticles, contact.Points()[0].Point, engine::IdentityQuat());
    sparks.SetForward(d + v);
    // The sparks are borrowed from the pool, so they are handed back after a delay and not
    // destroyed.
    pool->ReturnToPoolWithDelay(&sparks, 1);
}

}  // namespace game::vehicles
