/*
 * Holds a motorcycle upright by freezing its roll, and frees that roll when something knocks it
 * over or it goes back to the pool. ConstraintsSetup is the switch that Init, Drive, FallOver and
 * the pool handlers share. Hard contacts and damage to the dummy driver both lead to DropFigure,
 * which throws the figure as a ragdoll and lets the bike fall. A player's fall is left to the
 * MotorcycleController, which gets the contact speed.
 */
#include "game/vehicles/bikes/drivable_motorcycle.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/damage/hit_entity.h"
#include "game/character/driver/driver_status.h"
#include "game/character/sensors/water_sensor.h"
#include "game/core/objects/pool_manager.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/bikes/two_wheel_rules.h"
#include "game/vehicles/damage/vehicle_status.h"
#include "game/vehicles/driver/dummy_driver.h"
#include "game/vehicles/vehicle_specific.h"

namespace game::vehicles::bikes {

void DrivableMotorcycle::Creation() {
    DrivableVehicle::Creation();
    // Cleared first, so a repeated call does not list a wheel twice. A count other than two is
    // only logged, and the other methods work with whatever wheels there are.
    wheels.clear();
    for (auto* wheel : Owner().GetAllInChildren<engine::WheelCollider>(true)) wheels.emplace_back(*wheel);
    if (wheels.size() != 2) engine::log::Warn("{}: a motorcycle wants two wheels", Owner().Name());
}

// Deep water alone does not refuse entry: the sensor must also report water now. Without a sensor
// the bike can be entered.
bool DrivableMotorcycle::IsAbleToEnter() const {
    if (DeepInWater) return !(WaterSensor && WaterSensor->InWater());
    return true;
}

void DrivableMotorcycle::CheckLocationOnGround() {
    OnGround = false;
    for (auto& wheel : wheels)
        if (wheel && wheel->IsGrounded()) OnGround = true;
}

void DrivableMotorcycle::Init() {
    DrivableVehicle::Init();
    auto* pool = core::PoolManager::InstanceOrNull();
    // The handler is registered only if the pool knows a prefab for this object. On return it
    // resets the inertia tensor and frees the roll, so the upright hold does not stay on a pooled
    // body.
    if (pool && pool->PrefabOf(&Owner()))
        pool->AddBeforeReturnEvent(&Owner(), core::PoolManager::PoolEvent{engine::Ref<engine::Object>(*this), this,
                                                                          [this](engine::SceneObject&) {
                                                                              if (auto* body = MainRigidbody())
                                                                                  body->ResetInertiaTensor();
                                                                              ConstraintsSetup(false);
                                                                          }});
    // The centre of mass goes on with the roll free for the moment, so nothing twists the body.
    if (engine::Rigidbody* body = MainRigidbody()) {
        // The whole mask is kept and put back, so constraints other than rotation are never
        // touched and the rotation ones return as they were.
        const std::uint8_t kept = body->Constraints();
        body->SetConstraints(static_cast<std::uint8_t>(kept & ~engine::Freeze::Rotation));
        ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
        body->SetConstraints(kept);
    }
    // Parked, it stands on its stand until something knocks it over.
    ConstraintsSetup(true);
}

void DrivableMotorcycle::DeInit() { DrivableVehicle::DeInit(); }

void DrivableMotorcycle::Drive(character::damage::HitEntity& driver) {
    DrivableVehicle::Drive(driver);
    // Repeated on mounting, since the bike may have been lying on its side with the roll free
    // after a fall.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ConstraintsSetup(true);
}

void DrivableMotorcycle::GetOut() { DrivableVehicle::GetOut(); }

// True freezes the roll, which covers parked as well as ridden; false frees it. The other
// constraints stay as they are.
void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    if (DebugLog) engine::log::Info("FreezRotation = {}", isIn);
    engine::Rigidbody* body = MainRigidbody();
    if (!body) return;
    const std::uint8_t others = static_cast<std::uint8_t>(body->Constraints() & ~engine::Freeze::RotationZ);
    body->SetConstraints(isIn ? static_cast<std::uint8_t>(others | engine::Freeze::RotationZ) : others);
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    engine::Vec3 euler = Owner().EulerAngles();
    // Eases the roll towards half the steer value, on the opposite side. With a steer of 20, a
    // level bike and a 0.02 second frame, the target is -10 and the step 0.3 of the way, so the
    // roll becomes -3 degrees.
    euler.z = engine::LerpAngle(euler.z, steer * -0.5f, 15 * engine::Time::DeltaTime());
    Owner().SetEulerAngles(euler);
}

void DrivableMotorcycle::StopVehicle() {
    for (auto& wheel : wheels)
        if (wheel) {
            wheel->MotorTorque = 0;
            wheel->BrakeTorque = 400;
        }
    // Only the linear velocity is cleared; any spin is left to the physics.
    if (engine::Rigidbody* body = MainRigidbody()) body->SetVelocity(engine::Vec3(0));
}

engine::Vec3 DrivableMotorcycle::GetExitPosition(bool toLeft) const {
    const auto& points = VehiclePoints.EnterFromPositions;
    // Point 0 is the left side and point 1 the right. A missing point falls back to the bike's own
    // position.
    const std::size_t index = toLeft ? 0 : 1;
    if (index < points.size() && points[index]) return points[index]->Position();
    return Owner().Position();
}

