/*
 * Flies the helicopter by turning three input axes into forces, torques and angles on its
 * rigidbody once per physics step. Init holds flight back until the enter animation's time has
 * passed; from then on OnStep feeds FlyStep, which spins the blades, checks the ground and, once
 * the blades are fast enough, applies lift, tilt and yaw. The blade speed lives in the vehicle,
 * while the built-up forces live in Flight. Water, stopping and leaving all clear IsInitialized,
 * which shuts off FlyStep.
 */
#include "game/vehicles/heli/helicopter_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/sensors/water_sensor.h"
#include "game/controls/panels/controls.h"
#include "game/vehicles/car_door_animator.h"
#include "game/vehicles/heli/drivable_helicopter.h"
#include "game/vehicles/heli/helicopter_specific.h"

namespace game::vehicles::heli {

void HelicopterController::Init(vehicles::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    // Stays false until the delayed call below, so OnStep ignores the stick while the pilot is
    // still getting in.
    IsInitialized = false;
    if (!GroundLayerMask) GroundLayerMask = engine::Layers::Scenery();
    currentHelicopter = dynamic_cast<DrivableHelicopter*>(&vehicle);
    if (currentHelicopter) MaxBladesRotateSpeed = currentHelicopter->maxBladeRotateSpeed;
    if (engine::Camera* camera = engine::Camera::Main()) cameraTransform = camera->Owner();
    Flight.Reset();
    avaibleToFly = false;
    isGrounded = true;
    OpenCabine(true);
    Invoke(
        EnterInAnimationLength,
        [this] {
            // The vehicle may be gone by the time the delay has run out.
            if (!DrivableVehicle) return;
            IsInitialized = true;
            if (MainRigidbody) MainRigidbody->AngularDrag = RigidbodyAngularDrag;
        },
        "EnterIn");
}

// Moves the camera only after the enter animation, and only if the vehicle asked for is still the
// one being driven. The captured reference is compared at that moment, so a late call cannot pull
// the camera to a vehicle already left.
void HelicopterController::SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle) {
    engine::Ref<vehicles::DrivableVehicle> target(vehicle);
    Invoke(
        EnterInAnimationLength,
        [this, target] {
            if (target && DrivableVehicle == target.Get()) VehicleController::SetCameraFollowTarget(*target);
        },
        "CameraFollow");
}

void HelicopterController::OpenCabine(bool open) {
    auto* part = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.Get());
    if (!part || !part->CabinAnimator || !DrivableVehicle || !DrivableVehicle->AnimateGetInOut) return;
    // Set before the trigger, so whatever the trigger starts can already read the direction.
    part->CabinAnimator->SetBool(HelicopterSpecific::EnterInBool, open);
    part->CabinAnimator->SetTrigger(HelicopterSpecific::OpenTrigger);
}

