/*
 * Each frame turns the throttle, steer and lean axes into wheel torque, fork angle and brake
 * force, with the gear, pitch and brake-light steps inherited from the car. OnFrame runs RideFrame
 * only while the player is seated, then the sound and braking steps, which share MotorInput,
 * speed, reversing and isBraking. Pitching torque is applied in the physics step, and the visible
 * roll is written after the frame. Init must run before any of this, and DeInit drops the wheel
 * and handlebar references again.
 */
#include "game/vehicles/bikes/motorcycle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/sensors/water_sensor.h"
#include "game/controls/panels/controls.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/bikes/two_wheel_rules.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/simple_wheel_controller.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles::bikes {

namespace {
// Clamping t keeps a long frame from overshooting: a rate of 4 lands exactly on b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// An unset port counts as seated, so the bike can be ridden without that hook installed.
bool Seated() {
    auto& seated = GameVehiclePorts().PlayerSitInVehicle;
    return !seated || seated();
}
}  // namespace

void MotorcycleController::Init(vehicles::DrivableVehicle& vehicle) {
    // The base step has to come first: the code below reads the wheels and steerWheels lists it
    // fills.
    CarController::Init(vehicle);
    motorcycleSpecific = dynamic_cast<MotorcycleSpecific*>(VehicleSpecific.Get());
    // Having no part at all is accepted and the default lean and handlebar ratio stay; only a part
    // of the wrong kind throws.
    if (VehicleSpecific && !motorcycleSpecific)
        throw engine::Error(vehicle.Owner().Name() + ": a motorcycle's part must be a MotorcycleSpecific");
    crashed = false;
    dropping = false;
    MotorInput = steerInput = leanInput = 0;
    if (motorcycleSpecific) {
        leanAngle = motorcycleSpecific->MaxLeanAngle;
        helm = motorcycleSpecific->Helm;
        // Scales fork degrees to handlebar degrees. With HelmAngle 40 and SteerAngle 40 the ratio
        // is 1; a HelmAngle of 20 would give 0.5, so a 30 degree fork turns the bar by 15.
        helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
        if (helm) helmStartRotation = helm->LocalEulerAngles();
        if (motorcycleSpecific->BrakeSound && BrakeAudioSource) {
            BrakeAudioSource->SetClip(motorcycleSpecific->BrakeSound);
            BrakeAudioSource->Loop = true;
        }
    }
    // A part without its own handlebar turns the one on the bike's model.
    if (!helm) {
        helm = vehicle.Owner().Find("Model/Helm");
        if (helm) helmStartRotation = helm->LocalEulerAngles();
    }
    if (MainRigidbody) {
        // The flag is OR-ed in so that constraints already on the body survive. With roll frozen
        // the physics cannot topple the bike, and LeanBody sets the roll directly instead.
        MainRigidbody->SetConstraints(
            static_cast<std::uint8_t>(MainRigidbody->Constraints() | engine::Freeze::RotationZ));
        MainRigidbody->SetMass(BikeMass);
        MainRigidbody->MaxAngularVelocity = 2;
    }
    FrontWheelCollider = RearWheelCollider = nullptr;
    if (!steerWheels.empty()) FrontWheelCollider = steerWheels.front();
    // The rear wheel is the last one in the list that is not the front wheel, so a bike with extra
    // wheels drives only that one.
    for (auto& wheel : wheels)
        if (wheel && wheel != FrontWheelCollider) RearWheelCollider = wheel;
    auto controllerOf = [](engine::WheelCollider* wheel) -> SimpleWheelController* {
        return wheel ? wheel->Owner().Get<SimpleWheelController>() : nullptr;
    };
    frontWheelController = controllerOf(FrontWheelCollider.Get());
    rearWheelController = controllerOf(RearWheelCollider.Get());
    if (frontWheelController && motorcycleSpecific)
        frontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    ResetWheelRadii();
}

float MotorcycleController::TopSpeed() const {
    return DrivableVehicle ? DrivableVehicle->MaxSpeed * DrivableVehicle->playerMaxSpeedStatMultiplyer : maxSpeed;
}

// Missing wheels count as not touching, so this returns false once DeInit has cleared both
// references.
bool MotorcycleController::AnyWheelGrounded() const {
    return (FrontWheelCollider && FrontWheelCollider->IsGrounded()) ||
           (RearWheelCollider && RearWheelCollider->IsGrounded());
}

