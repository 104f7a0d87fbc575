/*
 * SetTrigger starts a door's clock, OnFrame advances it and turns the clock into a hinge angle; a
 * negative time means no cycle is running.
 */
#include "game/vehicles/car_door_animator.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace game::vehicles {

namespace {

// Opening over a cycle: swing out in the first quarter, hold, swing shut in the last quarter.
float OpeningAt(float t) {
    if (t < 0 || t >= 1) return 0;
    // This curve is flat at both ends, so the swing meets the hold without a jerk. At t = 0.125 it
    // returns 0.5, half open.
    auto ease = [](float x) { return x * x * (3 - 2 * x); };
    if (t < 0.25f) return ease(t / 0.25f);
    if (t > 0.75f) return ease((1 - t) / 0.25f);
    return 1;
}

}  // namespace

void CarDoorAnimator::SetBool(std::string_view name, bool value) {
    if (name == EnterInCar) enterInCar = value;
}

void CarDoorAnimator::SetTrigger(std::string_view name) {
    // A trigger during a running cycle restarts it from shut.
    if (name == LeftOpen) leftTime = 0;
    if (name == RightOpen) rightTime = 0;
}

void CarDoorAnimator::ResetDoors() {
    leftTime = rightTime = -1;
    leftOpening = rightOpening = 0;
    Pose(LeftDoor.Get(), 0, -1);
    Pose(RightDoor.Get(), 0, 1);
}

void CarDoorAnimator::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    auto advance = [&](float& time, float& opening) {
        if (time < 0) return;
        // The 0.1 s floor keeps a zero CycleTime from dividing by zero.
        time += dt / std::max(0.1f, CycleTime);
        opening = OpeningAt(time);
        if (time >= 1) time = -1, opening = 0;
    };
    advance(leftTime, leftOpening);
    advance(rightTime, rightOpening);
    Pose(LeftDoor.Get(), leftOpening, -1);
    Pose(RightDoor.Get(), rightOpening, 1);
}

void CarDoorAnimator::Pose(engine::SceneObject* door, float opening, float side) {
    // The side sign mirrors the hinges: fully open is +62 degrees on the left, -62 on the right.
    if (door) door->SetLocalRotation(engine::Euler(engine::Vec3(0, -side * OpenAngle * opening, 0)));
}

}  // namespace game::vehicles
