// The wheel model: a Bullet action per vehicle body that runs after each step's integration.
// Per wheel: a ray of travel + radius, spring and damper at the contact, one spin state, and then
// eight passes over all wheels of brake, forward and side impulses, each clamped so that it never
// more than cancels the slip. Unclamped slip integration is unstable at a 0.02 s step.

#include "engine/physics/wheel_collider.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/bullet_private.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

constexpr float ToRadians = 3.14159265358979f / 180.0f;
constexpr int Passes = 8;
// Below this slip speed a braked, unpowered wheel holds its spot on the ground against gravity's
// creep, which the impulses alone would let through one step at a time.
constexpr float HoldSpeed = 0.5f;
constexpr float HoldStiffness = 0.2f;  // share of the drift taken back each step
constexpr float HoldReach = 0.3f;      // m: a longer drift lets go and starts a new anchor

// The wheel's ray ignores triggers, its own vehicle and whatever rides on it (driver, turret).
struct WheelRay final : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsWorld::Impl& world;
    const SceneObject& vehicle;
    Collider* collider = nullptr;
    WheelRay(const PhysicsWorld::Impl& w, const SceneObject& v, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), world(w), vehicle(v) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c =
            world.ColliderOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0);
        if (!c || c->IsTrigger() || !Layers::Contains(Layers::Ground(), c->Owner().Layer()))
            return m_closestHitFraction;
        if (Rigidbody* body = c->AttachedRigidbody())
            if (&body->Owner() == &vehicle || body->Owner().IsDescendantOf(vehicle)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// What lies under one vehicle: a single broadphase query for all its wheels' rays. Bullet's own
// ray test walks the broadphase once per ray, which with thousands of static colliders costs
// more than the wheel itself.
struct Underneath final : btBroadphaseAabbCallback {
    static constexpr int Capacity = 64;
    std::array<btBroadphaseProxy*, Capacity> proxies{};
    int count = 0;
    bool overflow = false;
    bool process(const btBroadphaseProxy* proxy) override {
        if (count == Capacity) {
            overflow = true;
            return false;
        }
        proxies[static_cast<std::size_t>(count++)] = const_cast<btBroadphaseProxy*>(proxy);
        return true;
    }
};

}  // namespace

struct WheelSolver final : btActionInterface {
    PhysicsWorld::Impl& world;
    Rigidbody& body;
    WheelSolver(PhysicsWorld::Impl& w, Rigidbody& b) : world(w), body(b) {}

    struct Work {
        WheelCollider* wheel;
        btVector3 point, forward, side, relative;
        btScalar loadImpulse, forwardMass, sideMass, forwardUsed, sideUsed, brakeLeft;
        btVector3 groundVelocity;
        Vec3 holdBias;
    };
    // At most this many wheels per body are solved together; more is not a vehicle we make.
    std::array<Work, 32> work{};

    void updateAction(btCollisionWorld*, btScalar step) override { Run(static_cast<float>(step)); }
    void debugDraw(btIDebugDraw*) override {}

    void Run(float dt) {
        auto& n = *body.Native();
        btRigidBody& rb = *n.body;
        bool driving = false;
        for (auto* w : n.wheels) driving |= w->MotorTorque != 0;
        // A parked vehicle sleeps until its motor is used.
        if (!rb.isActive()) {
            if (!driving) return;
            rb.activate(true);
        }
        if (driving) rb.activate(true);
        FindUnderneath();
        // The spring's lift lands after integration, so a parked car reads about g × dt upward.
        rb.setSleepingThresholds(0.12 + 9.81 * dt, 0.12);
        int count = 0;
        for (auto* w : n.wheels) {
            if (count == int(work.size())) break;
            if (Sense(*w, rb, dt, work[static_cast<std::size_t>(count)])) ++count;
        }
        for (int pass = 0; pass < Passes; ++pass)
            for (int i = 0; i < count; ++i) Solve(work[static_cast<std::size_t>(i)], rb, pass);
        for (int i = 0; i < count; ++i) Finish(work[static_cast<std::size_t>(i)], rb, dt);
    }

    Underneath under;

    void FindUnderneath() {
        const Vec3 up = body.Owner().Up();
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (auto* w : body.Native()->wheels) {
            const Vec3 top = w->Owner().Position();
            const float reach = std::max(0.0f, w->SuspensionDistance) + std::max(0.01f, w->Radius);
            lo.setMin(ToBt(top));
            hi.setMax(ToBt(top));
            lo.setMin(ToBt(top - up * reach));
            hi.setMax(ToBt(top - up * reach));
        }
        under.count = 0;
        under.overflow = false;
        world.broadphase.aabbTest(lo, hi, under);
    }

