// The traffic driver's driving: the kinematic pose along the lane, the physics form's forces, the
// look-ahead, the horn and the start speed.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/city/road_lanes.h"
#include "game/city/traffic/traffic_driver.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_parts.h"

namespace game::city::traffic {

using engine::Vec3;

namespace {
constexpr float KmhToMs = 1 / 3.6f;
// Lane lines run this far above the graph, which lies on the road: the car's origin stands on it.
constexpr float LaneLift = 0.5f;

Vec3 Flat(Vec3 v) { return Vec3(v.x, 0, v.z); }
// Vectors too short to have a direction give the fallback unchanged, which keeps a division by
// zero out of the steering.
Vec3 NormalizedOr(Vec3 v, Vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : fallback;
}
}  // namespace

// The limit of toPoint counts only within SpeedLimitDistance of it and can only lower the speed. A
// cruiseVel of 72 km/h is 20 m/s and gives 14 after the 0.7 factor; a limit of 36 nearby gives 7.
float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    float cruise = cruiseVel;
    if (toPoint && drivableVehicle &&
        glm::length(drivableVehicle->Owner().Position() - toPoint->Point) < SpeedLimitDistance)
        cruise = std::min(cruise, toPoint->SpeedLimit);
    return cruise * KmhToMs * 0.7f;
}

void TrafficDriver::AdvanceRoute(Vec3 position) {
    if (!m_Map || !fromPoint || !toPoint) return;
    const Vec3 d = Flat(targetPoint - position);
    // The squared distance is compared, so the route moves on once the car is less than 3 m from
    // the lane's end. Height is left out because lane lines float above the road.
    if (glm::dot(d, d) >= 9) return;
    // The lane ends must be recomputed right after the route changes, since steering, height and
    // look-ahead all work from startPoint and targetPoint.
    RoadLanes::GetNextRoute(*m_Map, fromPoint, toPoint, line);
    (Lanes ? *Lanes : RoadLanes{}).CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startPoint, targetPoint);
}

Vec3 TrafficDriver::LaneAim(Vec3 position) const {
    // A point of the lane line a little ahead of the car, so that after a turn it takes its lane
    // at once rather than cutting across the other direction toward the lane's far end.
    const Vec3 along = Flat(targetPoint - startPoint);
    const float length = glm::length(along);
    if (length < 1e-3f) return targetPoint;
    const Vec3 u = along / length;
    // How far along the lane the car is, held between its two ends. On a 50 m lane a car at 10 m
    // aims at 18 m, and one at 45 m aims at the end.
    const float s = std::clamp(glm::dot(Flat(position - startPoint), u), 0.0f, length);
    const float ahead = std::min(length, s + LaneAimDistance);
    // The flat ratio is applied to the full line, so the aim point also takes the lane's height
    // there.
    return startPoint + (targetPoint - startPoint) * (ahead / length);
}

bool TrafficDriver::HoldsThisCar(const engine::Collider& collider) const {
    // A stop box holds only the lanes that wait at it: cars heading its way.
    if (collider.Owner().Layer() != PseudoObstacleLayerNumber || !drivableVehicle) return true;
    // The threshold is a cosine: for level directions a box facing the car's way gives 1, one
    // across its path 0 and an oncoming one -1.
    return glm::dot(Flat(collider.Owner().Forward()), Flat(drivableVehicle->Owner().Forward())) > 0.7f;
}

