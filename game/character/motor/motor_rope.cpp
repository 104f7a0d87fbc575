// The rope: a shot under the rope crosshair either flies the body to a climbable wall (a hop, then
// after flyStartDelay a pull along the rope into the wall climb) or pulls a draggable thing after
// dragDelay (motor_rope_drag.cpp); a shot at nothing shows the missed rope. The on-screen rope and
// sprint buttons follow what the rope may do.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform_info.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/character/body/weapon_holder.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/motor/motor_ports.h"
#include "game/character/player/player.h"
#include "game/character/player/player_ports.h"
#include "game/character/rope/rope.h"
#include "game/core/sound/point_sound_manager.h"

namespace game::character::motor {

using engine::Vec3;

namespace {
/// Hits this near (metres) are the body's own surroundings, not targets.
constexpr float MinTargetDistance = 1;
/// The hop into a rope flight from the ground, m/s.
constexpr float RopeHopSpeed = 10;
/// Seconds a hidden rope button waits before it shows again.
constexpr float ButtonDelay = 0.5f;
/// A finished flight leaves the body this far off the wall (metres).
constexpr float WallGap = 0.5f;

void PlayRopeSound(Vec3 at) {
    if (auto* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(at, core::TypeOfSound::RopeShoot, 0);
}

bool InMask(engine::LayerMask mask, const engine::SceneObject* object) {
    return object && engine::Layers::Contains(mask, object->Layer());
}
}  // namespace

// A body exactly on its target gets a zero vector, since a zero offset cannot be normalised.
Vec3 AnimationController::TargetDirection() const {
    const Vec3 from = rbody ? rbody->Owner().Position() : Owner().Position();
    const Vec3 to = target.Point - from;
    return glm::dot(to, to) > 0 ? glm::normalize(to) : Vec3(0);
}

float AnimationController::TargetDistance() const {
    const Vec3 from = rbody ? rbody->Owner().Position() : Owner().Position();
    return glm::distance(target.Point, from);
}

void AnimationController::DisableRope() {
    if (rope) rope->Disable();
}

void AnimationController::SpendRopeStamina() {
    if (player) player->stats.stamina.Change(-StaminaCost, StaNoCost);
}

// Move calls this for the player. ropeIsActive keeps a shot going over many steps without new
// input, while ropeState picks the stage that runs. Clearing ropeIsActive ends the shot, as the
// next call then puts ropeState back to Default.
void AnimationController::HandleRopeStage() {
    if (!gliding && CharacterModel) CharacterModel->SetLocalRotation(engine::IdentityQuat());
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    // flyCameraEnabled is set when the pull begins, so the camera is handed back once, on landing
    // or on reaching the wall climb.
    if (flyCameraEnabled && (AnimOnGround || animState == AnimState::WallClimb)) {
        ReturnToStartCamera();
        if (hasWall())
            if (auto* director = camera::CameraManager::Instance())
                if (auto* mode = director->GetCurrentCameraMode()) mode->SetCameraConfigMode("WallClimb");
        flyCameraEnabled = false;
    }
    HideShowButtons();
    const bool request = input.shootRope && Now() - cooldownStartTime > cooldownTime;
    if (request && !ropeIsActive) {
        if (animState == AnimState::WallClimb) JumpOffTheWall();
        ropeIsActive = true;
    }
    if (!request && !ropeIsActive) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting:
            RopeFlyStart();
            break;
        case RopeShootState::DragStarting:
            Drag();
            break;
        case RopeShootState::Flying:
            RopeFlying();
            break;
        case RopeShootState::Default:
            if (input.shootRope) ShootRope();
            break;
    }
}

void AnimationController::ShootRope() {
    // While the drag or fail clip still plays, no ray is cast and the shot just ends at the bottom
    // of the method.
    const bool ropeClipPlays = MainAnimator && (MainAnimator->CurrentStateName(BaseLayer) == "RopeDrag" ||
                                                MainAnimator->CurrentStateName(BaseLayer) == "Fail");
    if (!ropeClipPlays) {
        if (Now() - cooldownStartTime <= cooldownTime) return;
        cooldownStartTime = Now();
        auto& moved = rbody ? rbody->Owner() : Owner();
        // The ray from the game camera through the rope crosshair; without a camera, from the eyes.
        Vec3 origin = moved.Position() + Vec3(0, 1.6f, 0);
        Vec3 d = moved.Forward();
        auto* director = camera::CameraManager::Instance();
        if (director && director->QuendaCamera) {
            const auto& ports = GameMotorPorts();
            const engine::Vec2 screen =
                ports.RopeAimPosition ? ports.RopeAimPosition() : director->QuendaCamera->PixelSize() * 0.5f;
            const auto ray = director->QuendaCamera->ScreenPointToRay(screen);
            origin = ray.Origin;
            d = glm::normalize(ray.Direction);
        }
        // Long enough for a horizontal reach of maxRopeXZDistance whatever the pitch.
        const float flat = std::cos(std::asin(std::clamp(glm::dot(d, engine::VecUp), -1.0f, 1.0f)));
        // A level shot gets maxRopeXZDistance; a 60 degree pitch has a cosine of 0.5 and gets
        // twice that. Straight up or down the cosine nears zero, so the plain distance replaces a
        // huge one.
        const float length = flat > 1e-3f ? maxRopeXZDistance / flat : maxRopeXZDistance;
        std::vector<engine::RaycastHit> hits;
        if (auto* physics = TheWorld().Service<engine::PhysicsWorld>())
            hits =
                physics->RaycastAll(origin, d, length, WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask,
                                    engine::QueryTriggers::Ignore);
        // The loop takes the first hit that suits, so the order decides what the rope catches and
        // what blocks it.
        std::sort(hits.begin(), hits.end(), RayHitComparer{});
        const Vec3 flatD(d.x, 0, d.z);
        if (glm::dot(flatD, flatD) > 0) moved.SetRotation(engine::LookRotation(glm::normalize(flatD)));
        for (const auto& hit : hits) {
            // A blocking layer ends the search and puts things behind it out of reach; the player
            // and hits too close are passed through instead.
            if (InMask(DoNotShootThroughThisLayerMask, hit.Object)) break;
            if ((hit.Object && hit.Object->CompareTag("Player")) || hit.Distance <= MinTargetDistance) continue;
            target = hit;
            targetObject = engine::Ref<engine::SceneObject>(hit.Object);
            // A hit that is neither a wall to climb nor a thing to drag right now does not stop
            // the loop: the search goes on to the next hit behind it.
            if (!IsSuperFlying && InMask(WallsLayerMask, hit.Object) && ClimbableNormal(hit.Normal) &&
                EnableClimbWalls) {
                // The body flies to the shifted point while the rope is drawn to the true hit,
                // hence the offset is added back.
                target.Point -= targetOffset;
                if (rope) rope->ShootTarget(target.Point + targetOffset, ropeExpandTime, ropeStraighteningTime, false);
                BeginRopeFlyStage();
                PlayRopeSound(moved.Position());
                return;
            }
            if (InMask(DragLayerMask, hit.Object) && animState != AnimState::WallClimb && !gliding) {
                PlayRopeSound(moved.Position());
                // Kept relative to the object so that it stays valid when the object moves; Drag
                // later uses the same offset as the point where a vehicle or large prop is pulled.
                movingTargetOffset = hit.Point - hit.Object->Position();
                if (rope)
                    rope->ShootMovingTarget(*hit.Object, movingTargetOffset, ropeExpandTime, ropeStraighteningTime,
                                            false);
                BeginDragStage();
                return;
            }
        }
        PlayRopeSound(moved.Position());
        if (rope) rope->ShootFail(d, length, ropeExpandTime, ropeStraighteningTime, false);
        if ((AnimOnGround || IsSuperFlying) && MainAnimator) MainAnimator->SetTrigger("RopeFail");
    }
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

// BeginRopeFlyStage and BeginDragStage return at once unless ropeState is Default, so it is
// cleared before the new shot.
void AnimationController::RopeFlyReshoot() {
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::BeginRopeFlyStage() {
    if (ropeState != RopeShootState::Default) return;
    if (rbody) rbody->SetUseGravity(false);
    SpendRopeStamina();
    startTime = Now();
    ropeState = RopeShootState::FlyStarting;
    if (MainAnimator) MainAnimator->SetTrigger("ShootRopeFly");
    // Only a body on the ground hops. The hop goes into velocity, not the rigid body, because Move
    // writes velocity to the body at the end of its step.
    if (AnimOnGround) {
        velocity.y = RopeHopSpeed;
        AnimOnGround = false;
        JumpEvent.Raise();
    }
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    SpendRopeStamina();
    startTime = Now();
    ropeState = RopeShootState::DragStarting;
    if (MainAnimator) MainAnimator->SetTrigger("ShootRopeDrag");
}

// Until flyStartDelay has passed this only keeps ropeFlyTime at zero, so RopeFlying counts from
// the start of the pull. A body that has a wall by then skips the flight and climbs at once.
void AnimationController::RopeFlyStart() {
    if (Now() - startTime > flyStartDelay) {
        if (hasWall()) {
            if (MainAnimator) MainAnimator->ResetTrigger("ShootRopeFly");
            animState = AnimState::WallClimb;
            DisableRope();
            ropeIsActive = false;
        } else {
            if (rbody) rbody->SetVelocity(Vec3(0));
            velocity = Vec3(0);
            SwitchToFlyCamera(true);
            flyCameraEnabled = true;
            if (rbody) rbody->AddForce(TargetDirection() * ropeStartForce, engine::ForceMode::Impulse);
            ropeState = RopeShootState::Flying;
        }
    }
    ropeFlyTime = 0;
}

void AnimationController::RopeFlying() {
    const float dt = engine::Time::FixedDeltaTime();
    ropeFlyTime += dt;
    if (rbody) {
        const Vec3 to = target.Point - rbody->Owner().Position();
        if (glm::dot(to, to) > 0) rbody->Owner().SetRotation(engine::LookRotation(glm::normalize(to)));
    }
    // Set anew on each step, so it steers at the target instead of building up. After one second
    // it grows with the flight time: 1.5 times at 1.5 s, twice at 2 s.
    velocity = TargetDirection() * ropeForce * dt;
    if (ropeFlyTime > 1) velocity *= ropeFlyTime;
    if (player)
        if (auto* weapons = player->WeaponController()) weapons->ActivateFists();
    if (AnimOnGround || hasWall() || input.jump) {
        RopeFlyCancel();
    } else if (rbody && TargetDistance() < glm::length(rbody->Velocity()) * dt * 10) {
        // Arrival counts within ten steps' travel: at 20 m/s and a 0.02 s step that is 4 m, so a
        // fast body is caught before it passes the target.
        RopeFlyFinish();
    } else if (input.shootRope && Now() - cooldownStartTime > cooldownTime) {
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

// Needs the wall's point and normal in target. Speed is zeroed in velocity as well as in the rigid
// body, or Move would write the old value back.
void AnimationController::RopeFlyFinish() {
    velocity = Vec3(0);
    if (rbody) rbody->SetVelocity(Vec3(0));
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    ropeIsActive = false;
    auto& moved = rbody ? rbody->Owner() : Owner();
    // The normal points out of the wall, so its negative makes the body face it: a wall point at z
    // = 10 with normal (0, 0, -1) puts the body at z = 9.5, looking along +z.
    moved.SetPose(target.Point + target.Normal * WallGap, engine::LookRotation(-target.Normal));
    DisableRope();
}

// RopeFlying tilted the body along the rope; flattening its forward keeps the heading and stands
// it upright. A body pointing straight up or down has no heading left and keeps its rotation.
void AnimationController::RopeFlyCancel() {
    auto& moved = rbody ? rbody->Owner() : Owner();
    Vec3 forward = moved.Forward();
    forward.y = 0;
    if (glm::dot(forward, forward) > 0) moved.SetRotation(engine::LookRotation(glm::normalize(forward)));
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    DisableRope();
}

// The contact replaces the aimed point, so finishing places the body where it touched, not where
// the rope was shot. Contacts with other layers or without points change nothing.
void AnimationController::RopeContact(const engine::Contact& contact) {
    if (!contact.Other || !InMask(WallsLayerMask, &contact.Other->Owner()) || contact.PointCount() == 0) return;
    const auto& first = contact.Points().front();
    target.Point = first.Point;
    target.Normal = first.Normal;
    if (ClimbableNormal(first.Normal))
        RopeFlyFinish();
    else
        RopeFlyCancel();
}

void AnimationController::HideShowButtons() {
    auto& ports = GameMotorPorts();
    const bool groundArrow = ports.GroundArrowShown && ports.GroundArrowShown();
    if (ropeIsActive || animState == AnimState::WallClimb) {
        if (SprintButton) SprintButton->SetActive(false);
        // The arrows are swapped only while the ground arrow shows, so a finished swap is not
        // repeated on later steps. Both setters must be filled or neither is called.
        if (groundArrow && ports.ShowGroundArrow && ports.ShowFloatingArrow) {
            ports.ShowGroundArrow(false);
            ports.ShowFloatingArrow(true);
        }
    } else {
        if (SprintButton) SprintButton->SetActive(true);
        const bool inVehicle = player && player::Ports().InVehicle && player::Ports().InVehicle();
        const bool floating = ports.FloatingArrowShown && ports.FloatingArrowShown();
        if (ports.QuestRuns && ports.QuestRuns() && !inVehicle && floating && ports.ShowGroundArrow &&
            ports.ShowFloatingArrow) {
            ports.ShowGroundArrow(true);
            ports.ShowFloatingArrow(false);
        }
    }
    const bool affordable = !player || player->stats.stamina.Current >= StaminaCost;
    if (affordable && animState != AnimState::MoveAim) {
        for (auto& button : ShootRopeButtons) {
            if (!button || button->ActiveSelf()) continue;
            // One timer serves the buttons: with a single one hidden and a 0.02 s step it returns
            // after about 25 steps. Hiding zeroes the timer, so the wait then starts over.
            activateTimer += engine::Time::FixedDeltaTime();
            if (activateTimer >= ButtonDelay) {
                button->SetActive(true);
                activateTimer = 0;
            }
        }
    } else {
        for (auto& button : ShootRopeButtons)
            if (button) button->SetActive(false);
        activateTimer = 0;
    }
}

}  // namespace game::character::motor