    // The same closest hit as the world's ray test, from the objects found under the vehicle.
    void CastRay(WheelRay& ray) {
        if (under.overflow) {
            world.dynamics.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            return;
        }
        btTransform from, to;
        from.setIdentity();
        from.setOrigin(ray.m_rayFromWorld);
        to.setIdentity();
        to.setOrigin(ray.m_rayToWorld);
        for (int i = 0; i < under.count; ++i) {
            btBroadphaseProxy* proxy = under.proxies[static_cast<std::size_t>(i)];
            if (ray.m_closestHitFraction == 0) return;
            btScalar along = 1;
            btVector3 normal;
            if (!btRayAabb(ray.m_rayFromWorld, ray.m_rayToWorld, proxy->m_aabbMin, proxy->m_aabbMax, along, normal))
                continue;
            if (!ray.needsCollision(proxy)) continue;
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            btCollisionWorld::rayTestSingle(from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                            ray);
        }
    }

    // Ray, suspension and the per-step budgets of one wheel. False when airborne.
    bool Sense(WheelCollider& w, btRigidBody& rb, float dt, Work& out) {
        const SceneObject& vehicle = body.Owner();
        const Vec3 up = vehicle.Up();
        const Vec3 top = w.Owner().Position();
        const float reach = std::max(0.0f, w.SuspensionDistance) + std::max(0.01f, w.Radius);
        WheelRay ray(world, vehicle, ToBt(top), ToBt(top - up * reach));
        CastRay(ray);
        const float inertia = std::max(0.01f, w.WheelInertia);
        // Motor first: the spin carries it into the tyre passes.
        w.spin += w.MotorTorque * dt / inertia;
        const float maxSpin = w.MaxRpm * 2 * 3.14159265f / 60;
        w.spin = std::clamp(w.spin, -maxSpin, maxSpin);
        if (!ray.hasHit()) {
            w.grounded = false;
            w.extension = std::max(0.0f, w.SuspensionDistance);
            w.load = 0;
            w.hitCollider.Reset();
            w.holding = false;
            // An airborne wheel only brakes itself.
            const float brake = std::max(0.0f, w.BrakeTorque) * dt / inertia;
            w.spin = std::abs(w.spin) <= brake ? 0 : w.spin - std::copysign(brake, w.spin);
            return false;
        }
        const float distance = static_cast<float>(ray.m_closestHitFraction) * reach;
        w.grounded = true;
        w.extension = std::clamp(distance - w.Radius, 0.0f, std::max(0.0f, w.SuspensionDistance));
        w.hitPoint = FromBt(ray.m_hitPointWorld);
        w.hitNormal = glm::normalize(FromBt(ray.m_hitNormalWorld));
        w.hitCollider = ray.collider;

        const btVector3 point = ray.m_hitPointWorld;
        const btVector3 relative = point - rb.getCenterOfMassPosition();
        btVector3 groundVelocity(0, 0, 0);
        if (Rigidbody* ground = ray.collider->AttachedRigidbody())
            if (ground->Native()->inWorld)
                groundVelocity = ground->Native()->body->getVelocityInLocalPoint(
                    point - ground->Native()->body->getCenterOfMassPosition());

        const btVector3 btUp = ToBt(up);
        const btScalar along = (rb.getVelocityInLocalPoint(relative) - groundVelocity).dot(btUp);
        const float compression = std::max(0.0f, w.SuspensionDistance) - w.extension;
        const float force = std::max(0.0f, w.Spring * compression - w.Damper * static_cast<float>(along));
        w.load = force;
        rb.applyImpulse(btUp * (force * dt), relative);

        // Tyre axes on the ground plane, steered about the body's up.
        const Vec3 normal = w.hitNormal;
        const Quat steer = glm::angleAxis(w.SteerAngle * ToRadians, up);
        Vec3 forward = steer * vehicle.Forward();
        forward -= normal * glm::dot(forward, normal);
        if (glm::length(forward) < 1e-4f) return false;
        forward = glm::normalize(forward);
        const Vec3 side = glm::normalize(glm::cross(normal, forward));

        out.wheel = &w;
        out.point = point;
        out.relative = relative;
        out.forward = ToBt(forward);
        out.side = ToBt(side);
        out.groundVelocity = groundVelocity;
        out.loadImpulse = force * dt;
        const btScalar bodyForward = 1 / rb.computeImpulseDenominator(point, out.forward);
        out.forwardMass = 1 / (1 / bodyForward + w.Radius * w.Radius / inertia);
        out.sideMass = 1 / rb.computeImpulseDenominator(point, out.side);
        out.forwardUsed = out.sideUsed = 0;
        out.brakeLeft = std::max(0.0f, w.BrakeTorque) * dt;

        // Parking hold: pull the contact back to where the hold began.
        out.holdBias = Vec3(0);
        const btVector3 slip = rb.getVelocityInLocalPoint(relative) - groundVelocity;
        const bool wantsHold = w.BrakeTorque > 0 && w.MotorTorque == 0 &&
                               std::abs(static_cast<float>(slip.dot(out.forward))) < HoldSpeed &&
                               std::abs(static_cast<float>(slip.dot(out.side))) < HoldSpeed;
        if (!wantsHold || ray.collider->AttachedRigidbody()) {
            w.holding = false;
        } else {
            const Vec3 here = FromBt(point);
            if (!w.holding || glm::length(here - w.holdAnchor) > HoldReach) {
                w.holding = true;
                w.holdAnchor = here;
            }
            Vec3 drift = here - w.holdAnchor;
            drift -= normal * glm::dot(drift, normal);
            out.holdBias = -drift * (HoldStiffness / dt);
        }
        return true;
    }