// Both forms call this with their own time step. An open road resets the timeout, so the first
// horn comes about 3 s after the road is blocked and later ones after a random 3 to 15 s.
void TrafficDriver::Klaxon(float dt) {
    if (!roadBlocked) {
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= dt;
    if (klaxonTimeout >= 0) return;
    ++honks;
    if (auto* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(Owner().Position(), core::TypeOfSound::Klaxon);
    klaxonTimeout = engine::Random::Source().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::SimpleDriveLogic(float dt) {
    if (!IsControlled) return;
    // Both the block and its end pass through this timer: roadBlocked falls on the call after the
    // timeout has gone below zero.
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= dt;
    }
    Klaxon(dt);
    engine::SceneObject& car = Model();
    AdvanceRoute(car.Position());

    // The share of the speed gap closed in each step. At 10 m/s with 14 wanted, k is 0.1 and the
    // speed becomes 10.4. Up to 1 m/s it is fixed at 0.1, because velocity / 100 would be 0 at
    // rest and the car would not start. The blocked case comes last so that it wins.
    float k = velocity / 100;
    if (velocity <= 1) k = 0.1f;
    if (roadBlocked) k = 0.2f;
    velocity = glm::mix(velocity, CalcCurrentCruiseVel(), k);

    // Turn toward the lane about the car's origin, faster the faster it goes, then drive on.
    const Vec3 look = Flat(LaneAim(car.Position()) - car.Position());
    if (glm::length(look) > 1e-3f) {
        const engine::Quat wanted = engine::LookRotation(glm::normalize(look));
        // At 10 m/s about 6 % of the turn is made in each step; at rest it is 0, so a waiting car
        // does not turn on the spot.
        car.SetRotation(engine::Lerp(car.Rotation(), wanted, velocity / 170));
    }
    // The car moves along its new heading rather than straight at the lane, so the rotation has to
    // be set first.
    Vec3 at = car.Position() + car.Forward() * velocity * dt;
    // Keep to the road under the lane: the lane line floats half a metre over it.
    const float road = (targetPoint.y + startPoint.y) * 0.5f - LaneLift;
    // The height is set outright, as a kinematic body is not pulled down by gravity.
    at.y = road;
    car.SetPosition(at);

    if (FakeWheels.size() == 2 || FakeWheels.size() == 4) {
        // Every wheel rolls about its axle; the front ones also face the target.
        const std::size_t front = FakeWheels.size() / 2;
        // An angle in degrees, 15 per step at 10 m/s, wrapped so that it does not grow without
        // bound.
        wheelSpin = std::fmod(wheelSpin + velocity * 1.5f, 360.0f);
        const Vec3 local = car.InverseTransformPoint(targetPoint);
        // A target 1 m right and 2 m ahead gives about 27 degrees. The floor on local.z keeps the
        // angle from swinging past 90 when the target is beside or behind the car.
        const float yaw = std::clamp(glm::degrees(std::atan2(local.x, std::max(local.z, 0.1f))), -35.0f, 35.0f);
        const engine::Quat roll = glm::angleAxis(glm::radians(wheelSpin), Vec3(1, 0, 0));
        // The first half of the array is taken as the front wheels. Their roll is applied before
        // the yaw, so the axle turns with the steering.
        for (std::size_t i = 0; i < FakeWheels.size(); ++i)
            if (FakeWheels[i])
                FakeWheels[i]->SetLocalRotation(i < front ? glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * roll
                                                          : roll);
    } else if (!FakeWheels.empty()) {
        engine::log::Warn("WrongWheelsNumber");
    }
    // The look-ahead follows the driver's forward, which the physics form turns toward its aim;
    // here it must match the car's.
    Owner().SetLocalRotation(engine::IdentityQuat());
}

void TrafficDriver::DriveLogic() {
    if (!IsControlled || !drivableVehicle || !RootBody || !drivableVehicle->OnGround) return;
    // The timer runs this every dT, not every physics step, so timeouts and forces are scaled by
    // dT.
    const float dt = dT;
    Klaxon(dt);
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
        // The sensor box is refitted at once instead of waiting for the next look-ahead tick.
        CheckRoadObstaclesUpdate();
    } else if (stayTimeout > 0) {
        stayTimeout -= dt;
    }
    engine::Rigidbody& body = *RootBody;
    engine::SceneObject& car = body.Owner();
    AdvanceRoute(car.Position());

    const Vec3 u = NormalizedOr(targetPoint - startPoint, car.Forward());
    const Vec3 side = NormalizedOr(glm::cross(u, Vec3(0, 1, 0)), car.Right());
    Vec3 aim = NormalizedOr(targetPoint - car.Position(), car.Forward());
    float facing = glm::dot(car.Forward(), aim);
    const Vec3 along = targetPoint - startPoint;
    // The cross product's length over the lane's length is the distance from the lane line: a
    // target 3 m aside and 40 m along a 50 m lane gives 150 / 50 = 3.
    const float offLine = glm::length(along) > 1e-3f
                              ? glm::length(glm::cross(targetPoint - car.Position(), along)) / glm::length(along)
                              : 0.0f;
    if (offLine > LineSize() * LineFollowAccuracy) {
        // The sideways part of the aim is made four times as strong before normalizing, 0.1
        // becoming 0.4, whichever way side points. Halving facing also halves the wanted speed
        // until the car is back.
        aim = NormalizedOr(aim + side * ReturnToLineSpeed * glm::dot(aim, side), aim);
        facing *= 0.5f;
    }
    // The sensor box sits on the driver, so turning it halfway toward the aim lets it look into
    // the bend.
    if (InitialPoint) Owner().SetForward(aim + car.Forward());

    speed = car.InverseTransformDirection(body.Velocity()).z;
    // The less the car faces its aim, the slower it goes: 14 m/s at a facing of 0.5 gives 7.
    // MinSpeedValue keeps a car that stands across its aim creeping, so it can still turn.
    const float wanted = CalcCurrentCruiseVel() * std::max(std::abs(facing), MinSpeedValue);
    const float error = wanted - speed;
    // Throttle is -1, 0 or 1; the dead band of SpeedAccuracy stops it flipping around the wanted
    // speed.
    const float throttle = std::abs(error) > SpeedAccuracy ? glm::sign(error) : 0.0f;
    // Braking means pushing against the motion above 1 m/s, as at 10 m/s with 7 wanted. Below that
    // a reversed throttle counts as ordinary drive.
    const bool braking = glm::sign(throttle) == -glm::sign(speed) && throttle != 0 && std::abs(speed) > 1;

    // A blocked car that has nearly stopped is pinned in place, and the return keeps the forces
    // below from moving it. The flag lets the wheel brakes be set once per stop.
    if (roadBlocked && glm::length(body.Velocity()) < 1) {
        body.SetVelocity(Vec3(0));
        velocity = 0;
        if (!isBreakeOn) {
            for (auto& wheel : wheels)
                if (wheel) wheel->BrakeTorque = brakeTorque;
            isBreakeOn = true;
        }
        return;
    }
    if (isBreakeOn) ReleaseWheels();

    accelerationImitation = cruiseVel == 0 ? 0 : glm::mix(accelerationImitation, 1.0f, dt * AccelerationImitationRate);
    onBrakeForceMultiplier = velocity > 5 ? 8 : OnBrakeForceMultiplier;
    ProceedEnginePitchSound();

    body.AddRelativeForce(Vec3(0, 0, 1) * throttle * static_cast<float>(pullForce) * dt *
                          (braking ? onBrakeForceMultiplier : accelerationImitation));
    if (!braking && !wheels.empty())
        for (auto& wheel : wheels)
            if (wheel) {
                // The torque is shared among the wheels: with an engineTorque of 10000, four
                // wheels, full throttle and dT 0.1, each gets 500.
                wheel->MotorTorque = 2 * accelerationImitation * throttle * static_cast<float>(engineTorque) /
                                     static_cast<float>(wheels.size()) * dt;
                wheel->BrakeTorque = 0;
            }

    steer = std::clamp(car.InverseTransformDirection(aim).x, -1.0f, 1.0f);
    // The sign of the speed reverses the torque when the car rolls backward, as steered wheels
    // would, and removes it at rest.
    body.AddRelativeTorque(Vec3(0, 1, 0) * glm::sign(speed) * steer * static_cast<float>(rotateForce) * dt);
    // Steering narrows with speed. For a top speed of 100 km/h the divisor is 33.3 m/s, so at 16.7
    // m/s the factor is 0.5, and a steer of 0.5 with a 60 degree maximum gives 15 degrees.
    const float factor = 1 - std::abs(speed) / (1.2f * drivableVehicle->MaxSpeed * KmhToMs);
    const float angle = factor * steer * static_cast<float>(steerMaxAngle);
    drivableVehicle->SteerStabilization(angle);
    if (steeringWheels)
        for (auto& wheel : steeringWheels->Wheels)
            if (wheel) wheel->SteerAngle = angle;
    // Kept up to date so that the kinematic form can carry on at this speed.
    velocity = glm::length(body.Velocity());
}

void TrafficDriver::ProceedEnginePitchSound() {
    if (!EngineAudioSource) return;
    // The pitch glides to its goal; an accelerationImitation of 1 gives 1.35, which is clamped to
    // MaxPitch.
    EngineAudioSource->Pitch =
        glm::mix(EngineAudioSource->Pitch, std::clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch),
                 engine::Time::DeltaTime());
}

