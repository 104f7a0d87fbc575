// In the air: gravity and its factors, air control, the player's forward drift, a jump turning
// into a fall, the glide switch and the fall-speed cap.

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"
#include "game/character/player/player.h"

namespace game::character::motor {

using engine::Vec3;

// Prepares the commanded velocity and gravity for one airborne step. Gravity stays off on the rope
// and on a wall, and without a rigidbody the step does nothing.
void AnimationController::HandleAirborneVelocities() {
    if (!rbody) return;
    rbody->SetUseGravity(!ropeIsActive && animState != AnimState::WallClimb);
    const float dt = engine::Time::FixedDeltaTime();
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        const Vec3 wanted(input.camMove.x * airSpeed, velocity.y, input.camMove.z * airSpeed);
        // The target keeps the current y, so air control bends only the horizontal motion. With a
        // 0.02 s step and airControl 5, a tenth of the gap closes per call.
        velocity = glm::mix(velocity, wanted, dt * airControl);
    }
    if (rbody->UseGravity()) {
        Vec3 gravity(0, -9.81f, 0);
        if (auto* physics = TheWorld().Service<engine::PhysicsWorld>()) gravity = physics->Gravity();
        auto* main = player ? player->MainRigidbody() : rbody.Get();
        const float mass = main ? main->Mass() : rbody->Mass();
        // The engine already applies gravity once, so only the surplus is added: with multiplier 2
        // and gravity -9.81 that is -9.81 times the mass, and with multiplier 1 it is zero.
        rbody->AddForce((gravity * gravityMultiplier - gravity) * mass);
    }
    if (!isPlayer) return;
    velocity += rbody->Owner().Forward() * 0.1f;
    const float fall = rbody->Velocity().y;
    if (fall < -jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    const bool glide = fall < -fallToGlideSpeed && EnoughHeightForGlide();
    // While gliding this rewrites the horizontal velocity, replacing the forward drift added
    // above.
    SetGliding(glide);
    // Falling is negative, so max is the cap: -60 with a limit of 50 becomes -50. Rising speed is
    // untouched.
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

}  // namespace game::character::motor
