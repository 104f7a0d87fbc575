/*
 * Steers a projectile by placing it along straight legs on each fixed step. Arm is common to every
 * launch and records the start point. A launch at a point or a target flies first to an offset
 * from the launch pose, then on to the goal; a simple launch gets no steering here. A contact
 * deals the direct hit, sets off the blast and ends in DeInit, which resets the flight state for
 * the next launch.
 */
#include "game/weapons/projectiles/homing_projectile.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/character/damage/hit_entity.h"
#include "game/weapons/core/weapons_ports.h"

namespace game::weapons::projectiles {

namespace {

// The point a fraction of the way along a leg, never past its end.
engine::Vec3 Along(engine::Vec3 from, engine::Vec3 to, float travelled) {
    const float length = glm::distance(from, to);
    // A leg of almost no length counts as finished, which avoids a division by zero. On a leg of
    // 20, a distance of 5 gives 0.25, and 30 is held at 1.
    const float t = length > 1e-6f ? std::clamp(travelled / length, 0.0f, 1.0f) : 1.0f;
    return from + (to - from) * t;
}

}  // namespace

void HomingProjectile::Arm(HitEntity* projectileOwner, float projectileDamage, DamageType damageType,
                           float damageReduction) {
    if (!rigidbody)
        if (auto* body = Owner().Get<engine::Rigidbody>()) rigidbody = engine::Ref<engine::Rigidbody>(*body);
    if (!sphereCollider)
        if (auto* sphere = Owner().GetInChildren<engine::SphereCollider>(true))
            sphereCollider = engine::Ref<engine::SphereCollider>(*sphere);
    ShowTrail();
    // The projectile must already stand at its launch point: this is the start of the first leg
    // and, in simple flight, the point the arming distance is measured from.
    startPosition = Owner().Position();
    currentOwner = projectileOwner ? engine::Ref<HitEntity>(*projectileOwner) : engine::Ref<HitEntity>();
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (projectileDamage != KeepTemplateValue) ProjectileDamage = projectileDamage;
    StartFlight();
}

// The explosion damage argument is ignored, so the blast uses ExplosionDamage as it stands. The
// isSimple flag makes OnStep return before the legs.
void HomingProjectile::Init(HitEntity* projectileOwner, float, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    Arm(projectileOwner, projectileDamage, damageType, damageReduction);
    currentTargetPos = Owner().Position() + FirstPoint;
    havePosition = true;
    homingToFirstPos = true;
    isSimple = true;
}

// The offset follows the object's own axes: a FirstPoint of (0, 2, 5) lies 2 up and 5 ahead,
// however the launcher is turned. Call it after Arm, which sets the other end of the leg.
void HomingProjectile::AimFirstLeg() {
    const auto& self = Owner();
    currentTargetPos =
        self.Position() + self.Right() * FirstPoint.x + self.Up() * FirstPoint.y + self.Forward() * FirstPoint.z;
    homingToFirstPos = true;
    homingStep = 0;
}

void HomingProjectile::Init(engine::Vec3 position, HitEntity* projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    Arm(projectileOwner, projectileDamage, damageType, damageReduction);
    if (explosionMaxDamage != KeepTemplateValue) ExplosionDamage = explosionMaxDamage;
    endPosition = position;
    havePosition = true;
    AimFirstLeg();
}

void HomingProjectile::Init(HitEntity& target, HitEntity* projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    Arm(projectileOwner, projectileDamage, damageType, damageReduction);
    if (explosionMaxDamage != KeepTemplateValue) ExplosionDamage = explosionMaxDamage;
    // A body part stands for the body it belongs to.
    HitEntity* body = Ports().RerouteEntity ? Ports().RerouteEntity(target) : &target;
    // When the port answers none, the target is followed as it was passed.
    currentTarget = engine::Ref<HitEntity>(body ? *body : target);
    haveTarget = true;
    AimFirstLeg();
}

void HomingProjectile::SetCollider(bool on) {
    if (auto* sphere = sphereCollider.Get()) sphere->SetEnabled(on);
}

void HomingProjectile::OnStep() {
    Projectile::OnStep();
    // Asked after the base step, so a flight that ended there is not moved any further.
    if (!IsFlying()) return;
    const float step = engine::Time::FixedDeltaTime();
    if (isSimple) {
        // DeInit leaves the collider off, so a reused instance touches nothing until it is this
        // far from its launch point.
        if (glm::distance(Owner().Position(), startPosition) >= SimpleArmingDistance) SetCollider(true);
        return;
    }
    // The first leg comes before the rest, and a target before a point. Once FlyToPoint has
    // cleared havePosition no branch applies and the projectile stays where it is.
    if (homingToFirstPos)
        FlyFirstLeg(step);
    else if (homingToTarget && haveTarget)
        FlyToTarget(step);
    else if (homingToTarget && havePosition)
        FlyToPoint(step);
}

void HomingProjectile::FlyFirstLeg(float step) {
    auto& self = Owner();
    // homingStep is the distance covered on the current leg, not a fraction: a Speed of 50 with a
    // step of 0.02 adds 1.
    homingStep += step * Speed;
    self.SetPosition(Along(startPosition, currentTargetPos, homingStep));
    self.SetRotation(engine::LookRotation(currentTargetPos - self.Position()));
    if (glm::distance(self.Position(), currentTargetPos) > 0.1f) return;
    homingToFirstPos = false;
    homingToTarget = true;
    // The next leg is measured from here with its distance at zero; a leftover distance would make
    // the projectile jump ahead.
    startPosition = self.Position();
    homingStep = 0;
    // From here on contacts can end the flight.
    SetCollider(true);
}

void HomingProjectile::FlyToTarget(float step) {
    auto* target = currentTarget.Get();
    if (!target) return;  // the target is gone: the projectile rests until the flight clock ends it
    auto& self = Owner();
    homingStep += step * Speed;
    // The goal is read anew on each step, so a moving target is followed. The place is computed
    // from the leg's fixed start: with 10 covered and the goal 40 from the start, it is a quarter
    // of the way along the present line, and it shifts sideways when the target does.
    const engine::Vec3 goal = target->Owner().Position() + target->NPCShootVectorOffset();
    self.SetPosition(Along(startPosition, goal, homingStep));
    self.SetRotation(engine::LookRotation(goal - self.Position()));
}

void HomingProjectile::FlyToPoint(float step) {
    auto& self = Owner();
    homingStep += step * Speed;
    // Turned before the move, while the goal still lies ahead; after the last step there would be
    // no direction left to look in.
    self.SetRotation(engine::LookRotation(endPosition - self.Position()));
    self.SetPosition(Along(startPosition, endPosition, homingStep));
    // Arrival only ends the steering. The blast still needs a contact or the end of the flight.
    if (glm::distance(self.Position(), endPosition) <= 0.01f) havePosition = false;
}

void HomingProjectile::OnContactBegin(const engine::Contact& contact) {
    if (!IsFlying()) return;
    if (auto* victim = contact.Other->Owner().Get<HitEntity>()) {
        const auto points = contact.Points();
        const engine::Vec3 point = points.empty() ? Owner().Position() : points.front().Point;
        const engine::Vec3 normal = points.empty() ? engine::Vec3(0) : points.front().Normal;
        // Whatever the armed type and piercing, the direct hit of a homing rocket is a blast's.
        victim->OnHit(DamageType::Explosion, currentOwner.Get(), ProjectileDamage, point, normal, 0);
    }
    onHit();
}

// The owner has to be read before DeInit clears it. No force is passed, and the player's blast
// multipliers are not applied.
void HomingProjectile::onHit() {
    SetOffExplosion(currentOwner.Get(), ExplosionDamage, ExplosionRange);
    DeInit();
}

void HomingProjectile::DeInit() {
    HideTrail();
    if (auto* body = rigidbody.Get()) {
        body->SetVelocity(engine::Vec3(0));
        body->SetAngularVelocity(engine::Vec3(0));
    }
    // Off again, so the next launch can fly its first leg without touching anything.
    SetCollider(false);
    currentOwner.Reset();
    currentTarget.Reset();
    // Every flag must fall before reuse: a leftover isSimple would keep a guided launch from
    // steering, and a leftover haveTarget would win over a newly given point.
    homingToFirstPos = homingToTarget = haveTarget = havePosition = isSimple = false;
    ReturnToPool();
}

}  // namespace game::weapons::projectiles
