// Human: knock-downs by hard contacts and by being carried too fast.
#include <cmath>

#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/layers.h"
#include "game/character/body/body_ports.h"
#include "game/character/body/human.h"

namespace game::character::body {
namespace {

int BigDynamicLayer() {
    static const int layer = engine::Layers::NameToLayer("BigDynamic");
    return layer;
}

}  // namespace

// Only the first contact point counts. A closing speed of 4 along its normal is below the
// threshold of 10, but from a BigDynamic object it becomes 12 and knocks down a non-player; the
// forward-direction test can double it again.
void Human::OnContactBegin(const engine::Contact& contact) {
    if (!RagdollWakeUper || IsInWater || contact.PointCount() == 0) return;
    const engine::ContactPoint& first = contact.Points()[0];
    float strength = glm::dot(contact.RelativeVelocity, first.Normal);
    if (contact.Other->Owner().Layer() == BigDynamicLayer() && !Owner().CompareTag(PlayerTag))
        strength *= OnBigDynamicCollisionForceCounter;
    const float speed = glm::length(contact.RelativeVelocity);
    if (speed > 1e-6f && glm::dot(Owner().Forward(), contact.RelativeVelocity / speed) > 0.2f)
        strength *= OnBackCollisionRelativeForceCouter;
    if (std::abs(strength) < OnContactKnockingTreshold) return;
    OnHit(damage::DamageType::Collision, FindCollisionDriver(contact), strength, first.Point,
          glm::normalize(first.Normal), 0);
    OnContactSpecific(contact);
}

// Protection stops only the knock-down, since the hit was dealt before this call. The death check
// keeps a body killed by that hit from getting a ragdoll that may wake up.
void Human::OnContactSpecific(const engine::Contact& /*contact*/) {
    if (!IsDead() && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

damage::HitEntity* Human::FindCollisionDriver(const engine::Contact& contact) const {
    const auto& driver = Ports().VehicleDriver;
    return driver ? driver(contact.Other->Owner()) : nullptr;
}

// Height is ignored, so a straight fall does not count. Moving 23 m in 1 s exceeds the limit of
// 22. The position is stored even during the grace time, so the first real check measures only its
// own interval.
void Human::VelocityCheck() {
    const engine::Vec3 at = Owner().Position();
    const float distance = glm::length(engine::Vec2(at.x - lastPosition.x, at.z - lastPosition.z));
    lastPosition = at;
    const float elapsed = slowUpdateProc ? slowUpdateProc->DeltaTime() : 1.0f;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
        return;
    }
    if (elapsed > 0 && distance / elapsed > MinVelocityToFall && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

}  // namespace game::character::body