    void Solve(Work& k, btRigidBody& rb, int pass) {
        WheelCollider& w = *k.wheel;
        const float inertia = std::max(0.01f, w.WheelInertia);
        const btVector3 velocity = rb.getVelocityInLocalPoint(k.relative) - k.groundVelocity;

        // Brake: takes spin away, never past zero, up to its torque over the step.
        if (k.brakeLeft > 0 && w.spin != 0) {
            const btScalar take = std::min<btScalar>(std::abs(w.spin) * inertia, k.brakeLeft);
            k.brakeLeft -= take;
            w.spin -= static_cast<float>(std::copysign(take / inertia, w.spin));
        }

        // Forward: the tyre pulls ground speed and spin toward each other, within load × grip.
        const btScalar ground = velocity.dot(k.forward);
        const btScalar target = w.holding ? glm::dot(k.holdBias, FromBt(k.forward)) : 0;
        const btScalar slip = w.spin * w.Radius - ground + target;
        const btScalar limit = k.loadImpulse * std::max(0.0f, w.ForwardGrip);
        btScalar impulse = slip * k.forwardMass;
        const btScalar total = std::clamp(k.forwardUsed + impulse, -limit, limit);
        impulse = total - k.forwardUsed;
        k.forwardUsed = total;
        rb.applyImpulse(k.forward * impulse, k.relative);
        w.spin -= static_cast<float>(impulse * w.Radius / inertia);
        if (pass == 0 || pass == Passes - 1) w.forwardSlip = static_cast<float>(w.spin * w.Radius - ground);

        // Sideways: cancel the slide across the tyre, within load × grip.
        const btScalar across = velocity.dot(k.side) - (w.holding ? glm::dot(k.holdBias, FromBt(k.side)) : 0);
        const btScalar sideLimit = k.loadImpulse * std::max(0.0f, w.SidewaysGrip);
        btScalar sideImpulse = -across * k.sideMass;
        const btScalar sideTotal = std::clamp(k.sideUsed + sideImpulse, -sideLimit, sideLimit);
        sideImpulse = sideTotal - k.sideUsed;
        k.sideUsed = sideTotal;
        rb.applyImpulse(k.side * sideImpulse, k.relative);
        if (pass == 0) w.sidewaysSlip = static_cast<float>(velocity.dot(k.side));
    }

    void Finish(Work& k, btRigidBody&, float dt) {
        WheelCollider& w = *k.wheel;
        w.spinAngle = std::fmod(w.spinAngle + w.spin * dt, 2 * 3.14159265f);
    }
};

void WheelCollider::OnEnable() {
    if (auto* physics = TheWorld().Service<PhysicsWorld>()) physics->Internals().AddWheel(*this);
}

void WheelCollider::OnDisable() {
    grounded = false;
    if (auto* physics = TheWorld().Service<PhysicsWorld>()) physics->Internals().RemoveWheel(*this);
}

float WheelCollider::Rpm() const { return spin * 60 / (2 * 3.14159265f); }

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const SceneObject* vehicle = body ? &body->Owner() : Owner().Parent();
    const Quat base = vehicle ? vehicle->Rotation() : Owner().Rotation();
    const Vec3 up = base * VecUp;
    position = Owner().Position() - up * extension;
    rotation = base * glm::angleAxis(SteerAngle * ToRadians, VecUp) * glm::angleAxis(spinAngle, VecRight);
}

void WheelCollider::ResetWheel() {
    spin = 0;
    holding = false;
}

void PhysicsWorld::Impl::AddWheel(WheelCollider& wheel) {
    if (wheel.body) return;
    Rigidbody* found = nullptr;
    for (const SceneObject* at = &wheel.Owner(); at && !found; at = at->Parent())
        for (auto& component : at->Components())
            if (auto* b = dynamic_cast<Rigidbody*>(component.get()))
                if (!b->IsDestroyed() && b->Native()->registered) {
                    found = b;
                    break;
                }
    if (!found) return;
    auto& n = *found->Native();
    wheel.body = found;
    n.wheels.push_back(&wheel);
    if (!n.vehicle) {
        n.vehicle = std::make_unique<WheelSolver>(*this, *found);
        dynamics.addAction(n.vehicle.get());
    }
}

void PhysicsWorld::Impl::RemoveWheel(WheelCollider& wheel) {
    if (!wheel.body) return;
    auto& n = *wheel.body->Native();
    n.wheels.erase(std::remove(n.wheels.begin(), n.wheels.end(), &wheel), n.wheels.end());
    if (n.wheels.empty() && n.vehicle) {
        dynamics.removeAction(n.vehicle.get());
        n.vehicle.reset();
    }
    wheel.body = nullptr;
}

}  // namespace engine