// Casts one ray to each side from half the vehicle's height. The result is true only if both sides
// are blocked; with one side blocked it is false, yet the offset may be set.
bool DrivableMotorcycle::IsDoorBlockedOffset(engine::LayerMask mask, engine::SceneObject* driver, engine::Vec3& offset,
                                             bool) {
    offset = engine::Vec3(0);
    auto* physics = Owner().TheWorld().Service<engine::PhysicsWorld>();
    const VehicleSpecific* part = SpecificPrototype();
    const engine::Vec3 right = Owner().Right();
    // With no specific part the height is taken as 1.5, so the rays start 0.75 above the bike's
    // position.
    const engine::Vec3 a = Owner().Position() + Owner().Up() * ((part ? part->MaxHeight : 1.5f) * 0.5f);
    const engine::Vec3 at = driver ? driver->Position() : Owner().Position();
    const auto& points = VehiclePoints.EnterFromPositions;
    engine::RaycastHit hit;
    auto blocked = [&](engine::Vec3 dir, float length) {
        // Without a physics world, or with a distance of zero or less, the side counts as free.
        // Triggers do not block.
        return physics && length > 0 && physics->Raycast(a, dir, hit, length, mask, engine::QueryTriggers::Ignore);
    };
    const bool left = blocked(-right, ExitLeftMinDistance);
    const bool rightSide = blocked(right, ExitRightMinDistance);
    if (left && points.size() > 0 && points[0]) offset = points[0]->Position() - at;
    if (rightSide && points.size() > 1 && points[1]) offset = points[1]->Position() - at;
    // Comes last so that it replaces a side offset with a purely upward one.
    if (left && rightSide) offset = engine::VecUp * ExitUpMinDistance;
    return left && rightSide;
}

void DrivableMotorcycle::SetDummyDriver(vehicles::DummyDriver* driver) {
    DrivableVehicle::SetDummyDriver(driver);
    if (!driver || !driver->DriverStatus) return;
    character::driver::DriverStatus* status = driver->DriverStatus.Get();
    // The pool handler below takes this listener off again, so a figure reused from the pool does
    // not report damage to its former bike.
    status->DamageEvent.Add(*this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    auto* pool = core::PoolManager::InstanceOrNull();
    if (!pool || !pool->PrefabOf(&driver->Owner())) return;
    // Captured as a reference of its own, which the handler tests, because the status may be gone
    // by the time the figure is returned.
    engine::Ref<character::driver::DriverStatus> seat = driver->DriverStatus;
    pool->AddBeforeReturnEvent(
        &driver->Owner(), core::PoolManager::PoolEvent{
                              engine::Ref<engine::Object>(*this), this, [this, seat](engine::SceneObject&) {
                                  if (seat)
                                      seat->DamageEvent.Remove(*this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
                                  // A bike that has a controller by then is in use and keeps its
                                  // roll frozen.
                                  if (controller) return;
                                  ConstraintsSetup(false);
                                  if (auto* body = MainRigidbody()) body->ResetInertiaTensor();
                              }});
}

void DrivableMotorcycle::DropFigure(character::damage::HitEntity* disturber, engine::Vec3 direction) {
    vehicles::DummyDriver* figure = DummyDriver.Get();
    // Also the guard for callers: without a seated driver nothing is thrown and the bike is not
    // tipped.
    if (!figure || !figure->HaveDriver()) return;
    // The ragdoll is thrown while the figure still has its driver; DeInitTrafficDriver follows
    // once the bike is released.
    figure->DropRagdoll(disturber, direction, !figure->DriverDead, false, 0);
    FallOver();
    figure->DeInitTrafficDriver();
}

void DrivableMotorcycle::FallOver() {
    ConstraintsSetup(false);
    if (auto* body = MainRigidbody()) body->ResetInertiaTensor();
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, character::damage::HitEntity* owner) {
    vehicles::DummyDriver* figure = DummyDriver.Get();
    // Damage with no known owner throws nobody.
    if (!figure || !figure->HaveDriver() || !owner) return;
    engine::Vec3 away = owner->Owner().Position() - figure->Owner().Position();
    // Normalising a vector of no length would give invalid numbers, so a near-zero distance
    // becomes zero and the throw has no direction.
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : engine::Vec3(0);
    // The vector points towards the one who dealt the damage, so the minus throws the figure the
    // other way. With the owner along +x and a damage of 10, the push is -10 along x times the
    // multiplier.
    DropFigure(owner, -away * damage * DamageForDropMultipler);
}

void DrivableMotorcycle::HandleContact(const engine::Contact& contact) {
    // The base class handles the contact first, even one without points.
    DrivableVehicle::HandleContact(contact);
    if (contact.PointCount() == 0) return;
    const engine::ContactPoint& first = contact.Points()[0];
    const float normalSpeed = glm::dot(contact.RelativeVelocity, first.Normal);
    // Passed on before the SpeedForDrop test, so the controller judges slower knocks by its own
    // rule.
    if (auto* rider = dynamic_cast<MotorcycleController*>(controller.Get())) rider->DropFromSpeed(normalSpeed);
    if (normalSpeed <= SpeedForDrop) return;
    vehicles::DummyDriver* figure = DummyDriver.Get();
    if (figure && figure->HaveDriver()) {
        // Stays null unless the other object belongs to a vehicle, in which case its current
        // driver is named as the cause.
        character::damage::HitEntity* disturber = nullptr;
        engine::SceneObject& other = contact.Other->Owner();
        if (auto* theirs = other.GetInParent<VehicleStatus>())
            if (auto* vehicle = theirs->RootVehicle()) disturber = vehicle->CurrentDriver.Get();
        DropFigure(disturber, first.Normal);
    } else {
        // With no dummy driver aboard there is nobody to throw, so the knock only frees the roll
        // and the bike can topple.
        ConstraintsSetup(false);
    }
}

}  // namespace game::vehicles::bikes
