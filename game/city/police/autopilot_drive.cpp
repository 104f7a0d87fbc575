// The autopilot's physics step: water, stuck detection, the chase or the tour, and the forces.
#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/interactions/player_interactions_manager.h"
#include "game/city/police/autopilot.h"
#include "game/core/ports.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_parts.h"

namespace game::city::police {

using engine::Vec3;
using Tuning = AutopilotTuning;

void Autopilot::OnStep() {
    if (!isWorking || !drivableVehicle || !rootBody) return;
    const float dt = engine::Time::FixedDeltaTime();
    // Tested before anything drives the car: StopInWater clears isWorking, so later steps end at
    // the guard above.
    if (drivableVehicle->DeepInWater) {
        StopInWater();
        return;
    }
    slowUpdateProc->ProceedOnFixedUpdate();
    // Signed speed along the car's own forward axis, negative in reverse. It has to be refreshed
    // before the stuck check and the drive code, which all read this member.
    speed = Car().InverseTransformDirection(rootBody->Velocity()).z;
    stack.Accumulate(speed, dt);
    if (tactic == Tactic::Chase)
        ChaseStep(dt);
    else
        TourStep(dt);
    drivableVehicle->ApplyStabilization(dt * Tuning::StabilizationForce);
    // The contacts are used up by this step; left set, they would keep braking and steering the
    // car after the obstacle is gone.
    flags.Clear();
}

void Autopilot::OnFrame() {
    // Puts the agent's object back at its parent's origin each frame, so that the agent only
    // advises a direction and the physics body does the moving.
    if (isWorking && NavMeshAgent) NavMeshAgent->Owner().SetLocalPosition(Vec3(0));
}

void Autopilot::StopInWater() {
    isWorking = false;
    rootBody->SetVelocity(Vec3(0));
    BrakeAll(Tuning::BrakeTorque);
    StopAgent();
}

// A vehicle the player is driving takes precedence over the player's own body. Returns null when
// neither can be found, which ChaseStep treats as nobody to chase.
engine::Rigidbody* Autopilot::FindTarget() const {
    if (auto* interactions = character::interactions::PlayerInteractionsManager::Instance())
        if (interactions->IsDrivingAVehicle() && interactions->LastDrivableVehicle)
            return interactions->LastDrivableVehicle->MainRigidbody();
    auto& playerBody = core::GamePorts().Interface.PlayerBody;
    if (engine::SceneObject* player = playerBody ? playerBody() : nullptr) return player->Get<engine::Rigidbody>();
    return nullptr;
}

void Autopilot::ChaseStep(float dt) {
    // A ChaseTarget callback, when set, replaces the search entirely, even if it returns null.
    engine::Rigidbody* found = ChaseTarget ? ChaseTarget() : FindTarget();
    target = found ? engine::Ref<engine::Rigidbody>(*found) : engine::Ref<engine::Rigidbody>();
    if (!found) {
        // Nobody to chase: stand.
        lastDrive = ProceedSensors(flags, 0, 0, speed, stack.IsStacked);
        ThrottleFixedUpdate(lastDrive.Throttle, dt);
        return;
    }
    const engine::SceneObject& car = Car();
    ChaseView view;
    view.CarPosition = car.Position();
    view.CarForward = car.Forward();
    view.CarRight = car.Right();
    view.Speed = speed;
    view.CruiseVel = cruiseVel;
    view.TargetPosition = found->Owner().Position();
    view.TargetForward = found->Owner().Forward();
    view.TargetVelocity = found->Velocity();
    // Without a path the velocity stays zero, and DecideChase then steers straight at its aim.
    if (NavMeshAgent && NavMeshAgent->HasPath()) view.PathVelocity = NavMeshAgent->DesiredVelocity();
    // Must test the same point that DecideChase computes as Aim, or the choice between path and
    // straight line would rest on a different line than the one driven.
    view.StraightLineClear = StraightLineClear(view.TargetPosition + view.TargetForward * Tuning::TargetForwardShift);
    lastChase = DecideChase(view);

    if (lastChase.Halt) {
        lastDrive = ProceedSensors(flags, 0, lastChase.Steer, speed, stack.IsStacked);
        // The door test runs at most once per 2 s, and only below 5 m/s. When the officers get
        // out, the step ends here without applying throttle or steering.
        if (speed < 5 && exitBlockTime <= 0) {
            exitBlockTime = Tuning::ExitBlockedCheckFreq;
            if (DoorsLetOfficersOut()) {
                DropPassangers();
                return;
            }
        }
    } else {
        // Called on every step that uses the path; the one-second timeout keeps it from requesting
        // a new path each time.
        if (lastChase.UsePath) SetDestination(lastChase.Aim, Tuning::OneWayTime);
        lastDrive = ProceedSensors(flags, lastChase.Wanted, lastChase.Steer, speed, stack.IsStacked);
        // Has to follow ProceedSensors, whose throttle is 0 while backing out; this call supplies
        // the manoeuvre's own throttle and lock.
        stack.Proceed(lastDrive, dt);
    }
    ThrottleFixedUpdate(lastDrive.Throttle, dt);
    SteeringFixedUpdate(lastDrive.Steer, dt);
    exitBlockTime -= dt;
}

// Casts a level ray 1 m above the car's origin, ignoring the aim's height, so slopes between the
// two don't tilt it. Only the two static object layers block it; other layers and triggers do not.
// Without a physics world the line counts as clear.
bool Autopilot::StraightLineClear(Vec3 aim) const {
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return true;
    const Vec3 from = Car().Position() + Vec3(0, 1, 0);
    Vec3 to = aim;
    to.y = from.y;
    const float length = glm::length(to - from);
    // Also protects the division by length below when the aim lies right above or at the car.
    if (length < 1) return true;
    engine::RaycastHit hit;
    return !physics->Raycast(from, (to - from) / length, hit, length,
                             engine::Layers::Mask({"SimpleStaticObject", "ComplexStaticObject"}),
                             engine::QueryTriggers::Ignore);
}

// Checks run from the doors to the water to the navigation surface, and the first objection wins.
// With no active agent the surface cannot be sampled, so the doors and the water alone decide. A
// waterMask of 0 switches off the area comparison at the end.
bool Autopilot::DoorsLetOfficersOut() {
    Vec3 offset{0};
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, &Car(), offset, true)) return false;
    if (drivableVehicle->DeepInWater) return false;
    if (!NavMeshAgent || !NavMeshAgent->Owner().ActiveInHierarchy()) return true;
    engine::NavHit hit;
    if (NavMeshAgent->SamplePathPosition(engine::NavArea::All, 50, hit)) return false;
    return waterMask == 0 || (hit.Mask & waterMask) == 0;
}