void MotorcycleController::ResetWheelRadii() {
    if (frontWheelController) frontWheelController->ResetWheelCollider();
    if (rearWheelController) rearWheelController->ResetWheelCollider();
}

void MotorcycleController::OnFrame() {
    if (!IsInitialized) return;
    if (Seated())
        RideFrame(controls::Controls::GetAxis(ThrottleAxeName), controls::Controls::GetAxis(SteerAxeName),
                  controls::Controls::GetAxis(LeanAxisName), engine::Time::DeltaTime());
    if (player) player->stats.stamina.DoFixedUpdate();
    // These steps run even with nobody seated. The pitch step comes before Braking and so hears
    // the previous frame's isBraking, while BrakeEffect follows it and shows this frame's.
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::RideFrame(float throttle, float steer, float lean, float frameTime) {
    // Inputs goes first because Drive uses its steerInput and reversing. The speed Inputs reads is
    // therefore still the one from the previous Drive.
    Inputs(throttle, steer, lean, frameTime);
    Drive(throttle);
}

void MotorcycleController::Inputs(float throttle, float steer, float lean, float frameTime) {
    character::sensors::WaterSensor* water = DrivableVehicle ? DrivableVehicle->WaterSensor.Get() : nullptr;
    if (DrivableVehicle && DrivableVehicle->DeepInWater && water && water->InWater()) {
        MotorInput = 0;
        if (EngineAudioSource) EngineAudioSource->Stop();
        return;
    }
    leanInput = lean;
    if (crashed) {
        MotorInput = steerInput = 0;
        reversing = false;
        return;
    }
    MotorInput = throttle;
    // Steering eases toward the stick. At standstill a 0.02 s frame closes 0.08 of the gap, or 0.4
    // once the stick is centred, taking a full steer of 1 down to 0.6.
    steerInput = Lerp(steerInput, steer, TwoWheelRules::SteerFollowRate(frameTime, speed, TopSpeed(), steer == 0));
    const float forward = MainRigidbody ? glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward()) : 0.0f;
    // Pulling back counts as reverse only when forward motion is under 0.1 m/s. Above that the
    // same input is left to Braking, so the bike slows down before it backs up.
    reversing = MotorInput < 0 && forward < 0.1f;
}

void MotorcycleController::Drive(float throttle) {
    ResetWheelRadii();
    speed = CalcSpeedKmh();
    const float top = TopSpeed();
    // Full stick gives 40 degrees at rest and 40 * 0.75 = 30 at top speed.
    const float angle = TwoWheelRules::FrontSteerAngle(SteerAngle, steerInput, speed, top);
    if (FrontWheelCollider) FrontWheelCollider->SteerAngle = angle;
    if (helm) helm->SetLocalEulerAngles(helmStartRotation + engine::Vec3(0, 0, angle * helmAngleMultiplier));
    if (!RearWheelCollider) return;
    if (speed > top) {
        RearWheelCollider->MotorTorque = 0;
    } else if (!reversing) {
        // Negative input is clamped to 0 here, since slowing a rolling bike is the job of Braking.
        // Right after an upshift gearEffect is 0.5, so full throttle gives 750 of the 1500 torque.
        RearWheelCollider->MotorTorque =
            EngineTorque * std::clamp(MotorInput, 0.0f, 1.0f) * std::clamp(gearEffect, 0.1f, 2.0f);
        // The push on the body comes on top of wheel torque and needs a wheel on the ground, so
        // throttle in mid-air adds no thrust.
        float push = 0;
        if (throttle > 0 && AnyWheelGrounded() && DrivableVehicle)
            push = DrivableVehicle->Acceleration * DrivableVehicle->playerAccelerationStatMultiplyer * throttle;
        if (MainRigidbody) MainRigidbody->AddForce(MainRigidbody->Owner().Forward() * (1000 * push));
    } else {
        // Reverse gets a quarter of the torque, -375 at full input, and cuts out once the bike
        // backs up at 10 km/h.
        RearWheelCollider->MotorTorque = speed > -10 ? EngineTorque * MotorInput * 0.25f : 0.0f;
    }
}

