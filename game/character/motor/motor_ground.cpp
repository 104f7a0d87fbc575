// On the ground: the ground check with landing, fall impact and ground sticking, the capsule's
// friction, the grounded velocities and the jump.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/sensors/surface_sensor.h"

namespace game::character::motor {

using engine::Vec3;

namespace {
// The smallest positive float: a length is below it only when it is exactly zero, so the slightest
// stick input counts as movement.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
/// The ray that looks for a step or a wall right ahead, and the headroom ray of a jump.
constexpr float AheadRay = 0.7f;

// Without a physics world nothing is hit, so callers treat the way as clear. Triggers do not count
// as obstacles.
bool RayHits(const engine::World& world, Vec3 from, Vec3 direction, float length, engine::LayerMask mask) {
    auto* physics = world.Service<engine::PhysicsWorld>();
    if (!physics) return false;
    engine::RaycastHit hit;
    return physics->Raycast(from, direction, hit, length, mask, engine::QueryTriggers::Ignore);
}
}  // namespace

// Refreshes AnimOnGround from the surface sensor and reacts to the change. A vault skips the check
// entirely, so the flag and gravity stay as they were until it ends.
void AnimationController::AnimOnGroundCheck() {
    if (animState == AnimState::Obstacle) return;
    if (PlayerSwims() && !ropeIsActive) {
        if (rbody) rbody->SetUseGravity(false);
        animState = AnimState::Move;
    }
    const bool wasOnGround = AnimOnGround;
    // Saved before the sensor is read, because StickToGround ends the glide and the impact code
    // below still needs to know of it.
    const bool wasGliding = gliding;
    bool readSensor = true;
    // A fresh jump starts at the full jumpPower and so fails this test. The sensor may still
    // report ground then, and reading it would turn Jump back into defAnimState below.
    if (velocity.y < jumpPower * half) {
        AnimOnGround = false;
        if (!IsSuperFlying && !PlayerSwims() && rbody) rbody->SetUseGravity(true);
    } else if (!IsSuperFlying) {
        // Rising at half the jump power or faster: the jump's first steps never read the ground.
        readSensor = false;
    } else {
        AnimOnGround = false;
    }
    if (readSensor) {
        AnimOnGround = SurfaceSensor && SurfaceSensor->AboveGround();
        if (AnimOnGround) {
            if (ShouldStickToGround() && !IsSuperFlying) StickToGround();
            if (animState == AnimState::Jump) animState = defAnimState;
        }
    }
    // Stamped on each airborne check, so after landing it holds the last moment in the air, from
    // which CanJump measures its delay.
    if (!AnimOnGround) lastAirTime = Now();
    if (AnimOnGround && !wasOnGround && !IsSuperFlying && OnFallImpactCallback) {
        // A glide is a steered descent: it lands at no more than the speed at which it began, so
        // it never lands hard.
        Vec3 impact = prevFallVelocity;
        // With fallToGlideSpeed 12, a stored fall of -30 is reported as -12, while -8 stays -8.
        if (wasGliding) impact.y = std::max(impact.y, -fallToGlideSpeed);
        OnFallImpactCallback(impact);
        velocity.x = 0;
        velocity.z = 0;
    }
    // OnStep raises the counter, so the sample is taken about every fifth step, in the body's own
    // axes. Sampling after the impact callback means a landing reports a speed from before the
    // touch, not the one the ground has already changed.
    if (FUCounts >= 5) {
        prevFallVelocity = Owner().InverseTransformDirection(velocity);
        FUCounts = 0;
    }
}

// Needs a SurfaceSensor; the caller gets here only after the sensor has reported ground. Gravity
// goes off even when the height is not corrected.
void AnimationController::StickToGround() {
    if (rbody) {
        const float ground = SurfaceSensor->CurrGroundSurfaceHeight();
        const Vec3 at = rbody->Owner().Position();
        const Vec3 forward = rbody->Owner().Forward();
        // No snapping while rising or with something within 0.7 m ahead, where the sensed height
        // could pull the body against a step or wall.
        if (velocity.y <= 0 && !RayHits(TheWorld(), at, forward, AheadRay, advancedSettings.GroundLayerMask)) {
            float speed = std::max(0.1f, glm::dot(velocity, forward));
            if (std::abs(ground - at.y) > 0.2f) speed = std::max(speed, advancedSettings.groundStickyEffect);
            // Limits the height correction per step. With forward speed 3, groundStickyEffect 5, a
            // 0.02 s step and ground 1 m lower, speed becomes 5, stepMax 0.5, and the body drops
            // 0.5 m now and the rest later. The 0.1 floor lets a standing body settle too.
            const float stepMax = speed * engine::Time::FixedDeltaTime() * advancedSettings.groundStickyEffect;
            const float dy = std::clamp(ground - at.y, -stepMax, stepMax);
            const float yaw = rbody->Owner().EulerAngles().y;
            rbody->Owner().SetPose(Vec3(at.x, at.y + dy, at.z), engine::Euler({0, yaw, 0}));
        }
        rbody->SetUseGravity(false);
    }
    SetGliding(false);
}

// High friction holds a body that stands without input; moving, airborne or flying bodies get
// none, so the capsule does not drag on what it touches.
void AnimationController::SetFriction() {
    if (!capsule) return;
    if (AnimOnGround && !IsSuperFlying && glm::length(input.camMove) < Epsilon) {
        capsule->SetMaterial(advancedSettings.highFrictionMaterial);
        return;
    }
    capsule->SetMaterial(advancedSettings.zeroFrictionMaterial);
    // The bits are added to the existing constraints, so other freezes stay in force.
    if (rbody) rbody->SetConstraints(rbody->Constraints() | engine::Freeze::RotationX | engine::Freeze::RotationZ);
}

void AnimationController::HandleGroundedVelocities() {
    velocity.y = 0;
    if (glm::length(input.camMove) < Epsilon) {
        velocity.x = 0;
        velocity.z = 0;
    }
    // CheckForObstacles may start a vault, so it is asked first and once; when it returns true,
    // the ordinary jump is not tried.
    if (input.jump && animState != AnimState::Obstacle && CheckForObstacles()) {
        // A vault took the jump.
    } else if (input.jump && CanJump()) {
        JumpEvent.Raise();
        AnimOnGround = false;
        animState = AnimState::Jump;
        // Setting y to the full jumpPower is what makes the next AnimOnGroundCheck skip the
        // sensor.
        velocity = Vec3(input.camMove.x * airSpeed, jumpPower, input.camMove.z * airSpeed);
    }
    if (CharacterModel) CharacterModel->SetLocalRotation(engine::IdentityQuat());
}

// All conditions must hold: the base layer in its Grounded state, the delay since the last
// airborne moment over, headroom free, and a state that allows jumping. Without an animator there
// is no jump.
bool AnimationController::CanJump() const {
    if (!MainAnimator || MainAnimator->CurrentStateName(BaseLayer) != "Grounded") return false;
    if (Now() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    if (capsule) {
        // Headroom: from 0.2 m below the capsule's top, 0.7 m up.
        const float top = Owner().Position().y + capsule->Center().y + capsule->Height() * half;
        const Vec3 from(Owner().Position().x, top - 0.2f, Owner().Position().z);
        // For a capsule top at 1.8 m the ray runs from 1.6 to 2.3 m, so 0.5 m above the head must
        // be free.
        if (RayHits(TheWorld(), from, engine::VecUp, AheadRay, advancedSettings.GroundLayerMask)) return false;
    }
    switch (animState) {
        case AnimState::Move:
        case AnimState::Jump:
        case AnimState::WallClimb:
        case AnimState::GetInOutVehicle:
            return true;
        default:
            return false;
    }
}

}  // namespace game::character::motor
