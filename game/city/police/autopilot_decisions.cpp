/*
 * Turns sensor contacts, speeds and positions into a throttle and a steer between -1 and 1,
 * without touching the scene. A wanted speed and steer, from DecideChase or from the caller, pass
 * through ProceedSensors, and StackState::Proceed may then overwrite the result, so it has to run
 * last. Positive steer means right throughout. Only StackState carries memory from step to step;
 * the free functions depend on their arguments alone.
 */
#include "game/city/police/autopilot_decisions.h"

#include <algorithm>
#include <cmath>

namespace game::city::police {

using engine::Vec3;
using Tuning = AutopilotTuning;

namespace {
constexpr float KmhPerMs = 3.6f;

Vec3 Flat(Vec3 v) { return Vec3(v.x, 0, v.z); }

float SignOrRight(float value) { return value < 0 ? -1.0f : 1.0f; }
}  // namespace

void SensorFlags::Set(Sensor sensor) {
    switch (sensor) {
        case Sensor::Front:
            Front = true;
            break;
        case Sensor::Right:
            Right = true;
            break;
        case Sensor::Left:
            Left = true;
            break;
        case Sensor::RightBlocking:
            RightBlocking = true;
            break;
        case Sensor::LeftBlocking:
            LeftBlocking = true;
            break;
    }
}

float SensorLength(Sensor sensor, float speed) {
    const auto i = static_cast<std::size_t>(sensor);
    // The speed loses its sign and is capped at 50 m/s, so reversing stretches the boxes too. At
    // 10 m/s the front sensor reaches 10 * 0.6 * 2 = 12 m and a blocking one 10 * 0.6 + 3 = 9 m.
    return std::min(std::abs(speed), Tuning::MaxSensorVelocity) * Tuning::SensorSizeVelocityFactor *
               Tuning::SensorsExpanders[i] +
           Tuning::SensorsShift[i];
}

std::array<SensorBox, SensorCount> LayoutSensors(float width, float height, float lift) {
    std::array<SensorBox, SensorCount> boxes{};
    // On a car 2 m wide the front box spans -0.5 to 0.5, the right one 0.5 to 1 and the right
    // blocking one 1 to 1.5, so neighbours touch without overlapping. The z size stays 0 because
    // it depends on the speed.
    const float front = width * 0.5f, side = width * 0.25f, blocking = width * 0.25f;
    const float tall = std::max(height - lift, 0.1f);
    const float y = lift + tall / 2;
    auto place = [&](Sensor sensor, float x, float w) {
        boxes[static_cast<std::size_t>(sensor)] = {Vec3(x, y, 0), Vec3(w, tall, 0)};
    };
    place(Sensor::Front, 0, front);
    place(Sensor::Right, (front + side) / 2, side);
    place(Sensor::Left, -(front + side) / 2, side);
    place(Sensor::RightBlocking, (width + blocking) / 2, blocking);
    place(Sensor::LeftBlocking, -(width + blocking) / 2, blocking);
    return boxes;
}

Drive ProceedSensors(const SensorFlags& flags, float wanted, float steer, float speed, bool backingOut) {
    Drive drive{0, steer};
    if (backingOut) return drive;
    // Asking for 95% of the present speed brakes in proportion to it: at 50 km/h the throttle
    // becomes (47.5 - 50) / 5 = -0.5.
    if (flags.Front) wanted = speed * KmhPerMs * 0.95f;
    if (flags.RightBlocking) drive.Steer = std::clamp(drive.Steer, -1.0f, 0.0f);
    if (flags.LeftBlocking) drive.Steer = std::clamp(drive.Steer, 0.0f, 1.0f);
    // Runs after the blocking clamps and tests the blocking flags again, so the nudge cannot push
    // toward a blocked side. If both side sensors are hit and neither side is blocked, Left wins
    // and the car edges right.
    if (flags.Left && !flags.RightBlocking)
        drive.Steer += 0.5f;
    else if (flags.Right && !flags.LeftBlocking)
        drive.Steer -= 0.5f;
    drive.Throttle = std::clamp((wanted - speed * KmhPerMs) / Tuning::SpeedAccuracy, -1.0f, 1.0f);
    drive.Steer = std::clamp(drive.Steer, -1.0f, 1.0f);
    return drive;
}

void StackState::Accumulate(float speed, float dt) {
    if (IsStacked) return;
    if (std::abs(speed) * KmhPerMs < Tuning::StackVelocity) Timer += dt;
    if (Timer > Tuning::StackTimeToAction) IsStacked = true;
}

void StackState::Proceed(Drive& drive, float dt) {
    if (!IsStacked) return;
    if (Timer <= 0) {
        IsStacked = false;
        SteerSign = 0;
        Timer = 0;
        return;
    }
    Timer -= dt;
    drive.Throttle = -1;
    // The sign is picked once and kept until the manoeuvre ends; otherwise a changing steer could
    // flip the lock midway. A steer of 0.3 gives -1, and so does exactly 0.
    if (SteerSign == 0) SteerSign = drive.Steer > 0 ? -1 : (drive.Steer < 0 ? 1 : -1);
    drive.Steer = static_cast<float>(SteerSign);
    // The last second: forward with the other lock, so the car comes out turned away.
    if (Timer - std::trunc(Timer * 0.5f) <= Tuning::OneWayTime) {
        drive.Throttle = -drive.Throttle;
        drive.Steer = -drive.Steer;
    }
}

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

ChaseDecision DecideChase(const ChaseView& view) {
    ChaseDecision decision;
    const Vec3 right = Flat(view.CarRight);
    const float distance = FlatDistance(view.CarPosition, view.TargetPosition);
    if (distance < Tuning::MaxDistanceToDrop &&
        glm::length(view.TargetVelocity) * KmhPerMs < Tuning::MaxTargetVelocityToDrop) {
        decision.Halt = true;
        decision.Aim = view.TargetPosition;
        decision.Steer = std::clamp(glm::dot(Flat(view.TargetForward), right), -1.0f, 1.0f);
        decision.Wanted = 0;
        return decision;
    }
    decision.Aim = view.TargetPosition + view.TargetForward * Tuning::TargetForwardShift;
    Vec3 direction = Flat(decision.Aim - view.CarPosition);
    // The distance is measured to the target itself, while Aim lies 5 m ahead of it.
    if (distance > Tuning::NavigatorToUseDistance || !view.StraightLineClear) {
        decision.UsePath = true;
        // Until the agent has a path the car heads straight for the aim.
        if (glm::length(Flat(view.PathVelocity)) > 1e-3f) direction = Flat(view.PathVelocity);
    }
    if (glm::length(direction) > 1e-4f) direction = glm::normalize(direction);
    // This is the sine of the angle to the aim: 30 degrees to the right gives 0.5. Past 90 degrees
    // it would shrink again, hence the full lock below for an aim behind the car.
    decision.Steer = glm::dot(direction, right);
    decision.Wanted = view.CruiseVel;
    if (glm::dot(direction, Flat(view.CarForward)) < 0) {
        decision.Steer = SignOrRight(decision.Steer);
        decision.Wanted = view.CruiseVel * Tuning::SlowCruiseShare;
    }
    if (FlatDistance(view.CarPosition, decision.Aim) < Tuning::CheckChaseDistance) decision.Wanted = 0;
    return decision;
}

bool SensorContactCounts(bool hasBody, Vec3 otherVelocity, Vec3 carVelocity, Vec3 carForward, float distance) {
    if (!hasBody) return true;
    // At 10 m the other body must approach at 5 m/s or more to count; at 2 m it counts even while
    // drawing away at up to 3 m/s. Contacts without a body count at any speed.
    return glm::dot(otherVelocity - carVelocity, carForward) <= 5 - distance;
}

float SteerAngle(float steer, float speed, float maxSpeed) {
    // The lower bound of 1 km/h keeps the division below defined for a car with no top speed. With
    // 90 km/h, top is 30 m/s, so full steer at 15 m/s gives 60 * 0.5 = 30 degrees.
    const float top = 1.2f * std::max(maxSpeed, 1.0f) / KmhPerMs;
    return steer * Tuning::SteerMaxAngle * (1 - std::abs(speed) / top);
}

}  // namespace game::city::police