void HelicopterController::OnStep() {
    // Runs ahead of the IsInitialized check because Drowning clears that flag, yet the sinking has
    // to go on every step in water.
    if (DrivableVehicle && DrivableVehicle->WaterSensor && DrivableVehicle->WaterSensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::OnStep();
    // Checked again because the base step may have ended the flight.
    if (!IsInitialized) return;
    FlyStep(controls::Controls::GetAxis(XAccelerationAxisName), -controls::Controls::GetAxis(ZAccelerationAxisName),
            controls::Controls::GetAxis(VerticalMovementAxisName));
}

void HelicopterController::FlyStep(float x, float z, float vertical) {
    xAccelerationInput = x;
    zAccelerationInput = z;
    verticalMovementInput = vertical;
    // Blades and ground come first: they set avaibleToFly and isGrounded, which decide everything
    // below.
    BladesControl(engine::Time::FixedStep);
    GroundCheck();
    // With gravity off, a verticalForce of 0 adds no pull either way, so the helicopter can hover
    // without input.
    if (MainRigidbody) MainRigidbody->SetUseGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    // Hovering still, the body would fall asleep in mid-air and no longer answer the stick.
    if (MainRigidbody) MainRigidbody->WakeUp();
    ApplyVertical();
    if (!isGrounded) {
        ApplyTilt();
        ApplyYaw();
    } else {
        // Clears what the stick built up, so the next lift-off starts without an old tilt or push.
        Flight.xForce = Flight.zForce = Flight.xTiltAngle = Flight.zTiltAngle = 0;
    }
}

void HelicopterController::BladesControl(float stepTime) {
    if (!currentHelicopter) return;
    float& blades = currentHelicopter->bladesRotateSpeed;
    // Gains 1 per second: from rest, the default threshold of 10 is reached after 10 s and the
    // default top speed of 20 after 20 s.
    blades = std::clamp(blades + stepTime, 0.0f, MaxBladesRotateSpeed);
    avaibleToFly = blades >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::GroundCheck() {
    if (!MainRigidbody) return;
    engine::SceneObject& body = MainRigidbody->Owner();
    auto* physics = body.TheWorld().Service<engine::PhysicsWorld>();
    engine::RaycastHit hit;
    // The ray starts 0.2 above the body's origin and is 1 long, so ground up to 0.8 below the
    // origin counts. It follows the body's own down, not the world's.
    isGrounded = physics && physics->Raycast(body.Position() + body.Up() * 0.2f, -body.Up(), hit,
                                             GroundCheckRayDistance, GroundLayerMask, engine::QueryTriggers::Ignore);
}

void HelicopterController::ApplyVertical() {
    if (!MainRigidbody) return;
    Flight.VerticalControl(Tuning, verticalMovementInput, MainRigidbody->Owner().Position().y, engine::Time::FixedStep);
    MainRigidbody->AddForce(engine::VecUp * Flight.verticalForce, engine::ForceMode::Acceleration);
}

void HelicopterController::ApplyTilt() {
    if (!MainRigidbody) return;
    Flight.TiltControl(Tuning, xAccelerationInput, zAccelerationInput, engine::Time::FixedStep);
    engine::SceneObject& body = MainRigidbody->Owner();
    const engine::Vec3 euler = body.LocalEulerAngles();
    // Pitch and roll are overwritten from Flight, while the yaw is kept as read because the torque
    // in ApplyYaw turns it.
    body.SetLocalEulerAngles(engine::Vec3(Flight.xTiltAngle, euler.y, Flight.zTiltAngle));
    MainRigidbody->AddRelativeForce(engine::Vec3(Flight.xForce, 0, Flight.zForce), engine::ForceMode::Acceleration);
}

void HelicopterController::ApplyYaw() {
    if (!MainRigidbody || !cameraTransform) return;
    engine::SceneObject& body = MainRigidbody->Owner();
    // A point 100 units ahead of the camera, then taken into the body's frame for YawTorque.
    const engine::Vec3 aim = cameraTransform->Position() + cameraTransform->Forward() * 100.0f;
    const engine::Vec3 local = body.InverseTransformPoint(aim);
    MainRigidbody->AddRelativeTorque(engine::Vec3(0, YawTorque(Tuning, local), 0));
}

// Lowers the blades to the take-off threshold at most: 18 becomes 10, while 6 stays 6.
void HelicopterController::CapBlades() {
    if (currentHelicopter)
        currentHelicopter->bladesRotateSpeed =
            std::min(currentHelicopter->bladesRotateSpeed, AvaibleToFlyBladesRotateSpeed);
}

void HelicopterController::Drowning() {
    VehicleController::Drowning();
    IsInitialized = false;
    if (currentHelicopter) {
        CapBlades();
        float& blades = currentHelicopter->bladesRotateSpeed;
        blades = std::max(0.0f, blades - engine::Time::FixedStep);
    }
    // Released tilt inputs let ApplyTilt ease the body level, while the lift input of -1 makes
    // ApplyVertical press it down.
    xAccelerationInput = zAccelerationInput = 0;
    verticalMovementInput = -1;
    ApplyTilt();
    ApplyVertical();
}

void HelicopterController::StopVehicle(bool) {
    IsInitialized = false;
    CapBlades();
}

void HelicopterController::DeInit(std::function<void()> callbackAfterDeInit) {
    // A pending EnterIn would otherwise set IsInitialized again after the pilot has left.
    CancelInvoke("EnterIn");
    CancelInvoke("CameraFollow");
    // Must be decided before avaibleToFly is cleared further down.
    if (isGrounded || !avaibleToFly) {
        if (MainRigidbody) {
            MainRigidbody->SetUseGravity(true);
            MainRigidbody->AngularDrag = 0.05f;
        }
        CapBlades();
    } else if (currentHelicopter) {
        // The empty helicopter tips over and falls, a moment after the pilot has jumped.
        currentHelicopter->TipOverIn(JumpOutFromHelicopterAnimationLenght, EvacuationForce);
    }
    IsInitialized = false;
    avaibleToFly = false;
    Flight.Reset();
    OpenCabine(false);
    auto* part = dynamic_cast<HelicopterSpecific*>(VehicleSpecific.Get());
    DeferDeInit(part ? part->GetOutAnimationTime : 0.0f, std::move(callbackAfterDeInit));
    // Dropped last, since the branches above still need it.
    currentHelicopter = nullptr;
}

}  // namespace game::vehicles::heli
