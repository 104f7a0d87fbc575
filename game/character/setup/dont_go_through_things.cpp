/*
 * Remembers where the body was after the last step and casts a ray from there to where it is now;
 * the nearest hit on another collider decides whether the body is set back or a trigger is told.
 * Both ends of the ray carry the same offset, so it cancels out of the movement. OnStart gathers
 * the components and sizes that OnStep relies on. Without a motor the body never counts as
 * airborne, and nothing is checked.
 */
#include "game/character/setup/dont_go_through_things.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/character/motor/animation_controller.h"

namespace game::character::setup {

using engine::Vec3;

Vec3 DontGoThroughThings::BodyPosition() const {
    return myRigidbody ? myRigidbody->Owner().Position() : Owner().Position();
}

// The steps measure from the body's position raised by the offset: so does a teleport.
void DontGoThroughThings::SetPrevPostion() { previousPosition = Owner().Position() + offset; }

// Stores the point as given; to match what OnStep measures, it must already be raised by the
// offset.
void DontGoThroughThings::SetPrevPostion(Vec3 newPosition) { previousPosition = newPosition; }

void DontGoThroughThings::OnStart() {
    offset = Vec3(0, 1, 0);
    if (auto* body = Get<engine::Rigidbody>()) myRigidbody = engine::Ref<engine::Rigidbody>(*body);
    if (auto* collider = Get<engine::Collider>()) myCollider = engine::Ref<engine::Collider>(*collider);
    previousPosition = BodyPosition() + offset;
    if (myCollider) {
        Vec3 min, max;
        myCollider->Bounds(min, max);
        const Vec3 half = (max - min) * 0.5f;
        minimumExtent = std::min({half.x, half.y, half.z});
    }
    // Bounds of 0.6 x 1.8 x 0.4 m give a smallest half-extent of 0.2, and a skin of 0.1 leaves
    // 0.18. Without a collider both extents stay 0.
    partialExtent = minimumExtent * (1 - skinWidth);
    if (auto* motor = Get<motor::AnimationController>()) controller = engine::Ref<motor::AnimationController>(*motor);
    // Starting from 0 instead would make the first step look like a long pause and skip its check.
    previousTime = engine::Time::FixedTime();
}

void DontGoThroughThings::OnStep() {
    const Vec3 movement = BodyPosition() + offset - previousPosition;
    const float length = glm::length(movement);
    const double now = engine::Time::FixedTime();
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    const bool airborne = controller && !controller->AnimOnGround;
    // The minimum length also keeps the division below away from zero.
    if (airborne && now - previousTime < minDeltaTime && physics && length > 1e-5f) {
        const Vec3 direction = movement / length;
        const engine::RaycastHit* nearest = nullptr;
        // All hits are fetched because the ray can meet the body's own collider, which the loop
        // skips while it looks for the nearest other one.
        auto hits = physics->RaycastAll(previousPosition, direction, length, layerMask);
        for (const auto& hit : hits)
            if (hit.Collider != myCollider.Get() && (!nearest || hit.Distance < nearest->Distance)) nearest = &hit;
        if (nearest) {
            if (!nearest->Collider) return;
            if (nearest->Collider->IsTrigger()) {
                if (myCollider) physics->RaiseTriggerEnter(*nearest->Collider, *myCollider);
            } else if (myRigidbody) {
                // Falling straight down onto a roof at y = 10 with an extent of 0.18 puts the body
                // at 10.18.
                myRigidbody->Owner().SetPosition(nearest->Point - direction * partialExtent);
                const Vec3 velocity = myRigidbody->Velocity();
                // A fall at 20 m/s goes on at 5 in the same direction; slower bodies keep their
                // speed, and a zero velocity is never normalized.
                if (glm::length(velocity) > MaxSpeedAfterHit)
                    myRigidbody->SetVelocity(glm::normalize(velocity) * MaxSpeedAfterHit);
                previousTime = now;
            }
        }
    }
    previousTime = now;
    // Read again because a hit may have moved the body; the next ray must start from the corrected
    // place.
    previousPosition = BodyPosition() + offset;
}

}  // namespace game::character::setup