void TrafficDriver::CheckRoadObstaclesUpdate() {
    if (!drivableVehicle || !IsControlled) return;
    if (isPhisicsActive) {
        if (!trigger) return;
        Vec3 size = trigger->Size();
        // The box grows with the speed: 12 m at 10 m/s and never under 2 m.
        size.z = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
        trigger->SetSize(size);
        const float cosine = std::clamp(glm::dot(drivableVehicle->Owner().Forward(), Owner().Forward()), -1.0f, 1.0f);
        Vec3 centre = trigger->Center();
        // Half the length keeps the rear face at the driver. The sine of the angle between driver
        // and car moves the box up to 1.5 m further ahead in a turn: 12 m long and 30 degrees
        // apart gives 6.75.
        centre.z = size.z * 0.5f + std::sin(std::acos(cosine)) * 1.5f;
        trigger->SetCenter(centre);
        return;
    }
    const engine::SceneObject& me = Owner();
    // The distance covered before the next check, 1.4 m at 14 m/s.
    const float lookAhead = velocity * RoadCheckTime;
    const Vec3 forward = NormalizedOr(Flat(me.Forward()), Vec3(0, 0, 1));
    const Vec3 right = Vec3(forward.z, 0, -forward.x);
    // The boxes start at the car's nose (the seat lies inside the car's own box).
    const Vec3 origin = me.Position() + forward * noseAhead;
    const Vec3 toTarget = NormalizedOr(Flat(targetPoint - me.Position()), forward);
    // Positive when the target lies to the left: a left turn across the other direction.
    const float a = glm::degrees(std::atan2(glm::cross(toTarget, forward).y, glm::dot(toTarget, forward)));
    bool blocked = false;
    // A left turn first checks a larger box on the left for oncoming cars. With a checkRadius of 2
    // it is 11 m wide and reaches 10 m plus lookAhead.
    if (a > 45)
        blocked = CheckIsRoadFree(origin + forward * 2.0f - right * 3.0f, forward * (lookAhead + 5 * checkRadius), 0.5f,
                                  5 * checkRadius + 1);
    // The nearer box is skipped after a hit, since its own hit would replace the stop time just
    // set.
    if (!blocked) CheckIsRoadFree(origin + right * 1.0f, forward * (lookAhead + checkRadius), 1, 2 * checkRadius + 1);
}