void MotorcycleController::Braking() {
    if (!FrontWheelCollider || !RearWheelCollider) return;
    // Inside the dead zone a light drag of 2500 / 25 = 100 on both wheels lets the bike coast to a
    // stop.
    if (std::abs(MotorInput) <= 0.05f) {
        isBraking = false;
        FrontWheelCollider->BrakeTorque = RearWheelCollider->BrakeTorque = Brake / 25;
    } else if (MotorInput < 0 && !reversing) {
        isBraking = true;
        // Full braking puts 500 on the front wheel and 2500 on the rear. MotorInput is negative
        // here, so the body force below points backwards.
        FrontWheelCollider->BrakeTorque = Brake * std::abs(MotorInput) / 5;
        RearWheelCollider->BrakeTorque = Brake * std::abs(MotorInput);
        if (AnyWheelGrounded() && MainRigidbody)
            MainRigidbody->AddForce(MainRigidbody->Owner().Forward() * (MotorInput * Brake));
    } else {
        isBraking = false;
        FrontWheelCollider->BrakeTorque = RearWheelCollider->BrakeTorque = 0;
    }
}

// The motorcycle leaves out the base step: no regeneration, traffic request or drowning exit here.
void MotorcycleController::OnStep() {
    if (IsInitialized) Lean();
}

void MotorcycleController::Lean() {
    // Torque goes about the body's own sideways axis and needs more than half of the axis. It is
    // 2.5 times stronger in the air, where no wheel resists the pitch.
    if (std::abs(leanInput) <= 0.5f || !MainRigidbody) return;
    const float k = AnyWheelGrounded() ? 2000.0f : 5000.0f;
    MainRigidbody->AddRelativeTorque(engine::Vec3(leanInput * k, 0, 0));
}

void MotorcycleController::OnAfterFrame() {
    if (IsInitialized) LeanBody(engine::Time::DeltaTime());
}

void MotorcycleController::LeanBody(float frameTime) {
    // Roll is written only with a wheel down and the bike upright; in the air or overturned the
    // body keeps the attitude the physics gave it.
    if (!DrivableVehicle || !AnyWheelGrounded()) return;
    engine::SceneObject& root = DrivableVehicle->Owner();
    if (root.Up().y <= 0) return;
    const float target = TwoWheelRules::LeanRoll(leanAngle, steerInput, speed, TopSpeed(), speedToNextGear);
    engine::Vec3 euler = root.EulerAngles();
    euler.z = engine::LerpAngle(euler.z, target, TwoWheelRules::LeanRate * frameTime);
    root.SetEulerAngles(euler);
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // Both references must exist, otherwise a bike whose wheels were never found would pass for
    // airborne and throw its rider at any contact.
    const bool airborne = !AnyWheelGrounded() && FrontWheelCollider && RearWheelCollider;
    if (TwoWheelRules::ThrowsRider(relativeSpeed, DropSpeed, airborne)) DropFrom();
}

void MotorcycleController::DropFrom() {
    // The dropping flag swallows further knocks while a throw is under way, so the rider is not
    // thrown twice.
    if (!IsInitialized || dropping || !IsActiveAndEnabled()) return;
    dropping = true;
    StartRoutine(DropRoutine());
}

engine::Routine MotorcycleController::DropRoutine() {
    if (player) {
        engine::SceneObject& body = player->Owner();
        // The player is lifted one unit before getting out. The constraints are then released,
        // which lets the riderless bike fall over.
        body.SetPosition(body.Position() + engine::VecUp);
    }
    if (MainRigidbody) MainRigidbody->SetConstraints(engine::Freeze::None);
    if (auto& out = GameVehiclePorts().GetOutFromVehicle) out(true);
    co_await engine::Seconds{DropFromTimeOut};
    dropping = false;
}

// Everything Init or riding changed on shared objects is put back while the references are still
// held. The base call comes last because it brakes the wheels in its own list and may delay the
// callback until a getting-out animation ends.
void MotorcycleController::DeInit(std::function<void()> callbackAfterDeInit) {
    if (helm) helm->SetLocalEulerAngles(helmStartRotation);
    if (frontWheelController) frontWheelController->WheelPoint = nullptr;
    if (MainRigidbody) {
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        MainRigidbody->ResetInertiaTensor();
    }
    MotorInput = 0;
    if (RearWheelCollider) RearWheelCollider->MotorTorque = 0;
    if (FrontWheelCollider) {
        FrontWheelCollider->BrakeTorque = Brake;
        FrontWheelCollider->SteerAngle = 0;
    }
    if (RearWheelCollider) RearWheelCollider->BrakeTorque = Brake;
    FrontWheelCollider = RearWheelCollider = nullptr;
    frontWheelController = rearWheelController = nullptr;
    // Clearing helm matters for the next Init, which searches the model for a handlebar only when
    // helm is empty.
    helm = nullptr;
    motorcycleSpecific = nullptr;
    CarController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game::vehicles::bikes
