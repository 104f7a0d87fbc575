// The wall climb: the sensors' wall, getting onto and off a wall, the move onto a ledge at the
// top, the push into the wall while the clips move the body up, down and sideways, and the turn
// that keeps the body facing the wall.

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/body/weapon_holder.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/motor/tweener.h"
#include "game/character/player/player.h"
#include "game/character/rope/rope.h"
#include "game/character/sensors/climbing_sensors.h"

namespace game::character::motor {

using engine::Vec3;

namespace {
/// Seconds to carry the body onto a ledge.
constexpr float LedgeTime = 0.2f;
/// Beyond the top sensor, in the body's forward axis (metres): onto the ledge.
constexpr float LedgeReach = 1 / 1.5f;
/// Two contact normals further apart than this (dot product) are a bend in the wall.
constexpr float BendDot = 0.8f;
}  // namespace

bool AnimationController::ClimbableNormal(Vec3 normal) const {
    return std::abs(glm::dot(engine::VecUp, normal)) < climbDotParameter;
}

void AnimationController::WallClimbCheck() {
    if (AnimOnGround)
        SetHasWall(false);
    else
        CheckClimbSensors();
    if (animState != AnimState::WallClimb) return;
    if (input.jump && WallNormal != Vec3(0)) {
        JumpOffTheWall();
        return;
    }
    if (AnimOnGround || !hasWall()) animState = AnimState::Move;
}

void AnimationController::CheckClimbSensors() {
    bool shouldClimbToTop = false;
    if (climbingSensors) {
        bool wall = false;
        climbingSensors->CheckWall(wall, shouldClimbToTop);
        SetHasWall(wall);
    }
    if (input.jump && hasWall() && rbody && rbody->Velocity().y > 0) {
        if (player)
            if (auto* weapons = player->WeaponController()) weapons->ActivateFists();
        return;
    }
    if (shouldClimbToTop && animState == AnimState::WallClimb && !tweening) {
        if (!rbody || !climbingSensors || !climbingSensors->TopPoint) return;
        tweening = true;
        auto& moved = rbody->Owner();
        const Vec3 local = climbingSensors->TopPoint->LocalPosition() + Vec3(0, 0, LedgeReach);
        engine::Ref<AnimationController> self(this);
        Tweener::Instance().MoveTo(moved, moved.TransformPoint(local), LedgeTime, [self] {
            if (self) self->tweening = false;
        });
        return;
    }
    if (hasWall() && !AnimOnGround && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        if (rope && rope->RopeEnabled()) rope->Disable();
        animState = AnimState::WallClimb;
        if (rbody) rbody->SetUseGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
    }
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    if (rbody) rbody->AddForce(WallNormal * JumpOffTheWallForce, engine::ForceMode::Impulse);
}

void AnimationController::FaceWall(const engine::Contact& contact) {
    if (animState != AnimState::WallClimb) return;
    WallNormal = Vec3(0);
    reverseTurn = false;
    for (const auto& point : contact.Points()) {
        if (!reverseTurn && WallNormal != Vec3(0) && glm::dot(WallNormal, point.Normal) < BendDot) reverseTurn = true;
        if (ClimbableNormal(point.Normal)) WallNormal += point.Normal;
    }
    if (WallNormal == Vec3(0) || !hasWall() || !rbody) return;
    WallNormal = glm::normalize(WallNormal);
    rbody->Owner().SetRotation(engine::LookRotation(-WallNormal));
}

void AnimationController::WallClimbRootMotion() {
    const float dt = engine::Time::DeltaTime();
    if (!rbody || !MainAnimator || dt <= 0) return;
    auto& moved = rbody->Owner();
    Vec3 local = moved.InverseTransformDirection(MainAnimator->RootMotion().DeltaPosition / dt);
    local.z = reverseTurn ? 0 : ClimbingForwardSpeed;
    rbody->SetVelocity(moved.TransformDirection(local));
}

}  // namespace game::character::motor
