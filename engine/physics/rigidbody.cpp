/*
 * Puts mass, velocity and force calls in front of a Bullet body held in BodyNative. Setters for
 * mass, centre of mass, inertia, gravity, kinematic state and freezes store the value and raise
 * shapeDirty rather than touch the Bullet body, while velocity setters also write through when the
 * body is in the world. Force calls reduce to a linear and an angular vector, which Queue adds to
 * sums kept per mode. Velocity getters read Bullet's live values once inWorld is set, and the
 * drawing pose blends the previous and current simulated poses.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/log.h"
#include "engine/physics/bullet_private.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
PhysicsWorld* PhysicsOf(const Component& component) { return component.TheWorld().Service<PhysicsWorld>(); }
}  // namespace

// The native record exists from construction, so setters and Queue can store flags and sums before
// OnEnable has run.
Rigidbody::Rigidbody() : native(std::make_unique<detail::BodyNative>()) {}

Rigidbody::~Rigidbody() {
    // The world may already be gone at destruction, so it is looked up through CurrentOrNull.
    // RemoveBody can still use native here, because members are destroyed after this body ends.
    if (native->registered)
        if (auto* world = World::CurrentOrNull())
            if (auto* physics = world->Service<PhysicsWorld>()) physics->Internals().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    if (auto* physics = PhysicsOf(*this)) physics->Internals().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (!native->registered) return;
    if (auto* physics = PhysicsOf(*this)) physics->Internals().RemoveBody(*this);
}

// Returns true when the value was rejected, so callers leave before changing any state.
bool Rigidbody::Refuse(const char* what, Vec3 value) const {
    if (detail::Finite(value)) return false;
    log::Warn("Rigidbody on '{}': refused a non-finite {}", Owner().Name(), what);
    return true;
}

void Rigidbody::SetMass(float kilograms) {
    // The finite test is needed beside the sign test: NaN <= 0 is false and would pass.
    if (!std::isfinite(kilograms) || kilograms <= 0) {
        log::Warn("Rigidbody on '{}': refused mass {}", Owner().Name(), kilograms);
        return;
    }
    if (kilograms == mass) return;
    mass = kilograms;
    native->shapeDirty = true;
}

Vec3 Rigidbody::CenterOfMass() const { return hasExplicitCom ? explicitCom : native->com; }
void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (Refuse("centre of mass", local)) return;
    // The flag is compared too, so a first explicit value of zero, equal to the field's default,
    // still takes effect.
    if (hasExplicitCom && local == explicitCom) return;
    explicitCom = local;
    hasExplicitCom = true;
    native->shapeDirty = true;
}
void Rigidbody::ResetCenterOfMass() {
    if (!hasExplicitCom) return;
    hasExplicitCom = false;
    native->shapeDirty = true;
}
Vec3 Rigidbody::WorldCenterOfMass() const { return Owner().Position() + Owner().Rotation() * CenterOfMass(); }

Vec3 Rigidbody::InertiaTensor() const {
    if (hasExplicitInertia || !native->body) return explicitInertia;
    // Bullet stores inverse inertia, so 0.5 reads back as 2. An inverse of 0 means the axis cannot
    // be turned and is reported as 0 instead of dividing by zero.
    const btVector3 inv = native->body->getInvInertiaDiagLocal();
    return Vec3(inv.x() > 0 ? float(1 / inv.x()) : 0.0f, inv.y() > 0 ? float(1 / inv.y()) : 0.0f,
                inv.z() > 0 ? float(1 / inv.z()) : 0.0f);
}
void Rigidbody::SetInertiaTensor(Vec3 diagonal) {
    if (Refuse("inertia", diagonal)) return;
    // Compares after clamping because the stored value is clamped: (-1, 2, 3) matches a stored (0,
    // 2, 3) and changes nothing.
    if (hasExplicitInertia && glm::max(diagonal, Vec3(0)) == explicitInertia) return;
    explicitInertia = glm::max(diagonal, Vec3(0));
    hasExplicitInertia = true;
    native->shapeDirty = true;
}
void Rigidbody::ResetInertiaTensor() {
    if (!hasExplicitInertia) return;
    hasExplicitInertia = false;
    native->shapeDirty = true;
}

Vec3 Rigidbody::Velocity() const { return native->inWorld ? FromBt(native->body->getLinearVelocity()) : velocity; }
void Rigidbody::SetVelocity(Vec3 v) {
    if (Refuse("velocity", v)) return;
    velocity = v;
    if (native->inWorld && !kinematic) {
        native->body->setLinearVelocity(ToBt(v));
        // A zero velocity does not wake the body, so clearing the motion of a sleeping body leaves
        // it asleep.
        if (glm::dot(v, v) > 0) native->body->activate(true);
    }
}
Vec3 Rigidbody::AngularVelocity() const {
    return native->inWorld ? FromBt(native->body->getAngularVelocity()) : angularVelocity;
}
void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (Refuse("angular velocity", w)) return;
    angularVelocity = w;
    if (native->inWorld && !kinematic) {
        native->body->setAngularVelocity(ToBt(w));
        if (glm::dot(w, w) > 0) native->body->activate(true);
    }
}
Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // Adds spin × lever arm: turning at 2 rad/s about +Y, a point 3 m along +X gains 6 m/s along
    // -Z.
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::SetUseGravity(bool on) {
    if (useGravity == on) return;
    useGravity = on;
    native->shapeDirty = true;
}
void Rigidbody::SetKinematic(bool on) {
    if (kinematic == on) return;
    // Copies the live velocities into the fields before the mode changes, so they hold the latest
    // simulated motion and not the last written one.
    if (native->inWorld) {
        velocity = Velocity();
        angularVelocity = AngularVelocity();
    }
    kinematic = on;
    native->shapeDirty = true;
    // A body the game now moves is drawn where the game puts it from this frame on.
    if (on) Owner().ClearDrawShift();
}
void Rigidbody::SetConstraints(std::uint8_t freezeFlags) {
    // Written every step by the character motor: unchanged flags cost nothing.
    if ((freezeFlags & Freeze::All) == constraints) return;
    // The mask drops unknown bits: 65 is stored as 1.
    constraints = freezeFlags & Freeze::All;
    native->shapeDirty = true;
}

bool Rigidbody::IsSleeping() const {
    if (!native->inWorld) return native->sleepRequest;
    const int state = native->body->getActivationState();
    // A body that Bullet merely wants to deactivate still counts as awake.
    return state == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    native->sleepRequest = true;
    if (native->inWorld && !kinematic) {
        native->body->setLinearVelocity(btVector3(0, 0, 0));
        native->body->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet ignores this call while the body's state is DISABLE_DEACTIVATION, though the
        // velocities above are zeroed all the same.
        native->body->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    native->sleepRequest = false;
    if (native->inWorld) native->body->activate(true);
}

// The bucket is the ForceMode's numeric value, so both arrays need a slot for each mode. Vectors
// must be in world axes. Queuing cancels a sleep request and wakes the body, even for a zero
// vector.
void Rigidbody::Queue(int bucket, Vec3 linear, Vec3 angular) {
    native->linear[bucket] += linear;
    native->angular[bucket] += angular;
    native->queued = true;
    native->sleepRequest = false;
    if (native->inWorld) native->body->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (Refuse("force", force)) return;
    Queue(int(mode), force, Vec3(0));
}
void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    if (Refuse("force", force)) return;
    Queue(int(mode), Owner().Rotation() * force, Vec3(0));
}
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (Refuse("torque", torque)) return;
    Queue(int(mode), Vec3(0), torque);
}
void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    if (Refuse("torque", torque)) return;
    Queue(int(mode), Vec3(0), Owner().Rotation() * torque);
}
void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (Refuse("force", force) || Refuse("force point", worldPoint)) return;
    // The lever arm is taken now, not at the solve: 10 N along +Z, applied 2 m along +X from the
    // centre, adds a torque of -20 about Y.
    Queue(int(mode), force, glm::cross(worldPoint - WorldCenterOfMass(), force));
}
void Rigidbody::AddExplosionForce(float strength, Vec3 point, float radius, float upwards, ForceMode mode) {
    if (!std::isfinite(strength) || !std::isfinite(radius) || !std::isfinite(upwards) ||
        Refuse("explosion point", point))
        return;
    const Vec3 centre = WorldCenterOfMass();
    Vec3 origin = point;
    // Lowering the origin tilts the direction alone; range and falloff still use the real point. A
    // blast 3 m to the side with upwards 3 pushes at 45 degrees.
    origin.y -= upwards;
    const Vec3 away = centre - origin;
    const float distance = glm::length(away);
    if (radius > 0 && glm::length(centre - point) > radius) return;
    // With radius 10 and distance 4 the factor is 0.6. A radius of 0 or less means no limit and no
    // falloff.
    const float falloff = radius > 0 ? 1 - std::min(1.0f, glm::length(centre - point) / radius) : 1;
    // A centre sitting on the origin has no direction to normalise, so the push goes straight up.
    const Vec3 direction = distance > 1e-6f ? away / distance : VecUp;
    Queue(int(mode), direction * strength * falloff, Vec3(0));
}

Vec3 Rigidbody::DrawPosition() const {
    if (!native->inWorld) return Owner().Position();
    auto* physics = TheWorld().Service<PhysicsWorld>();
    const float alpha = physics ? physics->InterpolationAlpha() : 1;
    // The blended positions are centres of mass. Stepping back by the offset, turned by the same
    // blended rotation, gives the object's origin and keeps a spinning body turning about its
    // centre of mass.
    const Vec3 com = glm::mix(native->previousPosition, native->currentPosition, alpha);
    return com - DrawRotation() * native->com;
}
Quat Rigidbody::DrawRotation() const {
    if (!native->inWorld) return Owner().Rotation();
    auto* physics = TheWorld().Service<PhysicsWorld>();
    const float alpha = physics ? physics->InterpolationAlpha() : 1;
    return glm::slerp(native->previousRotation, native->currentRotation, alpha);
}

}  // namespace engine