bool TrafficDriver::CheckIsRoadFree(Vec3 position1, Vec3 dR, float stopTime, float width) {
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics) return false;
    if (width == 0) width = checkRadius;
    const float reach = glm::length(dR);
    if (reach < 1e-4f) return false;
    // The query takes a centre and half sizes, while the caller gives the near end and the reach.
    const Vec3 centre = position1 + dR * 0.5f;
    const Vec3 half = Vec3(width, width, reach) * 0.5f;
    const engine::Quat rotation = engine::LookRotation(dR / reach);
    engine::Collider* found[16];
    const int count = physics->OverlapBox(centre, half, rotation, found, obstacleMask, engine::QueryTriggers::Hit);
    const Vec3 model = drivableVehicle->Owner().Position();
    engine::Collider* nearest = nullptr;
    float nearestDistance = 300;  // squared: within √300 m of the car
    for (int i = 0; i < count; ++i) {
        if (IsOwnCollider(*found[i]) || !HoldsThisCar(*found[i])) continue;
        const Vec3 d = found[i]->Owner().Position() - model;
        const float squared = glm::dot(d, d);
        // The first accepted hit counts at any distance, so a long vehicle whose origin is far off
        // still blocks the road. Later hits replace it only when nearer than the current bound.
        if (!nearest || squared < nearestDistance) {
            if (squared < 300) nearestDistance = squared;
            nearest = found[i];
        }
    }
    // An empty box does not clear roadBlocked; that is left to stayTimeout, so a brief gap does
    // not set the car moving.
    if (!nearest) {
        closestObsacle = nullptr;
        return false;
    }
    stayTimeout = stopTime == 0 ? StayTimeout : stopTime;
    roadBlocked = true;
    closestObsacle = nearest->Owner();
    return true;
}

engine::Routine TrafficDriver::CalculateSpeedForwardVehicles(float time) {
    // From here OnTriggerStay records what the front box meets, and the loop looks at it once a
    // frame until the time is up.
    calculateStartSpeed = true;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    bool decided = false;
    while (time > 0) {
        if (lastVehicle && RootBody) {
            // The cosine limit allows under 3 degrees between the two cars, so only one going the
            // same way sets the speed. Half of its velocity is taken: 12 m/s ahead gives 6.
            if (auto* other = lastVehicle->MainRigidbody();
                other && glm::dot(lastVehicle->Owner().Forward(), RootBody->Owner().Forward()) > 0.999f) {
                RootBody->SetVelocity(other->Velocity() * 0.5f);
                velocity = glm::length(other->Velocity()) * 0.5f;
                decided = true;
                break;
            }
        }
        // A stop box ahead means the car begins standing still.
        if (pseudoObsacleObject && RootBody) {
            RootBody->SetVelocity(Vec3(0));
            velocity = 0;
            decided = true;
            break;
        }
        time -= engine::Time::DeltaTime();
        co_await engine::EndOfFrame{};
    }
    // With nothing met, the car starts along its lane at half its cruise speed: 72 km/h gives 10
    // m/s.
    if (!decided && RootBody) {
        const Vec3 start =
            NormalizedOr(targetPoint - startPoint, RootBody->Owner().Forward()) * cruiseVel * KmhToMs / 2.0f;
        velocity = glm::length(start);
        // The body may have turned kinematic by now; the velocity field alone then carries the
        // start speed to SimpleDriveLogic.
        if (!RootBody->IsKinematic()) RootBody->SetVelocity(start);
    }
    calculateStartSpeed = false;
}

}  // namespace game::city::traffic
