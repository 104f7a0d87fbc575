// Super-flight's steering, in the root-motion handler: the camera and the stick steer the body;
// sprinting flies along the look with a level capsule, otherwise the body hovers upright and
// strafes. Near the ground or water it does not dive, and along a wall it slides.

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/sensors/surface_sensor.h"

namespace game::character::motor {

using engine::Vec3;

namespace {
/// Below this the stick counts as released.
constexpr float StickDeadZone = 0.1f;
}  // namespace

// lookDelta comes in the body's own axes, so the angles below are offsets from its present
// attitude. With a rigid body the rotation is set on each call, but the velocity only while the
// stick is held.
void AnimationController::SuperFlyMovement(Vec3 lookDelta) {
    if (!rbody) return;
    const float dt = engine::Time::DeltaTime();
    rbody->SetUseGravity(false);
    // A zero collisionNormal means no wall is touched. resetNearWalls forces the wall handling for
    // one call and is then used up.
    flyNearWalls = collisionNormal != Vec3(0);
    if (resetNearWalls) {
        flyNearWalls = true;
        resetNearWalls = false;
    }
    const bool stick = std::abs(input.inputMove.y) >= StickDeadZone || std::abs(input.inputMove.x) >= StickDeadZone;
    float pitch = 0;
    float yaw = 0;
    // A hovering body turns to the look point only when moving or aiming, so a player at rest can
    // look around without turning it.
    if (input.sprint)
        pitch = glm::degrees(std::atan2(lookDelta.y, lookDelta.z));
    else if (stick || input.AttackState.Aim)
        yaw = glm::degrees(std::atan2(lookDelta.x, lookDelta.z));
    if (input.smoothAimRotation) {
        pitch *= dt * 10;
        yaw *= dt * 10;
    }
    auto& object = Owner();
    const engine::Quat q = object.Rotation() * engine::Euler({0, yaw, 0}) * engine::Euler({-pitch, 0, 0});
    Vec3 e = engine::ToEuler(q);
    Vec3 c = cameraTransform ? cameraTransform->Forward() : object.Forward();
    const bool aboveWater = SurfaceSensor && SurfaceSensor->AboveWater();
    const bool inWater = SurfaceSensor && SurfaceSensor->InWater();
    const bool nearSurface = AnimOnGround || aboveWater || inWater;
    if (nearSurface) {
        // Read between 0 and 360 degrees: a nose-up attitude is capped to 5 degrees nose-down.
        e.x = std::min(e.x, MaxAngleNearTheGround);
        if (c.y < 0 && input.inputMove.y > 0) c.y = 0;
    }
    if (inWater) {
        Vec3 at = object.Position();
        // Closes part of the gap to the water surface, 4 percent at a 0.02 s frame, so the body
        // drifts to it instead of jumping.
        at.y += (SurfaceSensor->CurrWaterSurfaceHeight() - at.y) * 2 * dt;
        object.SetPosition(at);
    }
    engine::Quat goal = engine::Euler({e.x, e.y, 0});
    if (flyNearWalls) {
        turnAnimMult = -1;
        if (glm::dot(c, collisionNormal) < 0 && input.inputMove.y > 0) {
            // Removes the part that runs into the wall: (0.6, 0, -0.8) against a normal of (0, 0,
            // 1) leaves (0.6, 0, 0), scaled back to length 1. Head-on nothing is left, and the
            // direction stays as it was.
            const Vec3 along = c - glm::dot(c, collisionNormal) * collisionNormal;
            if (glm::dot(along, along) > 0) c = glm::normalize(along);
        }
        goal = object.Rotation();
    } else {
        turnAnimMult = 1;
    }
    float speed = 0;
    float strafeSpeed = 0;
    if (input.sprint) {
        speed = SuperFlySprintSpeed;
        object.SetRotation(goal);
        SetCapsuleToHorizontal();
    } else {
        speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        strafeSpeed = SuperFlyStrafeSpeed;
        // Only the heading is kept, so the body levels out of a sprint's pitch over several
        // frames.
        object.SetRotation(glm::slerp(object.Rotation(), engine::Euler({0, e.y, 0}), dt * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }
    // The rigid body may sit on another object, which has to turn along.
    if (&rbody->Owner() != &object) rbody->Owner().SetRotation(object.Rotation());
    if (!stick) return;
    if (input.sprint) {
        // Near a surface the body's own forward could still dip, so the camera direction levelled
        // above is used.
        rbody->SetVelocity(forwardAmount * speed * (nearSurface ? c : object.Forward()));
    } else {
        const Vec3 right = cameraTransform ? cameraTransform->Right() : object.Right();
        rbody->SetVelocity(c * forwardAmount * speed + right * strafeAmount * strafeSpeed);
    }
}

// Contacts with other layers neither set nor clear the normal. The normal outlives this call:
// SuperFlyMovement reads it until the contact ends and zeroes it.
void AnimationController::NearWallContact(const engine::Contact& contact, bool begins) {
    if (!contact.Other) return;
    const int layer = contact.Other->Owner().Layer();
    if (layer != SimpleObjectsLH && layer != ComplexObjectsLH) return;
    if (!begins) {
        collisionNormal = Vec3(0);
        return;
    }
    if (glm::dot(contact.Impulse, contact.Impulse) > 0)
        collisionNormal = glm::normalize(contact.Impulse);
    else if (contact.PointCount() > 0)
        collisionNormal = contact.Points().front().Normal;  // a graze: no impulse yet
}

}  // namespace game::character::motor
