/*
 * Turns the rider's axes into motor, steering and brake settings on two wheel colliders. OnFrame
 * reads the controls and hands them to RideFrame, which settles MotorInput, reversing and stamina
 * before the lean, drive and brake steps read them. The crashed flag locks pedalling and steering,
 * both after Init until the seat timer runs out and when a knock starts a drop. DropRoutine then
 * waits briefly, frees the body and asks the vehicle ports to get the player out.
 */
#include "game/vehicles/bikes/bike_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/controls/panels/controls.h"
#include "game/core/events/messager.h"
#include "game/vehicles/bikes/two_wheel_rules.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_parts.h"
#include "game/vehicles/vehicle_ports.h"

namespace game::vehicles::bikes {

namespace {
// An unset port counts as seated, so the bike can be ridden where nothing supplies that check.
bool Seated() {
    auto& seated = GameVehiclePorts().PlayerSitInVehicle;
    return !seated || seated();
}
}  // namespace

void BikeController::OnStart() {
    core::Messager::AddListener(core::GameEvent::StaBuffState, *this, &BikeController::StaBuff);
}

// Must name the same event, object and method as OnStart, or the listener would stay registered.
void BikeController::OnDestroy() {
    core::Messager::RemoveListener(core::GameEvent::StaBuffState, *this, &BikeController::StaBuff);
}

void BikeController::Init(vehicles::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    if (MainRigidbody) {
        // The roll freeze is added to the constraints already there, so the others are kept.
        MainRigidbody->SetConstraints(
            static_cast<std::uint8_t>(MainRigidbody->Constraints() | engine::Freeze::RotationZ));
        MainRigidbody->SetMass(BikeMass);
        MainRigidbody->MaxAngularVelocity = 2;
    }
    // Cleared first so that no wheel of an earlier vehicle stays when the search below finds none.
    FrontWheelCollider = RearWheelCollider = nullptr;
    engine::SceneObject& body = MainRigidbody ? MainRigidbody->Owner() : vehicle.Owner();
    if (auto* steering = body.GetInChildren<SteeringWheels>(true); steering && !steering->Wheels.empty())
        FrontWheelCollider = steering->Wheels.front();
    // The last collider that is not the front wheel becomes the rear one. Inactive children are
    // searched too.
    for (auto* wheel : body.GetAllInChildren<engine::WheelCollider>(true))
        if (wheel != FrontWheelCollider.Get()) RearWheelCollider = *wheel;
    // The stat's value itself, not one plus it as for cars.
    auto& stat = GameVehiclePorts().PlayerStat;
    // An unset port gives 1, which leaves the vehicle's own top speed. A stat of 1.2 on a MaxSpeed
    // of 100 gives 120.
    const float value = stat ? stat(static_cast<int>(character::stats::StatsList::DrivingMaxSpeed)) : 1.0f;
    maxSpeed = vehicle.MaxSpeed * value;
    // Locked until the rider sits.
    crashed = true;
    seatTimer = 0;
    dropping = false;
    MotorInput = steerInput = leanInput = 0;
}

bool BikeController::AnyWheelGrounded() const {
    return (FrontWheelCollider && FrontWheelCollider->IsGrounded()) ||
           (RearWheelCollider && RearWheelCollider->IsGrounded());
}

void BikeController::OnFrame() {
    if (!IsInitialized || !Seated()) return;
    const float dt = engine::Time::DeltaTime();
    // The timer stands still during a drop, so it cannot unlock the inputs while the rider is
    // being thrown. The 0.6 seconds are about 36 frames at 60 a second.
    if (crashed && !dropping) {
        seatTimer += dt;
        if (seatTimer >= TimeToSit) crashed = false;
    }
    // Without a player the ride draws on a local 100 that is renewed each frame, so it never runs
    // dry.
    float spare = 100;
    float& stamina = player ? player->stats.stamina.Current : spare;
    const float before = stamina;
    RideFrame(controls::Controls::GetAxis(ThrottleAxeName), controls::Controls::GetAxis(SteerAxeName),
              controls::Controls::GetAxis(LeanAxisName), controls::Controls::GetButtonDown(JumpAxisName), stamina, dt);
    // Stamina's own update runs only in a frame that spent none and did not pedal forward. The
    // second test matters under the buff, where pedalling leaves the value equal.
    if (player && stamina == before && MotorInput <= 0) player->stats.stamina.DoFixedUpdate();
}

void BikeController::RideFrame(float throttle, float steer, float lean, bool jump, float& stamina, float frameTime) {
    leanInput = lean;
    if (jump) Jump(stamina);
    if (crashed) {
        MotorInput = steerInput = 0;
        reversing = false;
    } else {
        MotorInput = throttle;
        steerInput = steer;
        const float forward =
            MainRigidbody ? glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward()) : 0.0f;
        // Back input counts as reversing only once the bike already rolls backwards. While it
        // still rolls forwards the same input brakes instead.
        reversing = MotorInput < 0 && forward < 0;
    }
    // Comes first because it may rewrite MotorInput, which the three steps after it read.
    ProceedStamina(stamina, frameTime);
    Lean();
    Drive();
    Braking();
}

void BikeController::ProceedStamina(float& stamina, float frameTime) {
    // The cost is taken before the input is judged, so a frame that empties the stamina is already
    // judged on zero. With 0.01 left, a frame of 0.02 seconds gives 0, not -0.01.
    if (MotorInput > 0 && !StaNoCost) stamina = std::max(0.0f, stamina - StaminaPerSecond * frameTime);
    MotorInput = TwoWheelRules::PedalInput(MotorInput, stamina);
}

