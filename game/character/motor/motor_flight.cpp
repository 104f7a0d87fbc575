// Super-flight's start and stop, its hold on the body's knock-down protections, the flight
// buttons and the capsule's axis in flight. The steering is motor_super_flight.cpp.

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"

namespace game::character::motor {

using engine::Vec3;

// Compares the player's flying state with IsSuperFlying and acts only on a difference, so it can
// be called repeatedly. A glide is ended first, because it would otherwise keep its camera and
// flag into the flight.
void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly || !player) return;
    const bool wanted = player->IsFlying();
    if (wanted && gliding) SetGliding(false);
    if (wanted && !IsSuperFlying)
        StartSuperFlying();
    else if (!wanted && IsSuperFlying)
        StopSuperFlying();
}

void AnimationController::StartSuperFlying() {
    if (player) player->AbortMoveToCar();
    if (rbody) rbody->Drag = 1;
    // The flag records that flight itself switched the protection on, so that the matching release
    // happens once and only for what flight took.
    if (player && RDCollInvulOnFly && !flightHoldsCollInvul) {
        player->SetRDCollInvul(true);
        flightHoldsCollInvul = true;
    }
    if (player && RDExpInvulOnFly && !flightHoldsExpInvul) {
        player->SetRDExpInvul(true);
        flightHoldsExpInvul = true;
    }
    SwitchButtonsState();
    IsSuperFlying = true;
    StartSuperFlyEvent.Raise();
}

// Undoes StartSuperFlying: drag, protections and buttons go back before the flag drops and
// listeners hear of the stop. The body is righted last, after the event.
void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    ReleaseFlightProtections();
    SwitchButtonsState();
    IsSuperFlying = false;
    StopSuperFlyEvent.Raise();
    auto& object = Owner();
    // Only the heading survives: a body at pitch 40, yaw 90, roll 10 ends at 0, 90, 0.
    object.SetRotation(engine::Euler({0, object.EulerAngles().y, 0}));
    SetCapsuleToVertical();
}

// Clearing the flags makes a second call harmless, and it lets the next flight take the
// protections again.
void AnimationController::ReleaseFlightProtections() {
    if (flightHoldsCollInvul && player) player->SetRDCollInvul(false);
    if (flightHoldsExpInvul && player) player->SetRDExpInvul(false);
    flightHoldsCollInvul = false;
    flightHoldsExpInvul = false;
}

// Switching the setting off in mid-flight gives the protection back at once instead of waiting for
// the landing. StopSuperFlying then finds the flag clear and does not release it twice.
void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    if (!status && IsSuperFlying && flightHoldsCollInvul) {
        if (player) player->SetRDCollInvul(false);
        flightHoldsCollInvul = false;
    }
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    if (!status && IsSuperFlying && flightHoldsExpInvul) {
        if (player) player->SetRDExpInvul(false);
        flightHoldsExpInvul = false;
    }
}

// Flips each button rather than setting a state, so a call inside the cooldown is dropped whole.
// With a cooldown of 1 s and a flip at 10 s, the next can happen from 11 s on.
void AnimationController::SwitchButtonsState() {
    if (Now() - FlyInputsCDstart < FlyInputsCD) return;
    for (auto& button : FlyInputs)
        if (button) button->SetActive(!button->ActiveSelf());
    FlyInputsCDstart = Now();
}

// The first button stands for the whole set: if it is hidden and the cooldown has run out, all are
// shown.
void AnimationController::AutoResetButtonsState() {
    if (FlyInputs.empty() || !FlyInputs.front() || FlyInputs.front()->ActiveSelf()) return;
    if (Now() - FlyInputsCDstart < FlyInputsCD) return;
    for (auto& button : FlyInputs)
        if (button) button->SetActive(true);
}

void AnimationController::ResetDrag() {
    if (rbody) rbody->Drag = defaultDrag;
}

void AnimationController::ResetCollisionNormal() {
    collisionNormal = Vec3(0);
    resetNearWalls = true;
}

void AnimationController::SetCapsuleToVertical() {
    // Axis 1 is y. A capsule that is already upright keeps its centre as it is.
    if (!capsule || capsule->Axis() == 1) return;
    capsule->SetAxis(1);
    capsule->SetCenter(Vec3(0, 1, 0));
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    // Axis 2 is z, so the capsule lies along the body's forward direction, with its centre lowered
    // to suit.
    capsule->SetAxis(2);
    capsule->SetCenter(Vec3(0, 0.55f, 0));
}

}  // namespace game::character::motor