void Autopilot::TourStep(float dt) {
    const engine::SceneObject& car = Car();
    if (!waypoints.empty()) {
        auto index = static_cast<std::size_t>(waypointIndex) % waypoints.size();
        if (waypoints[index] && glm::length(waypoints[index]->Position() - car.Position()) < Tuning::CheckDistance) {
            // Wraps round at the end, so the tour is a loop: with three waypoints, index 2 is
            // followed by 0.
            waypointIndex = static_cast<int>((index + 1) % waypoints.size());
            index = static_cast<std::size_t>(waypointIndex);
            if (waypoints[index]) SetDestination(waypoints[index]->Position(), Tuning::OneWayTime);
        }
    }
    // With no path the direction is zero, the steer stays 0 and the car cruises straight ahead.
    Vec3 direction = NavMeshAgent && NavMeshAgent->HasPath() ? NavMeshAgent->DesiredVelocity() : Vec3(0);
    direction.y = 0;
    float steer = 0;
    if (glm::length(direction) > 1e-4f) {
        direction = glm::normalize(direction);
        steer = glm::dot(direction, car.Right());
        // An aim behind the car gets full lock, as in the chase, but the tour keeps its full
        // cruise speed.
        if (glm::dot(direction, car.Forward()) < 0) steer = steer < 0 ? -1.0f : 1.0f;
    }
    lastDrive = ProceedSensors(flags, cruiseVel, steer, speed, stack.IsStacked);
    stack.Proceed(lastDrive, dt);
    ThrottleFixedUpdate(lastDrive.Throttle, dt);
    SteeringFixedUpdate(lastDrive.Steer, dt);
}

// The timeout is shared by chase and tour through lastTimeSetDestination. A request that passes it
// restarts the clock and is counted even when no active agent is there to receive it.
void Autopilot::SetDestination(Vec3 point, float timeOut) {
    const auto now = static_cast<float>(engine::Time::GameTime());
    if (now - lastTimeSetDestination < timeOut) return;
    lastTimeSetDestination = now;
    ++pathRequests;
    if (NavMeshAgent && NavMeshAgent->Owner().ActiveInHierarchy()) NavMeshAgent->SetDestination(point);
}

void Autopilot::ThrottleFixedUpdate(float throttle, float dt) {
    // Opposite signs of throttle and speed mean braking, which triples the force. With dt 0.02
    // full throttle pushes with 300000 * 0.02 = 6000, and braking with 18000. A standing car has a
    // product of 0 and gets the plain force.
    const bool braking = throttle * speed < 0;
    rootBody->AddRelativeForce(Vec3(0, 0, 1) * throttle * Tuning::PullForce * dt *
                               (braking ? Tuning::OnBrakeForceMultiplier : 1.0f));
    if (wheels.empty()) return;
    // The torque is shared out, so more wheels don't mean more drive: at dt 0.02 and full
    // throttle, four wheels get 50 each.
    const float torque = dt * throttle * Tuning::EngineTorque / static_cast<float>(wheels.size());
    for (auto& wheel : wheels)
        if (wheel) wheel->MotorTorque = torque;
}

void Autopilot::SteeringFixedUpdate(float steer, float dt) {
    // Reversing flips the yaw so the car turns as its wheels point, and a standing car gets no
    // turning force at all.
    const float sign = speed > 0 ? 1.0f : (speed < 0 ? -1.0f : 0.0f);
    rootBody->AddRelativeTorque(Vec3(0, 1, 0) * sign * steer * Tuning::RotateForce * dt);
    const float angle = SteerAngle(steer, speed, drivableVehicle->MaxSpeed);
    if (steeringWheels)
        for (auto& wheel : steeringWheels->Wheels)
            if (wheel) wheel->SteerAngle = angle;
}

}  // namespace game::city::police