void BikeController::Jump(float& stamina) {
    if (!RearWheelCollider || !RearWheelCollider->IsGrounded() || !MainRigidbody) return;
    // Low stamina does not refuse the hop: with 2 left the cost of 3 stops at 0 and the force is
    // still applied.
    if (!StaNoCost) stamina = std::max(0.0f, stamina - StaminaPerJump);
    MainRigidbody->AddForce(engine::VecUp * jumpForce);
}

void BikeController::Lean() {
    // Small lean inputs up to 0.3 are ignored, and weight shifts only while pedalling forward. The
    // torque turns the body about its own x axis, which pitches it.
    if (std::abs(leanInput) > 0.3f && MotorInput > 0 && MainRigidbody)
        MainRigidbody->AddRelativeTorque(engine::Vec3(leanInput * 5000, 0, 0));
}

void BikeController::Drive() {
    // The velocity along the bike's nose, signed, from metres a second to km/h: 10 becomes 36, and
    // sideways sliding adds nothing.
    Speed = MainRigidbody ? glm::dot(MainRigidbody->Velocity(), MainRigidbody->Owner().Forward()) * 3.6f : 0.0f;
    if (FrontWheelCollider) FrontWheelCollider->SteerAngle = SteerAngle * steerInput;
    if (!RearWheelCollider) return;
    const bool belowReverseLimit = Speed > -10;
    // Full back input gives 1500 * -1 / 5 = -300 with the default torque, and the push ends at 10
    // km/h backwards. Going forwards, it is cut above maxSpeed.
    if (reversing)
        RearWheelCollider->MotorTorque = belowReverseLimit ? EngineTorque * MotorInput / 5 : 0.0f;
    else if (Speed > maxSpeed)
        RearWheelCollider->MotorTorque = 0;
    else
        RearWheelCollider->MotorTorque = EngineTorque * std::clamp(MotorInput, 0.0f, 1.0f);
}

// Coasting drags lightly on both wheels, 2500 / 25 = 100. Full back input while not yet reversing
// gives 500 at the front and 2500 at the rear. Pedalling or reversing releases both.
void BikeController::Braking() {
    if (!FrontWheelCollider || !RearWheelCollider) return;
    if (std::abs(MotorInput) <= 0.05f) {
        brakingNow = false;
        FrontWheelCollider->BrakeTorque = RearWheelCollider->BrakeTorque = Brake / 25;
    } else if (MotorInput < 0 && !reversing) {
        brakingNow = true;
        FrontWheelCollider->BrakeTorque = Brake * std::abs(MotorInput) / 5;
        RearWheelCollider->BrakeTorque = Brake * std::abs(MotorInput);
    } else {
        brakingNow = false;
        FrontWheelCollider->BrakeTorque = RearWheelCollider->BrakeTorque = 0;
    }
}

void BikeController::OnAfterFrame() {
    // Roll is levelled only while a wheel touches the ground; in the air it is left alone.
    if (!IsInitialized || !DrivableVehicle || !AnyWheelGrounded()) return;
    engine::SceneObject& root = DrivableVehicle->Owner();
    engine::Vec3 euler = root.EulerAngles();
    euler.z = 0;
    root.SetEulerAngles(euler);
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    // Both colliders must be known, or a missing wheel would pass for a bike in the air.
    const bool airborne = FrontWheelCollider && RearWheelCollider && !AnyWheelGrounded();
    if (TwoWheelRules::ThrowsRider(relativeSpeed, DropSpeed, airborne)) DropFrom();
}

void BikeController::DropFrom() {
    // The dropping flag keeps further contacts during the wait from starting a second routine.
    if (!IsInitialized || dropping || !IsActiveAndEnabled()) return;
    dropping = true;
    crashed = true;
    StartRoutine(DropRoutine());
}

engine::Routine BikeController::DropRoutine() {
    co_await engine::Seconds{DropFromTimeOut};
    // Checked again after the wait, because the ride may have ended meanwhile.
    if (IsInitialized && player && DrivableVehicle) {
        engine::SceneObject& body = player->Owner();
        // An up vector with y below 0.4 leans more than about 66 degrees. The player is then
        // placed 4 units up instead of 2, before being told to get out.
        const bool onItsSide = DrivableVehicle->Owner().Up().y < 0.4f;
        body.SetPosition(DrivableVehicle->Owner().Position() + engine::VecUp * (onItsSide ? 4.0f : 2.0f));
        if (MainRigidbody) MainRigidbody->SetConstraints(engine::Freeze::None);
        if (auto& out = GameVehiclePorts().GetOutFromVehicle) out(true);
    }
    dropping = false;
}

void BikeController::DeInit(std::function<void()> callbackAfterDeInit) {
    if (MainRigidbody) {
        MainRigidbody->SetConstraints(engine::Freeze::None);
        MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
        MainRigidbody->ResetInertiaTensor();
    }
    MotorInput = 0;
    // The wheels are stopped and fully braked while the references still exist; they are dropped
    // next, and the base class gets the callback last.
    if (RearWheelCollider) RearWheelCollider->MotorTorque = 0;
    if (FrontWheelCollider) FrontWheelCollider->BrakeTorque = Brake;
    if (RearWheelCollider) RearWheelCollider->BrakeTorque = Brake;
    FrontWheelCollider = RearWheelCollider = nullptr;
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

}  // namespace game::vehicles::bikes
